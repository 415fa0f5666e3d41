/*
 * Routes one window event at a time to the parts of a scene that care about it. Mouse and finger
 * events go to the UI's event system first and then to the pointer or touch service, under
 * separate pointer ids. The only state kept between events is whether the mouse button is down,
 * which decides if moves and releases reach the UI.
 */
#include "engine/Input/WindowInput.h"

#include "engine/Input/Pointer.h"
#include "engine/Input/Touch.h"
#include "engine/Render/DebugOverlay.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/EventSystem.h"

namespace rue::engine {
namespace {

// Touches get pointer ids of their own, above the mouse's 0.
int PointerOf(long long finger) {
    // The mask keeps the low 30 bits, so the result lies between 1 and 2^30 and fits an int, even
    // for a negative id. Touch 0 becomes pointer 1 and touch 5 becomes pointer 6.
    return 1 + static_cast<int>(finger & 0x3fffffff);
}

}  // namespace

bool WindowInput::Deliver(Scene& scene, const WindowEvent& event) {
    EventSystem& events = EventSystem::For(scene);
    // Either service may be absent, hence the null checks below; the UI gets its events
    // regardless.
    Pointer* pointer = scene.FindService<Pointer>();
    Touch* touch = scene.FindService<Touch>();
    const Vector2& p = event.position;
    switch (event.type) {
        case WindowEvent::Type::Quit:
            scene.SendApplicationQuit();
            return false;
        case WindowEvent::Type::FocusLost:
            // Fingers are lifted first, so their onFingerUp listeners run before the components
            // hear that focus is gone.
            if (touch != nullptr) {
                touch->CancelAll();
            }
            scene.SendApplicationFocus(false);
            break;
        case WindowEvent::Type::FocusGained:
            scene.SendApplicationFocus(true);
            break;
        case WindowEvent::Type::MouseDown:
            _mouseDown = true;
            events.PointerDown(0, p);
            if (pointer != nullptr) {
                pointer->Button(true, p);
            }
            break;
        case WindowEvent::Type::MouseMove:
            // The UI hears of mouse moves only during a press, while the pointer service also
            // follows a hovering mouse.
            if (_mouseDown) {
                events.PointerMove(0, p);
            }
            if (pointer != nullptr) {
                pointer->Move(p);
            }
            break;
        case WindowEvent::Type::MouseUp:
            // A release whose press was not delivered here is dropped whole: neither the UI nor
            // the pointer service hears of it, and its position is not taken.
            if (!_mouseDown) {
                break;
            }
            _mouseDown = false;
            events.PointerUp(0, p);
            if (pointer != nullptr) {
                pointer->Button(false, p);
            }
            break;
        case WindowEvent::Type::Wheel:
            events.Scroll(p, event.wheel);
            break;
        case WindowEvent::Type::FingerDown:
            events.PointerDown(PointerOf(event.finger), p);
            if (touch != nullptr) {
                touch->TouchDown(event.finger, p);
            }
            break;
        case WindowEvent::Type::FingerMove:
            events.PointerMove(PointerOf(event.finger), p);
            if (touch != nullptr) {
                touch->TouchMove(event.finger, p);
            }
            break;
        case WindowEvent::Type::FingerUp:
            events.PointerUp(PointerOf(event.finger), p);
            if (touch != nullptr) {
                touch->TouchUp(event.finger, p);
            }
            break;
        case WindowEvent::Type::KeyDown: {
            Keyboard& keyboard = scene.Service<Keyboard>();
            // F3: the developer's overlay on or off (the street's camera
            // switches it off when it is made).
            if (event.key == Key::F3 && !keyboard.IsDown(Key::F3)) {
                // IsDown still gives the state before this event, because KeyDown runs afterwards.
                // With the order reversed, the overlay would not switch at all.
                auto& overlay = scene.Service<DebugOverlay>();
                overlay.enabled = !overlay.enabled;
            }
            keyboard.KeyDown(event.key);
            break;
        }
        case WindowEvent::Type::KeyUp:
            scene.Service<Keyboard>().KeyUp(event.key);
            break;
    }
    return true;
}

}  // namespace rue::engine
