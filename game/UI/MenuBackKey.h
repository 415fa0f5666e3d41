#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/Keyboard.h"
#include "engine/Scene/Component.h"

namespace rue::engine {
class Scene;
}

namespace rue {

class MenuCloser;

// The back key of the street, Escape on a keyboard or the system's back
// key: it closes the menu drawn on top of the others, as its close button
// would, and does nothing while no menu is open. One per scene; it needs
// the keyboard service, which it adds if missing.
class MenuBackKey : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

    // The open menu drawn above every other, or nullptr.
    static MenuCloser* TopmostOpenMenu(const engine::Scene& scene);

private:
    engine::Keyboard* _keyboard = nullptr;
    engine::Event<engine::Key>::Handle _handle = 0;
};

}  // namespace rue
