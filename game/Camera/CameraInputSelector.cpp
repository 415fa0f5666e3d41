/*
 * Keeps one of two panning cameras enabled according to the last kind of input seen. Finger and
 * press listeners only record the preference in a flag; Apply, run on waking and in each Update,
 * turns it into enabled states. Both cameras are held by Ref, and either may be absent.
 */
#include "game/Camera/CameraInputSelector.h"

#include "engine/Input/Pointer.h"
#include "engine/Input/Touch.h"
#include "engine/Scene/Scene.h"
#include "game/Camera/CameraMovement.h"
#include "game/Camera/CameraMovementPC.h"

namespace rue {

void CameraInputSelector::SetCameras(CameraMovement* touch, CameraMovementPC* pointer) {
    _touchCamera = touch;
    _pointerCamera = pointer;
}

void CameraInputSelector::Awake() {
    engine::Touch& touch = GetScene().Service<engine::Touch>();
    engine::Pointer& pointer = GetScene().Service<engine::Pointer>();
    // Finger notifications go out only while someone wants them.
    touch.Enable();
    // The listeners capture this, so OnDestroy has to remove them through the stored handles.
    _fingerHandle =
        touch.onFingerDown.AddListener([this](engine::Finger&) { _prefersTouch = true; });
    _pressHandle = pointer.Press().started.AddListener(
        [this](const engine::InputCallbackContext&) { _prefersTouch = false; });
    // Starting guess from the hardware, until the first touch or press replaces it.
    _prefersTouch = touch.HasTouchScreen();
    Apply();
}

void CameraInputSelector::OnDestroy() {
    // Looks each service up again and skips the cleanup for one that is not found.
    if (auto* touch = GetScene().FindService<engine::Touch>()) {
        touch->onFingerDown.RemoveListener(_fingerHandle);
        touch->Disable();
    }
    if (auto* pointer = GetScene().FindService<engine::Pointer>()) {
        pointer->Press().started.RemoveListener(_pressHandle);
    }
}

void CameraInputSelector::Update() {
    Apply();
}

void CameraInputSelector::Apply() {
    // Calls SetEnabled only on a mismatch, so an unchanged preference does not switch the cameras
    // every frame.
    if (CameraMovement* touch = _touchCamera.Get(); touch && touch->Enabled() != _prefersTouch) {
        touch->SetEnabled(_prefersTouch);
    }
    // The pointer camera must be the opposite of the flag, so equality is the mismatch here.
    if (CameraMovementPC* pointer = _pointerCamera.Get();
        pointer && pointer->Enabled() == _prefersTouch) {
        pointer->SetEnabled(!_prefersTouch);
    }
}

}  // namespace rue
