#pragma once

#include <string>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"

namespace rue::engine::testing {

// A scene with a screen the size of the reference resolution (one screen
// pixel per canvas unit) and a helper to add rectangles to a canvas.
class UITestScene {
public:
    UITestScene() {
        scene.Service<Screen>().SetSize(1080, 1920);
        events = &EventSystem::For(scene);
        GameObject& root = scene.CreateGameObject("canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
    }

    // An element with an image covering `rect` (canvas units from the
    // lower-left corner of its parent).
    GameObject& AddBox(const std::string& name, const Rect& rect, GameObject* parent = nullptr) {
        GameObject& object = scene.CreateGameObject(
            name, parent ? &parent->GetTransform() : &canvas->GetTransform());
        auto& rt = object.AddComponent<RectTransform>();
        rt.Place({0, 0}, {0, 0}, {rect.x, rect.y}, {rect.width, rect.height});
        object.AddComponent<Image>();
        return object;
    }

    FakeClock clock;
    MemoryLog log;
    Scene scene{clock, 7, &log};
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace rue::engine::testing
