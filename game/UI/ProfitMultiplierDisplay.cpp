/*
 * Shows the profit multiplier now and after a reset as one line of text. Start hands the label a
 * binding that reads both values from the reputation at each call and rebuilds the string through
 * Text just when one of them or the amount format has changed.
 */
#include "game/UI/ProfitMultiplierDisplay.h"

#include "engine/UI/Label.h"
#include "game/DataAssets/Reputation.h"
#include "game/UI/DisplayNotation.h"

namespace rue {

std::string ProfitMultiplierDisplay::Text(const BigFloat& now, const BigFloat& afterReset,
                                          AmountFormat format) {
    // Appended piece by piece: GCC 12 at -O3 takes the joined form for
    // overlapping copies and stops the release build.
    std::string text = "x";
    text += AmountText(now, format);
    text += " -> x";
    text += AmountText(afterReset, format);
    return text;
}

void ProfitMultiplierDisplay::Start() {
    engine::Label* label = _label.Get();
    if (label == nullptr) {
        return;
    }
    const engine::Ref<engine::Component> self(this);
    label->Bind(self, [this](std::string& text) {
        const BigFloat now = _reputation->GetProfitMultiplier();
        const BigFloat after = _reputation->GetProfitMultiplierAfterReset();
        const AmountFormat format = UIAmountFormat(GetScene());
        // Returning false here leaves `text` untouched and skips the formatting.
        if (!_inputs.Changed(KeyOf(now), KeyOf(after), format)) {
            return false;
        }
        text = Text(now, after, format);
        return true;
    });
}

}  // namespace rue
