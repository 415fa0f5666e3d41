#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Transform;
}

namespace rue {

// Keeps a flat object (a sign, a shop's floating panel) turned the way the
// main camera looks, with world up as up: it tilts with a camera that looks
// down and never rolls, so it always reads the right way round.
class AlwaysFaceCamera : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> _camera;  // the main camera's, taken on creation
};

}  // namespace rue
