#pragma once

#include "engine/Render/Renderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/Lighting/CustomLightData.h"

namespace rue {

// A shop's lighting switch: swaps the baked lightmap entry that `_renderer`
// uses between the open look and the closed look. Every renderer baked into
// the same entry changes with it. The change lasts until the next swap or
// until the scene is rebuilt.
class LightmapSwapper : public engine::Component {
public:
    LightmapSwapper(engine::Ref<engine::Renderer> renderer, CustomLightData open,
                    CustomLightData close)
        : _renderer(std::move(renderer)), _open(std::move(open)), _close(std::move(close)) {}

    const CustomLightData& OpenData() const { return _open; }
    const CustomLightData& CloseData() const { return _close; }

    // Shows the open look; also a developer command named "Open".
    void Open();
    // Shows the closed look; also a developer command named "Close".
    void Close();

private:
    // Writes `look` into the scene's lightmap entry of `_renderer`. A renderer
    // whose index lies outside the list (or that is gone) leaves the lighting
    // unchanged.
    void Apply(const CustomLightData& look);

    engine::Ref<engine::Renderer> _renderer;
    CustomLightData _open;
    CustomLightData _close;
};

}  // namespace rue
