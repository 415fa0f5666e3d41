#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math/MathUtil.h"

namespace rue::engine {

// A baked texture as the lighting settings know it: a small descriptor the
// front end interprets, not pixels. `name` identifies the image in the
// content (empty: no texture); `tint` is the texture's average value, which
// is what a renderer without the image multiplies the surface by.
struct LightmapTexture {
    std::string name;
    Vector4 tint{1.0f, 1.0f, 1.0f, 1.0f};

    bool operator==(const LightmapTexture&) const = default;
};

// One entry of baked lighting: the textures every renderer that names this
// entry's index is drawn with.
struct LightmapData {
    LightmapTexture lightmapDir;    // directional lightmap
    LightmapTexture lightmapColor;  // lightmap colour
    LightmapTexture shadowMask;     // shadow mask

    bool operator==(const LightmapData&) const = default;
};

// The scene's baked lighting: the list of lightmap entries that renderers
// refer to by index (Renderer::LightmapIndex). A scene service.
//
// The list is read as a whole and written back as a whole; writing it back
// is what makes a change visible. The front end compares `Revision` with the
// revision it drew last to know when to refresh.
class LightmapSettings {
public:
    const std::vector<LightmapData>& Lightmaps() const { return _lightmaps; }

    // Replaces the whole list and bumps the revision.
    void SetLightmaps(std::vector<LightmapData> lightmaps);

    // The entry at `index`, or nullptr when the index is outside the list
    // (renderers lit in real time carry -1).
    const LightmapData* Find(int index) const;

    // Counts every write of the list since the settings were created.
    std::uint64_t Revision() const { return _revision; }

private:
    std::vector<LightmapData> _lightmaps;
    std::uint64_t _revision = 0;
};

}  // namespace rue::engine
