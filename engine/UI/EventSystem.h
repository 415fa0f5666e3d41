#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class Scene;

// One UI element under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    Vector2 canvasPoint{0.0f};  // the point in the canvas's coordinates
};

// Where taps meet the UI model: the list of UI elements under a screen
// point, and the pointer notifications that the front end (or a test)
// feeds in, turned into presses, clicks, drags and wheel turns on the
// components concerned. A scene service.
//
// Pointer positions are screen pixels from the lower-left corner; pointer 0
// is the mouse, touches use their own ids.
class EventSystem {
public:
    // Pixels a pressed pointer must move before it drags.
    static constexpr float DefaultDragThreshold = 10.0f;

    explicit EventSystem(Scene& scene) : _scene(scene) {}

    // The scene's event system, added on first use.
    static EventSystem& For(Scene& scene);

    // The graphics that take taps under `screenPoint`, topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    // The same into `results`, cleared first, so a caller that tests every
    // press reuses one list.
    void RaycastAll(const Vector2& screenPoint, std::vector<RaycastResult>& results) const;
    bool IsPointerOverUI(const Vector2& screenPoint) const;

    // Returns whether the press landed on a UI element.
    bool PointerDown(int pointerId, const Vector2& screenPoint);
    void PointerMove(int pointerId, const Vector2& screenPoint);
    void PointerUp(int pointerId, const Vector2& screenPoint);
    void Scroll(const Vector2& screenPoint, const Vector2& notches);
    // A press and release at the same point.
    void Tap(const Vector2& screenPoint);

    // Whether this pointer is down and its press began on the UI.
    bool IsPressOnUI(int pointerId) const;

    // What a tap on `object` reaches: the nearest active component, from the
    // object up, that takes clicks; failing that presses, drags, then wheel
    // turns. Nullptr when none does.
    static Component* TapHandler(GameObject& object);

    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

private:
    struct PointerState {
        Vector2 pressPosition{0.0f};
        Vector2 position{0.0f};
        Ref<Component> press;       // the pointer-down handler
        Ref<Component> click;       // the click handler, until a drag cancels it
        Ref<Component> drag;        // the drag handler
        Ref<Component> selectable;  // shown pressed while held
        bool dragging = false;
        bool onUI = false;
    };

    GameObject* TopObject(const Vector2& screenPoint) const;
    template <typename Handler>
    static Component* FindHandler(GameObject* start);
    // Runs a handler; an error ends it and goes to the scene's log.
    template <typename F>
    void Guard(const char* what, F&& call) const;

    Scene& _scene;
    float _dragThreshold = DefaultDragThreshold;
    std::unordered_map<int, PointerState> _pointers;
};

}  // namespace rue::engine
