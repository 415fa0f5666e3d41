#pragma once

#include "engine/Math/MathUtil.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class AudioClip;
class Scene;
class Transform;
}  // namespace rue::engine

namespace rue {

class Generator;
class GeneratorIcons;
class GeneratorUI;

// What a shop's floating panel is made from.
struct ShopPanelSettings {
    engine::Vector3 position{0.0f};                            // world centre of the panel
    engine::Quaternion rotation = engine::IdentityRotation();  // facing the camera
    float unitsPerMetre = 100.0f;                              // canvas units per world unit
    engine::Color accent{0.5f, 0.2f, 0.2f, 1.0f};              // the shop's colour
    const engine::AudioClip* startClip = nullptr;              // a cycle started by hand
    const engine::AudioClip* buyClip = nullptr;                // the first unit bought
    float angleLimit = 30.0f;  // degrees off the view direction it still shows at
    float fadeSpeed = 1.0f;    // alpha per second
};

// Builds a shop's panel on its own world canvas: the first-buy view ("Unlock
// <name>" and the price on a buy button) and the running view (name, icon
// with units owned, the production bar to tap with the revenue on it, the
// time left, the milestone progress opening the milestones list, and the
// quantity buy button), under the panel root that switches and fades them.
GeneratorUI& BuildShopPanel(engine::Scene& scene, engine::Transform* parent, Generator& generator,
                            const GeneratorIcons& icons, const ShopPanelSettings& settings);

}  // namespace rue
