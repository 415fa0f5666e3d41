/*
 * Binds two labels to callbacks that supply the number and the unit of the money when its value or
 * the format has changed. Both draw on one cached pair of strings, so a change is formatted once
 * for the two.
 */
#include "game/UI/CurrencyDisplay.h"

#include "engine/UI/Label.h"
#include "game/DataAssets/Currency.h"
#include "game/UI/DisplayNotation.h"

namespace rue {

void CurrencyDisplay::Start() {
    const engine::Ref<engine::Component> self(this);
    auto bind = [&](const engine::Ref<engine::Label>& ref,
                    TextInputs<AmountKey, AmountFormat>& inputs,
                    std::string BigFloatStrings::*part) {
        if (engine::Label* label = ref.Get()) {
            label->Bind(self, [this, &inputs, part](std::string& text) {
                const BigFloat money = _currency->Value();
                // Each label has its own inputs: with a shared one, the first label to ask would
                // use up the change and the second would keep its old text.
                if (!inputs.Changed(KeyOf(money), UIAmountFormat(GetScene()))) {
                    return false;
                }
                text = Texts().*part;
                return true;
            });
        }
    };
    bind(_currencyReal, _realInputs, &BigFloatStrings::real);
    bind(_currencyUnit, _unitInputs, &BigFloatStrings::unit);
}

const BigFloatStrings& CurrencyDisplay::Texts() {
    const BigFloat money = _currency->Value();
    const AmountFormat format = UIAmountFormat(GetScene());
    if (_textsInputs.Changed(KeyOf(money), format)) {
        AmountStrings(money, false, format, _texts);
    }
    return _texts;
}

}  // namespace rue
