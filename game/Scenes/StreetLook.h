#pragma once

#include <string>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"

namespace rue::engine {
class Camera;
class GameObject;
class Scene;
}  // namespace rue::engine

namespace rue {

// What the street's look is drawn from, taken from the street content.
struct StreetLookInput {
    struct Shop {
        GeneratorType Type = GeneratorType::Bakery;
        std::string Name;                        // written on the sign
        engine::Vector3 Position{0.0f};          // middle of the facade at street level
        engine::Vector3 Size{8.0f, 5.0f, 6.0f};  // width, height, depth
        int LightmapIndex = -1;  // the baked entry its windows are drawn with; -1: none
    };
    // A baked lighting picture named by the lightmap entries: a shop
    // window's open (lit) or closed (shuttered) look.
    struct BakedTexture {
        std::string Name;
        engine::Color Tint{1.0f, 1.0f, 1.0f, 1.0f};  // its average colour
        bool Lit = true;
        GeneratorType Type = GeneratorType::Bakery;
    };
    std::vector<Shop> Shops;
    std::vector<BakedTexture> BakedTextures;
    engine::Vector3 CameraPosition{0.0f, 7.0f, -14.0f};
    float CameraPitch = 18.0f;  // degrees looking down
};

// The objects of the look that others attach to.
struct StreetLook {
    engine::Ref<engine::GameObject> Root;
    engine::Ref<engine::Camera> Camera;  // the main camera
    // Per shop, in input order: the root of its shop front.
    std::vector<engine::Ref<engine::GameObject>> Fronts;
};

// The colours that tell the shops apart: the painted shop front, its sign
// board and the second colour of its awning's stripes.
struct ShopColors {
    engine::Color Front;
    engine::Color Sign;
    engine::Color Stripe;
    engine::Color Goods;  // what fills its lit windows
};
ShopColors ColorsFor(GeneratorType type);

// Builds everything the player sees of the street besides the game's own
// objects: the road with its markings, the sidewalk, a row of stone
// buildings whose ground floors are the twelve shop fronts (painted front,
// striped awning, sign with the shop's name, windows, door), street lamps,
// trees and planters, the sun, the sky and the ambient light, and the main
// camera. Shop windows are drawn with their shop's baked lighting entry, so
// opening or closing a shop lights or shutters them; the pictures of both
// looks are painted here and stored in the scene's texture library under
// the names the entries use.
StreetLook BuildStreetLook(engine::Scene& scene, const StreetLookInput& input);

}  // namespace rue
