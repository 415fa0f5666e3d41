#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Input/InputAction.h"
#include "engine/Math/MathUtil.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/EventSystem.h"

namespace rue {

// The panning camera for a mouse or other pointer: the same drag, glide and
// spring back as CameraMovement, driven by a press action (a drag starts
// when it is performed off the interface and ends when it is canceled,
// wherever the pointer is) and a pointer-position action. Runs every frame;
// a camera at rest within its limits is left alone until it or its rig moves.
class CameraMovementPC : public engine::Component {
public:
    // Soft limits (world units), glide damping per second (default 0.8),
    // and the two actions (they must outlive the component). Set before the
    // component wakes.
    void SetLimits(float minimumX, float maximumX) {
        _minimumX = minimumX;
        _maximumX = maximumX;
        _settled = false;
    }
    void SetDrag(float drag) { _drag = drag; }
    void SetActions(engine::InputAction& press, engine::InputAction& pointer) {
        _press = &press;
        _pointer = &pointer;
    }
    float MinimumX() const { return _minimumX; }
    float MaximumX() const { return _maximumX; }
    const engine::Vector3& Velocity() const { return _velocity; }
    bool IsDragging() const { return _isDragging; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // Handlers of the press action's performed and canceled notifications.
    void OnFingerDown(const engine::InputCallbackContext& context);
    void OnFingerUp(const engine::InputCallbackContext& context);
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
    engine::InputAction* _press = nullptr;
    engine::InputAction* _pointer = nullptr;
    engine::Plane _plane;
    engine::Vector2 _lastScreenPoint{0.0f};
    std::vector<engine::RaycastResult> _raycastResults;
    engine::Vector3 _velocity{0.0f};
    std::optional<float> _glideTarget;        // world x, while gliding to a place
    engine::Ref<engine::Camera> _mainCamera;  // found once, kept while it is main
    bool _isDragging = false;
    // A glide without speed that moved nothing, and the poses it left: the
    // same step again would move nothing either.
    bool _settled = false;
    std::uint64_t _settledRig = 0;
    std::uint64_t _settledCamera = 0;

    engine::Event<const engine::InputCallbackContext&>::Handle _performedHandle = 0;
    engine::Event<const engine::InputCallbackContext&>::Handle _canceledHandle = 0;
};

}  // namespace rue
