/*
 * Builds the street's look into a bare scene from a small hand-written input and checks what comes
 * out, without starting a game. BuildStreetLook takes the scene and the input, and returns handles
 * to the shop fronts and the camera; the baked textures are left in the scene's TextureLibrary,
 * where they are found by name. The tests make a fresh clock and scene each, so nothing carries
 * over from one to the next. The awning test needs no scene, as ColorsFor works from the shop type
 * alone.
 */
#include "game/Scenes/StreetLook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace rue {
namespace {

// The shops stand 10 apart along x, and each one's lightmap index equals its place in the list, so
// a part that took its neighbour's index shows up as a mismatch. Only the bakery gets baked
// textures, one for each look.
StreetLookInput ThreeShops() {
    StreetLookInput input;
    input.Shops = {{GeneratorType::Bakery, "Bakery", {0, 0, 6}, {8, 5, 6}, 0},
                   {GeneratorType::Cheese, "Cheese Shop", {10, 0, 6}, {8, 5, 6}, 1},
                   {GeneratorType::Wine, "Wine Shop", {20, 0, 6}, {8, 5, 6}, 2}};
    input.BakedTextures = {
        {"bakery_open_light", {1.0f, 0.86f, 0.62f, 1}, true, GeneratorType::Bakery},
        {"bakery_close_light", {0.32f, 0.34f, 0.42f, 1}, false, GeneratorType::Bakery}};
    return input;
}

TEST(StreetLookTest, EveryShopHasItsSignAndWindowsOnItsLightmapEntry) {
    engine::FakeClock clock;
    engine::Scene scene(clock, 1);
    const StreetLookInput input = ThreeShops();
    const StreetLook look = BuildStreetLook(scene, input);
    ASSERT_EQ(look.Fronts.size(), 3u);
    for (std::size_t i = 0; i < input.Shops.size(); ++i) {
        SCOPED_TRACE(input.Shops[i].Name);
        std::vector<engine::TextRenderer*> signs;
        look.Fronts[i]->GetComponentsInChildren(signs);
        ASSERT_EQ(signs.size(), 1u);
        EXPECT_EQ(signs[0]->Text(), input.Shops[i].Name);
        // The sign hangs on the shop's own front, facing the street.
        EXPECT_NEAR(signs[0]->GetTransform().Position().x, input.Shops[i].Position.x, 1e-4f);
        EXPECT_LT(signs[0]->GetTransform().Position().z, input.Shops[i].Position.z);

        std::vector<engine::ShapeRenderer*> parts;
        look.Fronts[i]->GetComponentsInChildren(parts);
        int baked = 0;
        for (const auto* part : parts) {
            // A negative index marks a part without a lightmap entry, which is passed over.
            // Counting the others keeps the check from passing when no part is baked at all.
            if (part->LightmapIndex() >= 0) {
                EXPECT_EQ(part->LightmapIndex(), input.Shops[i].LightmapIndex);
                ++baked;
            }
        }
        EXPECT_EQ(baked, 3);  // two display windows and the doorway
    }
}

TEST(StreetLookTest, BothBakedLooksArePaintedAndClearlyApart) {
    engine::FakeClock clock;
    engine::Scene scene(clock, 1);
    BuildStreetLook(scene, ThreeShops());
    const auto& library = scene.Service<engine::TextureLibrary>();
    const engine::Texture2D* open = library.Find("bakery_open_light");
    const engine::Texture2D* closed = library.Find("bakery_close_light");
    ASSERT_NE(open, nullptr);
    ASSERT_NE(closed, nullptr);
    const engine::Color lit = open->Average();
    // The input colours add up to 2.48 for the lit look and 1.08 for the dark one, whose double is
    // 2.16. The margin is narrow, so painting that darkens the windows or brightens the shutters
    // much fails the check.
    const engine::Color dark = closed->Average();
    // Lit windows are bright and warm, shutters dark and cool.
    EXPECT_GT(lit.R + lit.G + lit.B, 2.0f * (dark.R + dark.G + dark.B));
    EXPECT_GT(lit.R, lit.B);
    EXPECT_GT(dark.B, dark.R);
}

TEST(StreetLookTest, TheMainCameraLooksDownAtTheStreet) {
    engine::FakeClock clock;
    engine::Scene scene(clock, 1);
    StreetLookInput input = ThreeShops();
    input.CameraPosition = {0, 7, -14};
    input.CameraPitch = 18.0f;
    const StreetLook look = BuildStreetLook(scene, input);
    ASSERT_TRUE(look.Camera);
    EXPECT_EQ(engine::Camera::Main(scene), look.Camera.Get());
    const engine::Vector3 forward = look.Camera->GetTransform().Forward();
    EXPECT_GT(forward.z, 0.9f);
    // A positive pitch tilts the view down: at 18 degrees forward.y is about -0.309 and forward.z
    // about 0.951, hence the 0.9 above.
    EXPECT_NEAR(forward.y, -std::sin(18.0f * 3.14159265f / 180.0f), 1e-4f);
    // The bakery's door is in the picture.
    const engine::Vector3 door = look.Camera->WorldToScreenPoint({0, 1.5f, 6});
    EXPECT_GT(door.x, 0.0f);
    EXPECT_LT(door.x, 1080.0f);
    EXPECT_GT(door.y, 0.0f);
    EXPECT_LT(door.y, 1920.0f);
}

TEST(StreetLookTest, AwningsHaveDistinctColoursForEveryShop) {
    std::set<std::string> fronts;
    for (int t = 1; t <= 12; ++t) {
        const ShopColors colors = ColorsFor(static_cast<GeneratorType>(t));
        // The set drops repeats, so twelve entries mean twelve different colours. std::to_string
        // keeps six decimals; a smaller difference counts as none.
        fronts.insert(std::to_string(colors.Front.R) + "," + std::to_string(colors.Front.G) + "," +
                      std::to_string(colors.Front.B));
    }
    EXPECT_EQ(fronts.size(), 12u);
}

}  // namespace
}  // namespace rue
