#pragma once

#include <bit>
#include <cstdint>
#include <tuple>
#include <utility>

#include "game/BigFloat/BigFloat.h"

namespace rue {

// What a bound label text was last written from. A text that is a pure
// function of a few values (an amount, a count, a time in whole seconds) is
// written again only when one of them changes.
template <typename... T>
class TextInputs {
public:
    // Whether `inputs` differ from the last ones (always, the first time);
    // remembers them.
    bool Changed(const T&... inputs) {
        std::tuple<T...> now(inputs...);
        if (_known && now == _last) {
            return false;
        }
        _last = std::move(now);
        _known = true;
        return true;
    }
    // Forgets the last inputs: the next call to Changed says they changed.
    void Forget() { _known = false; }

private:
    std::tuple<T...> _last{};
    bool _known = false;
};

// An amount as an exact key: the bits of its mantissa and its exponent. Two
// amounts with the same key always read the same.
using AmountKey = std::pair<std::uint32_t, std::int32_t>;
inline AmountKey KeyOf(BigFloat amount) {
    return {std::bit_cast<std::uint32_t>(amount.Value()), amount.Exponent()};
}

}  // namespace rue
