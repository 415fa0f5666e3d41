/*
 * Keeps one label showing the shops' income per second. Start binds a callback to the label, and
 * the callback reads the income and the scene's amount format, then builds the line through Text.
 * It returns false, leaving the text alone, while neither has changed.
 */
#include "game/UI/IncomeDisplay.h"

#include "engine/UI/Label.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/DisplayNotation.h"

namespace rue {

std::string IncomeDisplay::Text(const BigFloat& perSecond, AmountFormat format) {
    const BigFloatStrings amount = AmountStrings(perSecond, false, format);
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
        const AmountFormat format = UIAmountFormat(GetScene());
        // The format is compared too, so a switch of notation rewrites the line even when the
        // income stands still.
        if (!_inputs.Changed(KeyOf(income), format)) {
            return false;
        }
        text = Text(income, format);
        return true;
    });
}

}  // namespace rue
