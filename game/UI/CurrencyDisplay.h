#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/BigFloat.h"

namespace rue::engine {
class Label;
}

namespace rue {

class Currency;

// The money in the head-up display: its number and its unit name, in two
// labels, redrawn every frame.
class CurrencyDisplay : public engine::Component {
public:
    CurrencyDisplay(const Currency& currency, engine::Ref<engine::Label> currencyReal,
                    engine::Ref<engine::Label> currencyUnit)
        : _currency(&currency),
          _currencyReal(std::move(currencyReal)),
          _currencyUnit(std::move(currencyUnit)) {}

    void Update() override;

private:
    const Currency* _currency;
    engine::Ref<engine::Label> _currencyReal;
    engine::Ref<engine::Label> _currencyUnit;
    BigFloatStrings _texts;  // reused every frame
};

}  // namespace rue
