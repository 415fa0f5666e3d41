#pragma once

#include <cstdint>

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Scene;
class Transform;
}  // namespace rue::engine

namespace rue {

// Turns a flat object the way the main camera looks, with world up as up:
// it tilts with a camera that looks down and never rolls, so it always reads
// the right way round. It turns again only when the camera moved or
// something moved the object (or its parents). For components that face the
// camera at a moment of their own.
class CameraFacing {
public:
    // Takes the scene's main camera.
    void Attach(const engine::Scene& scene);
    void Face(engine::Transform& object);
    // Wakes `watcher` whenever the camera or `object` moves (see
    // Transform::WakeOnChange): Face reads both versions, as it must.
    void WakeOnChange(engine::Transform& object, engine::Component& watcher);

private:
    engine::Ref<engine::Transform> _camera;  // the main camera's, taken on Attach
    // The versions of the camera's pose and of the object's when it last
    // faced (0: not yet): while both read the same, it still faces the camera.
    std::uint64_t _cameraVersion = 0;
    std::uint64_t _ownVersion = 0;
};

// Keeps its flat object (a sign, a shop's floating panel) facing the camera
// (see CameraFacing), turning it with the frame's updates. Between moves of
// the camera or the object it rests, so a still street costs it nothing; a
// move wakes it for the same frame's update when it comes later in the
// frame, as its comparing the poses every frame would have seen it.
class AlwaysFaceCamera : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    CameraFacing _facing;
};

}  // namespace rue
