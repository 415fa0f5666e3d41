/*
 * Replaces one entry of the scene's lightmap list: both public calls pass their stored look to one
 * routine, which edits a local list and hands it back whole.
 */
#include "game/Lighting/LightmapSwapper.h"

#include <vector>

#include "engine/Scene/Scene.h"

namespace rue {

void LightmapSwapper::Open() {
    Apply(_open);
}

void LightmapSwapper::Close() {
    Apply(_close);
}

void LightmapSwapper::Apply(const CustomLightData& look) {
    const engine::Renderer* renderer = _renderer.Get();
    auto* settings = GetScene().FindService<engine::LightmapSettings>();
    if (renderer == nullptr || settings == nullptr) {
        return;
    }
    const int index = renderer->LightmapIndex();
    engine::LightmapData entry{look.Dir, look.Light, look.ShadowMask};
    std::vector<engine::LightmapData> lightmaps = settings->Lightmaps();
    // The last valid index is one below the size: with 3 entries, 3 already returns.
    if (index < 0 || static_cast<std::size_t>(index) >= lightmaps.size()) {
        return;
    }
    lightmaps[static_cast<std::size_t>(index)] = std::move(entry);
    settings->SetLightmaps(std::move(lightmaps));
}

}  // namespace rue
