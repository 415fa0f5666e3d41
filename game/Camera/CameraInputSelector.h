#pragma once

#include "engine/Core/Event.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Finger;
}

namespace rue {

class CameraMovement;
class CameraMovementPC;

// Chooses which panning camera is on: the pointer one on a desktop, the
// touch one once the screen has been touched, and back to the pointer one
// when the mouse is pressed again (a laptop with a touch screen).
class CameraInputSelector : public engine::Component {
public:
    void SetCameras(CameraMovement* touch, CameraMovementPC* pointer);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool PrefersTouch() const { return _prefersTouch; }

private:
    void Apply();

    engine::Ref<CameraMovement> _touchCamera;
    engine::Ref<CameraMovementPC> _pointerCamera;
    bool _prefersTouch = false;
    engine::Event<engine::Finger&>::Handle _fingerHandle = 0;
    engine::Event<const engine::InputCallbackContext&>::Handle _pressHandle = 0;
};

}  // namespace rue
