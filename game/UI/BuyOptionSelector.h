#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"

namespace rue::engine {
class Label;
}

namespace rue {

// The button of the main interface that chooses how many units every shop
// panel's buy button buys. The option is one value shared by all panels for
// the whole run; it is not saved and starts at One each time the selector
// starts.
class BuyOptionSelector : public engine::Component {
public:
    explicit BuyOptionSelector(engine::Ref<engine::Label> buttonDisplay)
        : _buttonDisplay(std::move(buttonDisplay)) {}

    static BuyOption CurrentBuyOption() { return _currentBuyOption; }

    void Start() override;

    // Bound to the press of the selector button: One, Ten, Hundred, Next,
    // Max, and round again.
    void ChangeBuyOption();

    // The selector's caption for an option ("Buy x10", "Buy Max").
    static std::string LabelFor(BuyOption option);

private:
    void UpdateDisplay();

    static BuyOption _currentBuyOption;
    engine::Ref<engine::Label> _buttonDisplay;
};

}  // namespace rue
