#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Conversions.h"
#include "game/BigFloat/Notation.h"
#include "game/UI/TextInputs.h"

namespace rue::engine {
class Label;
}

namespace rue {

class Reputation;

// On the reputation screen, what starting over does to the profit of every
// shop: the multiplier the held reputation gives now and the one the next
// run would start with ("x3.87 -> x12.40"), following the money while the
// screen is open.
class ProfitMultiplierDisplay : public engine::Component {
public:
    // `reputation` must outlive the component.
    ProfitMultiplierDisplay(const Reputation& reputation, engine::Ref<engine::Label> label)
        : _reputation(&reputation), _label(std::move(label)) {}

    void Start() override;

    // "x" and the multiplier now, " -> x" and the one after a reset, both
    // written as amounts are in `format`.
    static std::string Text(const BigFloat& now, const BigFloat& afterReset, AmountFormat format);

private:
    const Reputation* _reputation;
    engine::Ref<engine::Label> _label;
    TextInputs<AmountKey, AmountKey, AmountFormat> _inputs;
};

}  // namespace rue
