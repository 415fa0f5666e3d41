#pragma once

#include "engine/Scene/Component.h"
#include "game/BigFloat/Notation.h"

namespace rue::engine {
class Label;
class Prefs;
}  // namespace rue::engine

namespace rue {

struct DisplayNotation;

// The settings' Notation switch, on a button made with a caption: the
// caption names the notation amounts are written in ("Notation: Names"), and
// a press turns to the next one (Names, Scientific, Engineering, Names...).
// The choice is remembered in the preference store under `PrefsKey` and put
// on the scene's DisplayNotation, which every amount on screen reads. Needs
// the preference store as a scene service.
class NotationButton : public engine::Component {
public:
    static constexpr const char* PrefsKey = "Notation";

    // The remembered notation: the int under PrefsKey (0 Names,
    // 1 Scientific, 2 Engineering); absent or anything else is Names.
    static Notation Remembered(const engine::Prefs& prefs);

    // Shows the scene's current choice (LoadNotation put the remembered one
    // there when the scene was made).
    void Awake() override;
    // Bound to the button's press.
    void OnClick();

    Notation Current() const;

private:
    void Show();

    engine::Prefs* _prefs = nullptr;
    DisplayNotation* _choice = nullptr;
    engine::Label* _caption = nullptr;
};

}  // namespace rue
