#pragma once

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Transform;
}

namespace rue {

// Keeps a flat object (a sign, a shop's floating panel) turned the way the
// main camera looks, with world up as up: it tilts with a camera that looks
// down and never rolls, so it always reads the right way round. It turns
// again only when the camera turned or something else turned it.
class AlwaysFaceCamera : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _camera;  // the main camera's, taken on creation
    // The camera's rotation last faced and the local rotation that gave.
    bool _faced = false;
    engine::Quaternion _cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    const engine::Transform* _parent = nullptr;
};

}  // namespace rue
