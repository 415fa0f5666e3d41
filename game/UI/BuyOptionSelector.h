#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"

namespace rue::engine {
class Label;
class Prefs;
}  // namespace rue::engine

namespace rue {

// The button of the main interface that chooses how many units every shop
// panel's buy button buys. The option is one value shared by all panels for
// the whole run. A player who buys by the hundred keeps doing so: the choice
// is remembered in the scene's preference store, when it has one, and comes
// back when the selector starts at the next launch (One the first time, or
// when the stored value is no option).
class BuyOptionSelector : public engine::Component {
public:
    // The preference key (an int, the option's value 0 to 4).
    static constexpr const char* PrefsKey = "BuyOption";

    explicit BuyOptionSelector(engine::Ref<engine::Label> buttonDisplay)
        : _buttonDisplay(std::move(buttonDisplay)) {}

    static BuyOption CurrentBuyOption() { return _currentBuyOption; }

    void Awake() override;
    // Takes the remembered option (One without one) and redraws the label.
    void Start() override;

    // Bound to the press of the selector button: One, Ten, Hundred, Next,
    // Max, and round again; the new option is remembered.
    void ChangeBuyOption();

    // The selector's caption for an option ("Buy x10", "Buy Max").
    static std::string LabelFor(BuyOption option);

private:
    void UpdateDisplay();

    static BuyOption _currentBuyOption;
    engine::Ref<engine::Label> _buttonDisplay;
    engine::Prefs* _prefs = nullptr;  // none: nothing is remembered
};

}  // namespace rue
