/*
 * Steps one static buy option through a fixed cycle, saves it as an int and shows its caption.
 * Awake finds the optional store that Start reads, so it has to come first. Start overwrites
 * whatever an earlier selector left in the static value.
 */
#include "game/UI/BuyOptionSelector.h"

#include "engine/Prefs/Prefs.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Label.h"

namespace rue {

BuyOption BuyOptionSelector::_currentBuyOption = BuyOption::One;

namespace {

// Has to equal the number of BuyOption values, which run from 0: it bounds the stored value and
// wraps the cycle, (4 + 1) % 5 = 0 taking Max back to One.
constexpr int kOptionCount = 5;

}  // namespace

void BuyOptionSelector::Awake() {
    _prefs = GetScene().FindService<engine::Prefs>();
}

void BuyOptionSelector::Start() {
    const int stored = _prefs ? _prefs->GetInt(PrefsKey, 0) : 0;
    _currentBuyOption =
        stored >= 0 && stored < kOptionCount ? static_cast<BuyOption>(stored) : BuyOption::One;
    UpdateDisplay();
}

void BuyOptionSelector::ChangeBuyOption() {
    const int next = (static_cast<int>(_currentBuyOption) + 1) % kOptionCount;
    _currentBuyOption = static_cast<BuyOption>(next);
    if (_prefs != nullptr) {
        _prefs->SetInt(PrefsKey, next);
    }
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
