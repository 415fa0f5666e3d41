/*
 * Turns finger events into a drag, and moves the camera once per frame in LateUpdate. The finger
 * handlers only record which finger drags and where it was; LateUpdate then picks one movement,
 * with a drag going before a glide to a place, and that before the free glide. The velocity
 * measured while dragging is what the free glide continues with after the lift.
 */
#include "game/Camera/CameraMovement.h"

#include <algorithm>

#include "engine/Input/Touch.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DebugOverlay.h"
#include "engine/Scene/Scene.h"
#include "game/Camera/CameraDrag.h"

namespace rue {

void CameraMovement::Awake() {
    GetScene().Service<engine::DebugOverlay>().enabled = false;
    _plane = camera_drag::DragPlane();
    _raycastResults.reserve(16);
}

void CameraMovement::OnEnable() {
    _touch = &GetScene().Service<engine::Touch>();
    // Paired with the Disable in OnDisable, as are the two listeners, so each switch of the camera
    // leaves nothing registered.
    _touch->Enable();
    _downHandle = _touch->onFingerDown.AddListener([this](engine::Finger& f) { OnFingerDown(f); });
    _upHandle = _touch->onFingerUp.AddListener([this](engine::Finger& f) { OnFingerUp(f); });
}

void CameraMovement::OnDisable() {
    if (_touch) {
        _touch->onFingerDown.RemoveListener(_downHandle);
        _touch->onFingerUp.RemoveListener(_upHandle);
        _touch->Disable();
    }
    // Its lift would go unheard: a disabled camera holds no drag, nor a
    // glide the other camera may since have made pointless.
    _currentFinger = nullptr;
    _glideTarget.reset();
}

void CameraMovement::GlideTo(float x) {
    // std::clamp needs _minimumX to be no greater than _maximumX.
    _glideTarget = std::clamp(x, _minimumX, _maximumX);
    // Drops leftover drag speed, so the free glide does not resume with it after arrival.
    _velocity = engine::Vector3{0.0f};
}

void CameraMovement::OnFingerDown(engine::Finger& finger) {
    if (_currentFinger != nullptr) {
        return;
    }
    // Any hit under the finger rejects the touch for its whole length, since only the down event
    // can start a drag.
    engine::EventSystem::For(GetScene()).RaycastAll(finger.ScreenPosition(), _raycastResults);
    if (!_raycastResults.empty()) {
        return;
    }
    _currentFinger = &finger;
    _lastScreenPoint = finger.ScreenPosition();
    _glideTarget.reset();
}

void CameraMovement::OnFingerUp(engine::Finger& finger) {
    // Compares identity, so lifting an ignored second finger does not end the drag.
    if (&finger == _currentFinger) {
        _currentFinger = nullptr;
    }
}

void CameraMovement::CheckHardLimits() {
    if (engine::Camera* main = camera_drag::MainCamera(GetScene(), _mainCamera)) {
        camera_drag::CheckHardLimits(main->GetTransform(), _minimumX, _maximumX);
    }
}

void CameraMovement::LateUpdate() {
    engine::Camera* main = camera_drag::MainCamera(GetScene(), _mainCamera);
    if (main == nullptr) {
        return;
    }
    const float dt = DeltaTime();
    if (_currentFinger != nullptr) {
        const engine::Vector2 current = _currentFinger->ScreenPosition();
        const float dx =
            camera_drag::DragStep(*main, _plane, _lastScreenPoint, current, _minimumX, _maximumX);
        // Makes the next step relative to this frame; a finger held still then gives dx = 0 and a
        // velocity of 0, so letting go does not fling the camera.
        _lastScreenPoint = current;
        // A frame without elapsed time keeps the former velocity instead of dividing by zero.
        // Otherwise 0.3 units in 0.02 s give 15 units per second.
        if (dt > 0.0f) {
            _velocity = engine::Vector3{dx / dt, 0.0f, 0.0f};
        }
        return;
    }
    if (_glideTarget) {
        if (camera_drag::GlideTowards(GetTransform(), *_glideTarget, dt)) {
            _glideTarget.reset();
        }
        // The free glide is skipped on the arrival frame too.
        return;
    }
    camera_drag::GlideStep(GetTransform(), main->GetTransform(), _velocity, _drag, _minimumX,
                           _maximumX, dt);
}

}  // namespace rue
