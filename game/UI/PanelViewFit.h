#pragma once

#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue {

class GeneratorUI;

// Keeps the shop panels' angle limit to what the main camera shows: a panel
// fades in while its centre is on the screen and out once it has left it,
// whatever the window's shape (a portrait phone sees one shop, a landscape
// window three), so a panel out of view counts as out of view and lights
// its edge arrow. Runs before the panels in each frame; works the limits out
// again only when the screen, the camera's field of view or its height,
// depth or pitch change.
class PanelViewFit : public engine::Component {
public:
    void SetPanels(std::vector<engine::Ref<GeneratorUI>> panels) { _panels = std::move(panels); }

    void Update() override;

    // The horizontal angle, in degrees, from a camera at `camera` looking
    // along `forward` (with `up` its up) to a point at `point` placed at the
    // left or right edge of its view, for a vertical field of view of
    // `fieldOfView` degrees on a screen `aspect` wide per unit of height.
    static float EdgeAngle(const engine::Vector3& point, const engine::Vector3& camera,
                           const engine::Vector3& forward, float fieldOfView, float aspect);

private:
    std::vector<engine::Ref<GeneratorUI>> _panels;
    // What the limits were worked out from.
    float _aspect = 0.0f;
    float _fieldOfView = 0.0f;
    engine::Vector3 _camera{0.0f};
    engine::Vector3 _forward{0.0f};
};

}  // namespace rue
