#pragma once

#include <cstdint>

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
// again only when the camera moved or something moved it (or its parents).
class AlwaysFaceCamera : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _camera;  // the main camera's, taken on creation
    // The versions of the camera's pose and of its own when it last faced
    // (0: not yet): while both read the same, it still faces the camera.
    std::uint64_t _cameraVersion = 0;
    std::uint64_t _ownVersion = 0;
};

}  // namespace rue
