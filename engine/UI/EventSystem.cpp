/*
 * Turns raw pointer input into press, drag, click and scroll calls on UI components. PointerDown
 * hit-tests the screen, looks up the parents of the topmost object for handlers and stores them in
 * _pointers under the pointer's id; PointerMove and PointerUp work from that entry and ignore an
 * id without one. The hit list is collected anew for each query, so it follows the scene as it
 * stands.
 */
#include "engine/UI/EventSystem.h"

#include <exception>
#include <string>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/PointerHandlers.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/UITree.h"

namespace rue::engine {

EventSystem& EventSystem::For(Scene& scene) {
    if (EventSystem* existing = scene.FindService<EventSystem>()) {
        return *existing;
    }
    return scene.AddService<EventSystem>(scene);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results;
}

// Walks canvases and elements backwards, so the last collected comes first; TopObject relies on
// this when it takes the front. Previous contents of `results` are dropped.
void EventSystem::RaycastAll(const Vector2& screenPoint,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    const Camera* mainCamera = Camera::Main(_scene);
    const auto views = CollectUI(_scene, mainCamera);
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        Vector2 point{0.0f};
        if (!view->canvas->ScreenToCanvasPoint(screenPoint, point, mainCamera)) {
            continue;
        }
        for (auto element = view->elements.rbegin(); element != view->elements.rend(); ++element) {
            // A skipped element does not stop the search, so the point falls through to what lies
            // beneath it.
            if (!element->graphic->RaycastTarget() || !element->blocksRaycasts) {
                continue;
            }
            if (!element->graphic->Hits(element->rect, point) ||
                (element->clipped && !element->clip.Contains(point))) {
                continue;
            }
            results.push_back(
                {&element->graphic->GetGameObject(), element->graphic, view->canvas, point});
        }
    }
}

bool EventSystem::IsPointerOverUI(const Vector2& screenPoint) const {
    return !RaycastAll(screenPoint).empty();
}

GameObject* EventSystem::TopObject(const Vector2& screenPoint) const {
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Searches `start` itself, then its parents, and returns the nearest match. A disabled handler is
// passed over, so one further up can answer instead. A null start gives null.
template <typename Handler>
Component* EventSystem::FindHandler(GameObject* start) {
    for (GameObject* object = start; object != nullptr;) {
        for (const auto& component : object->Components()) {
            if (dynamic_cast<Handler*>(component.get()) != nullptr &&
                component->IsActiveAndEnabled()) {
                return component.get();
            }
        }
        Transform* parent = object->GetTransform().Parent();
        object = parent ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

// Logs a handler's std::exception and returns, so the caller's remaining steps still run: a
// failing OnPointerUp does not cost the click that follows it.
template <typename F>
void EventSystem::Guard(const char* what, F&& call) const {
    try {
        call();
    } catch (const std::exception& error) {
        _scene.GetLog().Error(std::string("EventSystem.") + what + ": " + error.what());
    }
}

bool EventSystem::PointerDown(int pointerId, const Vector2& screenPoint) {
    GameObject* target = TopObject(screenPoint);
    PointerState state;
    state.pressPosition = screenPoint;
    state.position = screenPoint;
    state.onUI = target != nullptr;
    state.press = FindHandler<PointerDownHandler>(target);
    state.click = FindHandler<PointerClickHandler>(target);
    state.drag = FindHandler<DragHandler>(target);
    // The click handler gets the pressed look when there is one, since it is what a release would
    // trigger; otherwise the press handler does.
    Component* pressed = state.click ? state.click.Get() : state.press.Get();
    if (auto* selectable = dynamic_cast<Selectable*>(pressed)) {
        selectable->SetPressed(true);
        state.selectable = selectable;
    }
    // Stored before the handler runs, so that IsPressOnUI already answers for this press inside
    // OnPointerDown. A second press with the same id replaces the first.
    _pointers[pointerId] = state;
    if (auto* handler = dynamic_cast<PointerDownHandler*>(state.press.Get())) {
        PointerEvent event{pointerId, screenPoint, screenPoint, Vector2{0.0f}, Vector2{0.0f}};
        Guard("PointerDown", [&] { handler->OnPointerDown(event); });
    }
    return state.onUI;
}

void EventSystem::PointerMove(int pointerId, const Vector2& screenPoint) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    PointerState& state = it->second;
    // Built before state.position is overwritten, because the delta is measured from the previous
    // position.
    PointerEvent event{pointerId, screenPoint, state.pressPosition, screenPoint - state.position,
                       Vector2{0.0f}};
    state.position = screenPoint;
    auto* drag = dynamic_cast<DragHandler*>(state.drag.Get());
    // Distance is taken from the press point, not the last move, so slow motion adds up to a drag
    // too.
    if (!state.dragging && drag != nullptr &&
        glm::length(screenPoint - state.pressPosition) >= _dragThreshold) {
        state.dragging = true;
        // A drag taken by another object is no click.
        if (state.drag.Get() != state.click.Get()) {
            state.click.Reset();
            if (auto* selectable = dynamic_cast<Selectable*>(state.selectable.Get())) {
                selectable->SetPressed(false);
            }
            state.selectable.Reset();
        }
        PointerEvent begin = event;
        // The first drag delta covers the whole way from the press. With a threshold of 10, moving
        // right to 4 sends nothing, and moving on to 11 sends a delta of 11 rather than 7, so the
        // object does not lag behind the pointer.
        begin.delta = screenPoint - state.pressPosition;
        Guard("BeginDrag", [&] { drag->OnBeginDrag(begin); });
        Guard("Drag", [&] { drag->OnDrag(begin); });
        return;
    }
    if (state.dragging && drag != nullptr) {
        Guard("Drag", [&] { drag->OnDrag(event); });
    }
}

void EventSystem::PointerUp(int pointerId, const Vector2& screenPoint) {
    auto it = _pointers.find(pointerId);
    if (it == _pointers.end()) {
        return;
    }
    // The last stretch is handled as a move first: it may cross the drag threshold and cancel the
    // click. Afterwards the stored position equals the release point, so the event below carries a
    // zero delta.
    if (it->second.position != screenPoint) {
        PointerMove(pointerId, screenPoint);
    }
    // The entry is copied and erased before any handler runs, so the handlers already see this
    // pointer as released.
    const PointerState state = it->second;
    _pointers.erase(it);
    PointerEvent event{pointerId, screenPoint, state.pressPosition, screenPoint - state.position,
                       Vector2{0.0f}};
    if (auto* selectable = dynamic_cast<Selectable*>(state.selectable.Get())) {
        selectable->SetPressed(false);
    }
    if (auto* up = dynamic_cast<PointerUpHandler*>(state.press.Get())) {
        Guard("PointerUp", [&] { up->OnPointerUp(event); });
    }
    if (Component* click = state.click.Get()) {
        // A click needs the release to resolve to the same component as the press. Sliding from a
        // button's label to its background still counts when both lead up to that button;
        // releasing over another control does not.
        if (FindHandler<PointerClickHandler>(TopObject(screenPoint)) == click) {
            auto* handler = dynamic_cast<PointerClickHandler*>(click);
            Guard("PointerClick", [&] { handler->OnPointerClick(event); });
        }
    }
    // EndDrag comes last, after the release and a possible click, and only if BeginDrag was sent.
    if (state.dragging) {
        if (auto* drag = dynamic_cast<DragHandler*>(state.drag.Get())) {
            Guard("EndDrag", [&] { drag->OnEndDrag(event); });
        }
    }
}

void EventSystem::Scroll(const Vector2& screenPoint, const Vector2& notches) {
    if (auto* handler =
            dynamic_cast<ScrollHandler*>(FindHandler<ScrollHandler>(TopObject(screenPoint)))) {
        PointerEvent event{0, screenPoint, screenPoint, Vector2{0.0f}, notches};
        Guard("Scroll", [&] { handler->OnScroll(event); });
    }
}

// Press and release share one point, so no move is sent and no drag can start. The negative id
// keeps the tap's entry apart from pointers numbered from zero.
void EventSystem::Tap(const Vector2& screenPoint) {
    constexpr int kTapPointer = -1;
    PointerDown(kTapPointer, screenPoint);
    PointerUp(kTapPointer, screenPoint);
}

// Each search climbs all the parents before the next kind is tried, so a click handler on a
// distant parent wins over a drag handler on the object itself.
Component* EventSystem::TapHandler(GameObject& object) {
    if (Component* click = FindHandler<PointerClickHandler>(&object)) {
        return click;
    }
    if (Component* press = FindHandler<PointerDownHandler>(&object)) {
        return press;
    }
    if (Component* drag = FindHandler<DragHandler>(&object)) {
        return drag;
    }
    return FindHandler<ScrollHandler>(&object);
}

// The answer is fixed at the press: it stays true while the pointer slides off the UI, and is
// false for an id that is not down.
bool EventSystem::IsPressOnUI(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && it->second.onUI;
}

}  // namespace rue::engine
