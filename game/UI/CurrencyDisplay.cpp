#include "game/UI/CurrencyDisplay.h"

#include "engine/UI/Label.h"
#include "game/DataAssets/Currency.h"
#include "game/UI/UICulture.h"

namespace rue {

void CurrencyDisplay::Update() {
    _currency->Value().GetStrings(false, _texts, UICulture(GetScene()));
    if (engine::Label* real = _currencyReal.Get()) {
        real->SetText(_texts.real);
    }
    if (engine::Label* unit = _currencyUnit.Get()) {
        unit->SetText(_texts.unit);
    }
}

}  // namespace rue
