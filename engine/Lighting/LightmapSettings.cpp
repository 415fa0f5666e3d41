/*
 * Swaps in a whole list of lightmap entries and looks entries up by index.
 */
#include "engine/Lighting/LightmapSettings.h"

#include <utility>

namespace rue::engine {

void LightmapSettings::SetLightmaps(std::vector<LightmapData> lightmaps) {
    _lightmaps = std::move(lightmaps);
    ++_revision;
}

const LightmapData* LightmapSettings::Find(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= _lightmaps.size()) {
        return nullptr;
    }
    return &_lightmaps[static_cast<std::size_t>(index)];
}

}  // namespace rue::engine
