#pragma once

#include "engine/Scene/Component.h"

namespace rue::engine {
class Label;
class Prefs;
struct BatterySaver;
}  // namespace rue::engine

namespace rue {

// The settings' Battery saver switch, on a button made with a caption: the
// caption says whether it is on, and a press turns it over. The choice is
// remembered in the preference store under `PrefsKey` (int, 1 = on; absent
// or anything else = off) and applied to the scene's engine::BatterySaver,
// which the window reads (30 frames a second at most, Low quality). Needs
// the preference store as a scene service.
class BatterySaverButton : public engine::Component {
public:
    static constexpr const char* PrefsKey = "BatterySaver";

    // Shows the scene's current choice (LoadBatterySaver put the remembered
    // one there when the scene was made).
    void Awake() override;
    // Bound to the button's press.
    void OnClick();

    bool IsOn() const;

private:
    void Show();

    engine::Prefs* _prefs = nullptr;
    engine::BatterySaver* _saver = nullptr;
    engine::Label* _caption = nullptr;
};

}  // namespace rue
