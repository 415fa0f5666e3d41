/*
 * Closes the front menu on Escape or Back. Awake keeps the keyboard and the listener's handle, and
 * OnDestroy needs both to unsubscribe, because the callback captures this. The topmost menu is
 * looked up afresh on each press, so one press closes at most one menu.
 */
#include "game/UI/MenuBackKey.h"

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/UITree.h"
#include "game/UI/MenuCloser.h"

namespace rue {

void MenuBackKey::Awake() {
    _keyboard = &GetScene().Service<engine::Keyboard>();
    _handle = _keyboard->onKeyDown.AddListener([this](engine::Key key) {
        if (key != engine::Key::Escape && key != engine::Key::Back) {
            return;
        }
        if (MenuCloser* menu = TopmostOpenMenu(GetScene())) {
            menu->Close();
        }
    });
}

void MenuBackKey::OnDestroy() {
    // Null when Awake never ran, and then there is no listener to remove.
    if (_keyboard != nullptr) {
        _keyboard->onKeyDown.RemoveListener(_handle);
    }
}

MenuCloser* MenuBackKey::TopmostOpenMenu(const engine::Scene& scene) {
    // The walk the screen is drawn from, read from the top down: the first
    // backdrop met belongs to the menu in front.
    const auto views = engine::CollectUI(scene, engine::Camera::Main(scene));
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        for (auto element = view->elements.rbegin(); element != view->elements.rend(); ++element) {
            // Graphics without a MenuCloser, such as those of a window, are passed over until a
            // backdrop behind them is met.
            auto* menu = element->graphic->GetGameObject().GetComponent<MenuCloser>();
            if (menu != nullptr && menu->IsActiveAndEnabled()) {
                return menu;
            }
        }
    }
    return nullptr;
}

}  // namespace rue
