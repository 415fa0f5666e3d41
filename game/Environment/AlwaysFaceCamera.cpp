/*
 * Face compares two stored version numbers with the current ones and works out the rotation anew
 * only when either differs; the component attaches to the camera once, in Awake, and rests between
 * moves.
 */
#include "game/Environment/AlwaysFaceCamera.h"

#include "engine/Render/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace rue {

void CameraFacing::Attach(const engine::Scene& scene) {
    if (engine::Camera* main = engine::Camera::Main(scene)) {
        _camera = &main->GetTransform();
    }
}

void CameraFacing::Face(engine::Transform& object) {
    const engine::Transform* camera = _camera.Get();
    if (camera == nullptr) {
        return;
    }
    const std::uint64_t cameraVersion = camera->Version();
    if (cameraVersion == _cameraVersion && object.Version() == _ownVersion) {
        return;
    }
    object.SetRotation(engine::LookRotation(camera->Rotation() * engine::kForward, engine::kUp));
    _cameraVersion = cameraVersion;
    // Read after SetRotation, so that a version change made by this very turn is stored too and
    // not taken for an outside move next time.
    _ownVersion = object.Version();
}

void CameraFacing::WakeOnChange(engine::Transform& object, engine::Component& watcher) {
    if (engine::Transform* camera = _camera.Get()) {
        camera->WakeOnChange(watcher);
    }
    object.WakeOnChange(watcher);
}

void AlwaysFaceCamera::Awake() {
    _facing.Attach(GetScene());
    _facing.WakeOnChange(GetTransform(), *this);
}

void AlwaysFaceCamera::Update() {
    _facing.Face(GetTransform());
    // Awake registered this component with both transforms, so a move of either ends the rest.
    SetResting(true);
}

}  // namespace rue
