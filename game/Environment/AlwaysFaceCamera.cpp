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
    const engine::Transform* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    engine::Transform& transform = GetTransform();
    const std::uint64_t cameraVersion = camera->Version();
    if (cameraVersion == _cameraVersion && transform.Version() == _ownVersion) {
        return;
    }
    transform.SetRotation(engine::LookRotation(camera->Rotation() * engine::kForward, engine::kUp));
    _cameraVersion = cameraVersion;
    _ownVersion = transform.Version();
}

}  // namespace rue
