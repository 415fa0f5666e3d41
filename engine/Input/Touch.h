#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Math/MathUtil.h"

namespace rue::engine {

// One finger on the touch screen. The same object stands for the same
// finger slot for the life of the scene, so a component may keep a pointer
// to the finger it follows and read its position every frame.
class Finger {
public:
    explicit Finger(int index) : _index(index) {}

    int Index() const { return _index; }
    // Touching the screen now.
    bool IsActive() const { return _active; }
    // Pixels from the lower-left corner; the last position while lifted.
    const Vector2& ScreenPosition() const { return _position; }

private:
    friend class Touch;
    int _index;
    bool _active = false;
    Vector2 _position{0.0f};
};

// The touch screen: fingers, and notifications when one touches down and
// lifts. Notifications go out only while the facility is enabled (it counts
// enables, so two users can each switch it on and off); fingers are tracked
// either way. A scene service; the front end feeds it touch events.
class Touch {
public:
    Touch() = default;
    Touch(const Touch&) = delete;
    Touch& operator=(const Touch&) = delete;

    void Enable() { ++_enableCount; }
    void Disable() {
        if (_enableCount > 0) {
            --_enableCount;
        }
    }
    bool Enabled() const { return _enableCount > 0; }

    Event<Finger&> onFingerDown;
    Event<Finger&> onFingerMove;
    Event<Finger&> onFingerUp;

    // Fed by the front end. `touchId` is the device's own id for the
    // touch; it is mapped to the lowest free finger slot while it lasts.
    void TouchDown(long long touchId, const Vector2& screenPosition);
    void TouchMove(long long touchId, const Vector2& screenPosition);
    void TouchUp(long long touchId, const Vector2& screenPosition);
    // Lifts every finger (the window lost focus mid-touch).
    void CancelAll();

    // Fingers touching now, in slot order.
    std::vector<Finger*> ActiveFingers() const;
    // Whether a touch has ever arrived: the screen is a touch screen.
    bool HasTouchScreen() const { return _seenTouch; }

private:
    struct Slot {
        std::unique_ptr<Finger> finger;
        long long touchId = 0;
    };
    Slot* Find(long long touchId);

    std::vector<Slot> _slots;
    int _enableCount = 0;
    bool _seenTouch = false;
};

}  // namespace rue::engine
