#include "game/Environment/AlwaysFaceCamera.h"

#include "engine/Render/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace rue {

void AlwaysFaceCamera::Awake() {
    if (engine::Camera* main = engine::Camera::Main(GetScene())) {
        _camera = &main->GetTransform();
    }
}

void AlwaysFaceCamera::Update() {
    engine::Transform* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const engine::Quaternion cameraRotation = camera->Rotation();
    if (_faced && cameraRotation == _cameraRotation &&
        transform.LocalRotation() == _localRotation && transform.Parent() == _parent) {
        return;
    }
    transform.SetRotation(engine::LookRotation(cameraRotation * engine::kForward, engine::kUp));
    _faced = true;
    _cameraRotation = cameraRotation;
    _localRotation = transform.LocalRotation();
    _parent = transform.Parent();
}

}  // namespace rue
