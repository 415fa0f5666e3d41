/*
 * Exercises a switch component that replaces one entry of the scene's shared lightmap list with
 * its open or close look. The fixture registers the settings service with two baked entries, and
 * each switch finds its entry through the lightmap index of the renderer it was given. Tests
 * compare the list, and in places its revision number, before and after swaps, including for an
 * index outside the list and for a destroyed renderer. A final test checks the bounds of the
 * settings' own lookup.
 */
#include "game/Lighting/LightmapSwapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Lighting/LightmapSettings.h"
#include "engine/Scene/Scene.h"

namespace rue {
namespace {

using engine::LightmapData;
using engine::LightmapSettings;
using engine::LightmapTexture;

// The texel colours are the same for every prefix, so two looks differ by texture names alone; a
// test needs a distinct prefix for each look it wants to tell apart.
CustomLightData Look(const std::string& prefix) {
    return {LightmapTexture{prefix + "_dir", {0.5f, 0.5f, 0.5f, 1.0f}},
            LightmapTexture{prefix + "_light", {1.0f, 0.8f, 0.6f, 1.0f}},
            LightmapTexture{prefix + "_shadow", {1.0f, 1.0f, 1.0f, 1.0f}}};
}

// The order matters: direction, light, then shadow mask fill the entry's fields by position.
LightmapData Entry(const CustomLightData& look) {
    return {look.Dir, look.Light, look.ShadowMask};
}

class LightmapSwapperTest : public ::testing::Test {
protected:
    LightmapSwapperTest() { settings.SetLightmaps({Entry(Look("baked0")), Entry(Look("baked1"))}); }

    // A renderer using lightmap `index` and a switch beside it.
    LightmapSwapper& MakeSwitch(int index, const std::string& name) {
        engine::GameObject& object = scene.CreateGameObject(name);
        auto& renderer = object.AddComponent<engine::Renderer>();
        renderer.SetLightmapIndex(index);
        return object.AddComponent<LightmapSwapper>(&renderer, Look(name + "_open"),
                                                    Look(name + "_close"));
    }

    engine::FakeClock clock;
    engine::MemoryLog log;
    // Declared after the clock and the log because its initializer uses both, and members are
    // built in declaration order.
    engine::Scene scene{clock, 1, &log};
    LightmapSettings& settings = scene.AddService<LightmapSettings>();
};

TEST_F(LightmapSwapperTest, OpenAndCloseWriteTheirLookIntoTheRenderersEntryOnly) {
    LightmapSwapper& swapper = MakeSwitch(1, "bakery");
    const auto revision = settings.Revision();

    swapper.Open();
    ASSERT_EQ(settings.Lightmaps().size(), 2u);
    EXPECT_EQ(settings.Lightmaps()[1], Entry(swapper.OpenData()));
    EXPECT_EQ(settings.Lightmaps()[0], Entry(Look("baked0")));
    // One swap counts as exactly one change of the list.
    EXPECT_EQ(settings.Revision(), revision + 1);

    swapper.Close();
    EXPECT_EQ(settings.Lightmaps()[1], Entry(swapper.CloseData()));
    EXPECT_EQ(settings.Lightmaps()[0], Entry(Look("baked0")));
}

TEST_F(LightmapSwapperTest, TheLastSwapWins) {
    LightmapSwapper& swapper = MakeSwitch(0, "cheese");
    swapper.Open();
    // A second Open keeps the open look, so the calls set a state rather than toggle it.
    swapper.Open();
    EXPECT_EQ(settings.Lightmaps()[0], Entry(swapper.OpenData()));
    swapper.Open();
    swapper.Close();
    EXPECT_EQ(settings.Lightmaps()[0], Entry(swapper.CloseData()));
}

TEST_F(LightmapSwapperTest, SwitchesSharingAnEntryChangeItTogether) {
    LightmapSwapper& first = MakeSwitch(1, "wine");
    LightmapSwapper& second = MakeSwitch(1, "wine_sign");
    first.Open();
    second.Close();
    EXPECT_EQ(settings.Lightmaps()[1], Entry(second.CloseData()));
}

TEST_F(LightmapSwapperTest, AnIndexOutsideTheListLeavesTheLightingUnchanged) {
    // With two entries the valid indices are 0 and 1, so 2 is the first one past the end.
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        LightmapSwapper& swapper = MakeSwitch(index, "outside" + std::to_string(index));
        const auto before = settings.Lightmaps();
        const auto revision = settings.Revision();
        swapper.Open();
        swapper.Close();
        EXPECT_EQ(settings.Lightmaps(), before);
        // An unchanged revision shows that nothing was written, not even equal content.
        EXPECT_EQ(settings.Revision(), revision);
    }
}

TEST_F(LightmapSwapperTest, ADestroyedRendererLeavesTheLightingUnchanged) {
    // The renderer sits on an object of its own, so the switch outlives it and still holds its
    // pointer.
    engine::GameObject& rendererObject = scene.CreateGameObject("facade");
    auto& renderer = rendererObject.AddComponent<engine::Renderer>();
    renderer.SetLightmapIndex(0);
    auto& swapper = scene.CreateGameObject("switch").AddComponent<LightmapSwapper>(
        &renderer, Look("o"), Look("c"));
    scene.Destroy(rendererObject);
    scene.Step(0.1f);
    const auto before = settings.Lightmaps();
    swapper.Open();
    EXPECT_EQ(settings.Lightmaps(), before);
}

TEST(LightmapSettingsTest, FindGivesTheEntryInsideTheListOnly) {
    LightmapSettings settings;
    EXPECT_EQ(settings.Find(0), nullptr);
    settings.SetLightmaps({LightmapData{{"d", {}}, {"l", {}}, {"s", {}}}});
    ASSERT_NE(settings.Find(0), nullptr);
    EXPECT_EQ(settings.Find(0)->lightmapColor.name, "l");
    EXPECT_EQ(settings.Find(-1), nullptr);
    EXPECT_EQ(settings.Find(1), nullptr);
}

}  // namespace
}  // namespace rue
