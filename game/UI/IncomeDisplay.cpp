#include "game/UI/IncomeDisplay.h"

#include "engine/UI/Label.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/UICulture.h"

namespace rue {

std::string IncomeDisplay::Text(const BigFloat& perSecond, const engine::Culture& culture) {
    const BigFloatStrings amount = perSecond.GetStrings(false, culture);
    std::string text = "+" + amount.real;
    if (!amount.unit.empty()) {
        text += " " + amount.unit;
    }
    return text + " /s";
}

void IncomeDisplay::Start() {
    engine::Label* label = _label.Get();
    if (label == nullptr) {
        return;
    }
    const engine::Ref<engine::Component> self(this);
    label->Bind(self, [this](std::string& text) {
        const BigFloat income = _generators->GetIncomePerSecond();
        const engine::Culture& culture = UICulture(GetScene());
        if (!_inputs.Changed(KeyOf(income), &culture)) {
            return false;
        }
        text = Text(income, culture);
        return true;
    });
}

}  // namespace rue
