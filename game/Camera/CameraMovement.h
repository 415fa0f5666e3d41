#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Math/MathUtil.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/EventSystem.h"

namespace rue::engine {
class Finger;
class Touch;
}  // namespace rue::engine

namespace rue {

// Pans the street sideways under one finger on a touch screen: the drag
// keeps the street under the finger, a released drag glides on and slows
// down, and past either end the camera springs back. A touch that starts on
// the interface never pans; a second finger is ignored. Sits on the main
// camera and runs after all updates.
class CameraMovement : public engine::Component {
public:
    // Soft limits of the camera's x (world units) and the glide damping
    // per second (default 0.8). Set before the component wakes.
    void SetLimits(float minimumX, float maximumX) {
        _minimumX = minimumX;
        _maximumX = maximumX;
    }
    void SetDrag(float drag) { _drag = drag; }
    float MinimumX() const { return _minimumX; }
    float MaximumX() const { return _maximumX; }
    float Drag() const { return _drag; }
    const engine::Vector3& Velocity() const { return _velocity; }
    bool IsDragging() const { return _currentFinger != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Handlers of the touch screen's finger notifications.
    void OnFingerDown(engine::Finger& finger);
    void OnFingerUp(engine::Finger& finger);
    // Clamps the main camera to 10 units beyond the soft limits.
    void CheckHardLimits();

    // Glides the camera to the world x `x` (kept within the soft limits),
    // easing in as it nears it, instead of gliding on; the player's next
    // drag takes over.
    void GlideTo(float x);
    bool IsGlidingTo() const { return _glideTarget.has_value(); }

private:
    float _drag = 0.8f;
    float _minimumX = 0.0f;
    float _maximumX = 0.0f;
    engine::Finger* _currentFinger = nullptr;
    engine::Plane _plane;
    engine::Vector2 _lastScreenPoint{0.0f};
    std::vector<engine::RaycastResult> _raycastResults;
    engine::Vector3 _velocity{0.0f};
    std::optional<float> _glideTarget;        // world x, while gliding to a place
    engine::Ref<engine::Camera> _mainCamera;  // found once, kept while it is main

    engine::Touch* _touch = nullptr;
    engine::Event<engine::Finger&>::Handle _downHandle = 0;
    engine::Event<engine::Finger&>::Handle _upHandle = 0;
};

}  // namespace rue
