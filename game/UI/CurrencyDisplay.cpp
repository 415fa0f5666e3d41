#include "game/UI/CurrencyDisplay.h"

#include "engine/UI/Label.h"
#include "game/DataAssets/Currency.h"
#include "game/UI/UICulture.h"

namespace rue {

void CurrencyDisplay::Start() {
    const engine::Ref<engine::Component> self(this);
    auto bind = [&](const engine::Ref<engine::Label>& ref,
                    TextInputs<AmountKey, const engine::Culture*>& inputs,
                    std::string BigFloatStrings::*part) {
        if (engine::Label* label = ref.Get()) {
            label->Bind(self, [this, &inputs, part](std::string& text) {
                const BigFloat money = _currency->Value();
                if (!inputs.Changed(KeyOf(money), &UICulture(GetScene()))) {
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
    const engine::Culture& culture = UICulture(GetScene());
    if (_textsInputs.Changed(KeyOf(money), &culture)) {
        money.GetStrings(false, _texts, culture);
    }
    return _texts;
}

}  // namespace rue
