/*
 * Translates the street content into one plain input for BuildStreetLook and registers the result
 * as a scene service. Shops keep their content order, and their baked textures are gathered into a
 * single list across the street. The camera's position and pitch go in as well, so the view is
 * built from the same content as the shops.
 */
#include "engine/Scene/Scene.h"
#include "game/Generators/GeneratorNames.h"
#include "game/Scenes/Assembly.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/StreetLook.h"

namespace rue {
namespace {

engine::Color ColorOf(const engine::Vector4& v) {
    return engine::Color{v.x, v.y, v.z, v.w};
}

}  // namespace

void AssembleStreetLook(GameScene& game) {
    const StreetContent& street = game.Content().Street;
    StreetLookInput input;
    for (const ShopPlotContent& plot : street.Shops) {
        StreetLookInput::Shop shop;
        shop.Type = plot.Type;
        shop.Name = GeneratorNames::GetNameFor(plot.Type);
        shop.Position = plot.Position;
        shop.Size = plot.Size;
        // The windows share the entry of the shop's first lighting switch,
        // so they light up and shutter with the shop.
        shop.LightmapIndex = plot.Lighting.empty() ? -1 : plot.Lighting.front().LightmapIndex;
        input.Shops.push_back(shop);
        for (const LightSwitchContent& lighting : plot.Lighting) {
            // Each switch adds two textures, the open one flagged true and the closed one false,
            // so a shop with two switches adds four.
            input.BakedTextures.push_back(
                {lighting.Open.Light.name, ColorOf(lighting.Open.Light.tint), true, plot.Type});
            input.BakedTextures.push_back(
                {lighting.Close.Light.name, ColorOf(lighting.Close.Light.tint), false, plot.Type});
        }
    }
    input.CameraPosition = street.Camera.Position;
    input.CameraPitch = street.Camera.Pitch;
    game.Scene().AddService<StreetLook>(BuildStreetLook(game.Scene(), input));
}

}  // namespace rue
