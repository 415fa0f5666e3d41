/*
 * Pans the camera from a press action and a position action. Press events start and end the drag,
 * while Update reads the pointer and does the moving, in the order drag, glide to a place, free
 * glide. Once a free glide step has changed nothing, Update remembers the transform versions of
 * rig and camera and skips further steps until one of them, or the velocity, changes.
 */
#include "game/Camera/CameraMovementPC.h"

#include <algorithm>

#include "engine/Render/Camera.h"
#include "engine/Render/DebugOverlay.h"
#include "engine/Scene/Scene.h"
#include "game/Camera/CameraDrag.h"

namespace rue {

void CameraMovementPC::Awake() {
    GetScene().Service<engine::DebugOverlay>().enabled = false;
    _plane = camera_drag::DragPlane();
    _raycastResults.reserve(16);
    // Without both actions nothing is subscribed, so SetActions has to come before Awake; the
    // camera then still glides but cannot be dragged.
    if (_press == nullptr || _pointer == nullptr) {
        return;
    }
    _press->Enable();
    _pointer->Enable();
    // Subscribed from Awake to OnDestroy, so the handlers stay registered while the component is
    // disabled.
    _performedHandle = _press->performed.AddListener(
        [this](const engine::InputCallbackContext& c) { OnFingerDown(c); });
    _canceledHandle = _press->canceled.AddListener(
        [this](const engine::InputCallbackContext& c) { OnFingerUp(c); });
}

void CameraMovementPC::OnDisable() {
    // The touch camera takes over from here; this glide would wait for its
    // return and surprise the player then.
    _glideTarget.reset();
}

void CameraMovementPC::OnDestroy() {
    // The actions outlive the component; a listener left behind would call
    // into freed memory.
    if (_press != nullptr) {
        _press->performed.RemoveListener(_performedHandle);
        _press->canceled.RemoveListener(_canceledHandle);
    }
}

void CameraMovementPC::OnFingerDown(const engine::InputCallbackContext& /*context*/) {
    // A repeated performed event during a drag must not reset the starting point.
    if (_isDragging || _pointer == nullptr) {
        return;
    }
    const engine::Vector2 position = _pointer->ReadVector2();
    engine::EventSystem::For(GetScene()).RaycastAll(position, _raycastResults);
    if (!_raycastResults.empty()) {
        return;
    }
    _isDragging = true;
    // Drops the remembered rest state, as the drag is about to move the camera.
    _settled = false;
    _lastScreenPoint = position;
    _glideTarget.reset();
}

void CameraMovementPC::GlideTo(float x) {
    _glideTarget = std::clamp(x, _minimumX, _maximumX);
    _velocity = engine::Vector3{0.0f};
    _settled = false;
}

void CameraMovementPC::OnFingerUp(const engine::InputCallbackContext& /*context*/) {
    // Leaves _velocity alone: the last drag frame's speed carries into the glide.
    _isDragging = false;
}

void CameraMovementPC::CheckHardLimits() {
    if (engine::Camera* main = camera_drag::MainCamera(GetScene(), _mainCamera)) {
        camera_drag::CheckHardLimits(main->GetTransform(), _minimumX, _maximumX);
    }
}

void CameraMovementPC::Update() {
    engine::Camera* main = camera_drag::MainCamera(GetScene(), _mainCamera);
    if (main == nullptr) {
        return;
    }
    const float dt = DeltaTime();
    if (_isDragging && _pointer != nullptr) {
        const engine::Vector2 current = _pointer->ReadVector2();
        const float dx =
            camera_drag::DragStep(*main, _plane, _lastScreenPoint, current, _minimumX, _maximumX);
        // Each step starts where the last one ended, so a pointer at rest brings the velocity to 0
        // before the release.
        _lastScreenPoint = current;
        // Zero elapsed time would divide by zero; the earlier velocity stays in that case.
        if (dt > 0.0f) {
            _velocity = engine::Vector3{dx / dt, 0.0f, 0.0f};
        }
        return;
    }
    engine::Transform& rig = GetTransform();
    engine::Transform& camera = main->GetTransform();
    if (_glideTarget) {
        if (camera_drag::GlideTowards(rig, *_glideTarget, dt)) {
            _glideTarget.reset();
        }
        return;
    }
    // Taken before GlideStep, which may zero the velocity itself. A step that began with speed
    // therefore never counts as settled.
    const bool still = _velocity == engine::Vector3{0.0f};
    // A version that differs from the remembered one means something else moved the rig or camera,
    // so the limits need checking again.
    if (still && _settled && rig.Version() == _settledRig && camera.Version() == _settledCamera) {
        return;
    }
    const std::uint64_t rigBefore = rig.Version();
    const std::uint64_t cameraBefore = camera.Version();
    camera_drag::GlideStep(rig, camera, _velocity, _drag, _minimumX, _maximumX, dt);
    // All three conditions matter: a camera springing back has zero velocity but still changes its
    // version, and must keep stepping until it stops.
    _settled = still && rig.Version() == rigBefore && camera.Version() == cameraBefore;
    // When _settled is true these equal the versions after the step, so the next Update can
    // compare against them directly.
    _settledRig = rigBefore;
    _settledCamera = cameraBefore;
}

}  // namespace rue
