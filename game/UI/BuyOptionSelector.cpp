#include "game/UI/BuyOptionSelector.h"

#include "engine/UI/Label.h"

namespace rue {

BuyOption BuyOptionSelector::_currentBuyOption = BuyOption::One;

void BuyOptionSelector::Start() {
    _currentBuyOption = BuyOption::One;
    UpdateDisplay();
}

void BuyOptionSelector::ChangeBuyOption() {
    _currentBuyOption = static_cast<BuyOption>((static_cast<int>(_currentBuyOption) + 1) % 5);
    UpdateDisplay();
}

std::string BuyOptionSelector::LabelFor(BuyOption option) {
    switch (option) {
        case BuyOption::One:
            return "Buy x1";
        case BuyOption::Ten:
            return "Buy x10";
        case BuyOption::Hundred:
            return "Buy x100";
        case BuyOption::Next:
            return "Buy Next";
        case BuyOption::Max:
            return "Buy Max";
    }
    return "";
}

void BuyOptionSelector::UpdateDisplay() {
    if (engine::Label* label = _buttonDisplay.Get()) {
        label->SetText(LabelFor(_currentBuyOption));
    }
}

}  // namespace rue
