#pragma once

#include "engine/Lighting/LightmapSettings.h"

namespace rue {

// One look of a shop's baked lighting (open or closed): the three textures of
// a lightmap entry.
struct CustomLightData {
    engine::LightmapTexture Dir;         // the directional lightmap
    engine::LightmapTexture Light;       // the lightmap colour
    engine::LightmapTexture ShadowMask;  // the shadow mask

    bool operator==(const CustomLightData&) const = default;
};

}  // namespace rue
