#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/UI/GameInterface.h"
#include "game/UI/GeneratorUI.h"
#include "tests/game/Scenes/ScriptedStreet.h"

namespace rue {
namespace {

using testing::ScriptedStreet;

bool Seen(const ScriptedStreet& street, const char* path) {
    const engine::UIDump dump = street.Dump();
    const engine::DumpedElement* element = dump.Find(path);
    return element != nullptr && element->drawn;
}

float CameraX(const ScriptedStreet& street) {
    return engine::Camera::Main(street.game.Scene())->GetTransform().Position().x;
}

// A new game at the bakery with just the money for the cheese shop's first
// unit, so the cheese shop waits for the player and nothing further does.
void CheeseAffordable(ScriptedStreet& street) {
    Generator& cheese = street.game.Shop(GeneratorType::Cheese);
    street.game.Economy().Currency().SetValue(cheese.GetCurrentCost());
    ASSERT_TRUE(cheese.CanBuy(1));
    ASSERT_FALSE(street.game.Shop(GeneratorType::Wine).CanBuy(1));
    street.Run(2.0);  // panels fade in and out over a second
}

TEST(OffScreenArrowsTest, ANeighbourOutOfViewFadesOutAndLightsItsArrowWhateverTheWindow) {
    struct Case {
        int width;
        int height;
        bool cheeseOnScreen;
    };
    // A portrait phone sees the bakery alone, a landscape window its
    // neighbours too.
    const std::vector<Case> cases{{540, 960, false}, {1080, 1920, false}, {1920, 1080, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ScriptedStreet street(c.width, c.height);
        CheeseAffordable(street);
        const engine::UIDump dump = street.Dump();
        const engine::DumpedElement* cheese = dump.Find("Panel Cheese Shop/First Buy/Card");
        EXPECT_EQ(cheese != nullptr, c.cheeseOnScreen);
        if (cheese != nullptr) {
            EXPECT_LE(cheese->shown.XMax(), static_cast<float>(c.width) + 1.0f);
        }
        EXPECT_EQ(Seen(street, "Right Arrow"), !c.cheeseOnScreen);
        EXPECT_FALSE(Seen(street, "Left Arrow"));
    }
}

TEST(OffScreenArrowsTest, TappingAnArrowGlidesToTheNearestWaitingShopThatWay) {
    ScriptedStreet street(540, 960);
    CheeseAffordable(street);
    ASSERT_TRUE(Seen(street, "Right Arrow"));
    street.Play("at 0.1 tap " + street.PointOf("Right Arrow"), 0.3);
    const float moving = CameraX(street);
    EXPECT_GT(moving, 0.5f);
    EXPECT_LT(moving, 9.5f) << "it jumped instead of gliding";
    street.Run(3.0);
    const float cheeseX = street.game.Scene().Service<GameInterface>().Panels[1]->PositionX();
    EXPECT_NEAR(CameraX(street), cheeseX, 0.05f);
    EXPECT_TRUE(Seen(street, "Panel Cheese Shop/First Buy/Card"));
    EXPECT_FALSE(Seen(street, "Right Arrow"));

    // The bakery, stopped, waits behind: the left arrow leads back to it.
    ASSERT_TRUE(Seen(street, "Left Arrow"));
    street.Play("at 0.1 tap " + street.PointOf("Left Arrow"), 3.0);
    EXPECT_NEAR(CameraX(street), 0.0f, 0.05f);
    EXPECT_TRUE(Seen(street, "Panel Bakery/Running/Card"));
}

}  // namespace
}  // namespace rue
