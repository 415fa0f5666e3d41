#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Notation.h"
#include "game/UI/TextInputs.h"

namespace rue::engine {
class Label;
}

namespace rue {

class Currency;

// The money in the head-up display: its number and its unit name, in two
// labels bound to the money from the first frame on (written when read,
// when the amount changed).
class CurrencyDisplay : public engine::Component {
public:
    CurrencyDisplay(const Currency& currency, engine::Ref<engine::Label> currencyReal,
                    engine::Ref<engine::Label> currencyUnit)
        : _currency(&currency),
          _currencyReal(std::move(currencyReal)),
          _currencyUnit(std::move(currencyUnit)) {}

    void Start() override;

private:
    // The texts of the money now, formatted again only when it changed.
    const BigFloatStrings& Texts();

    const Currency* _currency;
    engine::Ref<engine::Label> _currencyReal;
    engine::Ref<engine::Label> _currencyUnit;
    BigFloatStrings _texts;  // reused by every change
    TextInputs<AmountKey, AmountFormat> _textsInputs;
    TextInputs<AmountKey, AmountFormat> _realInputs;
    TextInputs<AmountKey, AmountFormat> _unitInputs;
};

}  // namespace rue
