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
    if (engine::Transform* camera = _camera.Get()) {
        GetTransform().SetRotation(engine::LookRotation(camera->Forward(), engine::kUp));
    }
}

}  // namespace rue
