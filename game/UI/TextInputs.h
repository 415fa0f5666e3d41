#pragma once

#include <cstdint>
#include <tuple>
#include <utility>

#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Conversions.h"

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

}  // namespace rue
