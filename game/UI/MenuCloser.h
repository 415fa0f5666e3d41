#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/PointerHandlers.h"

namespace rue {

// On a menu's backdrop, the dimmed layer over the screen behind its window
// (a sibling drawn before the window, never its parent): a tap on the
// backdrop, outside the window, closes the menu, and so does the back key
// (MenuBackKey asks the topmost menu). Both close it the way its close
// button does, so whatever the button does on closing happens too. The menu
// is open while the backdrop is shown.
class MenuCloser : public engine::Component, public engine::PointerClickHandler {
public:
    explicit MenuCloser(engine::Ref<engine::Button> closeButton)
        : _closeButton(std::move(closeButton)) {}

    // A tap pressed and let go on the backdrop.
    void OnPointerClick(const engine::PointerEvent& event) override;

    // Presses the close button, if it can be pressed; returns whether it was.
    bool Close();

private:
    engine::Ref<engine::Button> _closeButton;
};

}  // namespace rue
