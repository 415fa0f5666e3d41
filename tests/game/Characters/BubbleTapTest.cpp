#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "game/Characters/Bulle.h"
#include "game/Characters/Pedestrian.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "tests/game/Scenes/ScriptedStreet.h"

namespace rue {
namespace {

using testing::ScriptedStreet;

// The pedestrian carrying the bubble, or nullptr.
Pedestrian* Carrier(ScriptedStreet& street) {
    return dynamic_cast<Pedestrian*>(street.game.Economy().BulleManager().CurrentBulle());
}

// Whether the carrier walks along the street, turned a quarter from the
// camera: the heading that used to show the bubble edge on.
bool WalksAlongTheStreet(const Pedestrian& carrier) {
    return std::fabs(carrier.GetTransform().Forward().x) > 0.95f;
}

bool WhollyOnScreen(const engine::DumpedElement& e, const engine::UIDump& dump) {
    return e.shown.width >= e.rect.width * 0.99f && e.shown.XMin() >= 0.0f &&
           e.shown.XMax() <= static_cast<float>(dump.width);
}

// Plays until someone walking along the street carries the bubble, all of it
// on the screen, the player keeping the carrier in view; the dump then.
engine::UIDump UntilABubbleWalksBy(ScriptedStreet& street) {
    street.game.Shop(GeneratorType::Bakery).Init(20, false, false, street.clock.NowTicks());
    street.game.Economy().BulleManager().SkipSpawnDelay();
    for (int frame = 0; frame < 30 * 120; ++frame) {
        street.Run(ScriptedStreet::FrameTime);
        const Pedestrian* carrier = Carrier(street);
        if (carrier == nullptr) {
            continue;
        }
        engine::Transform& camera = engine::Camera::Main(street.game.Scene())->GetTransform();
        engine::Vector3 at = camera.Position();
        at.x = carrier->GetTransform().Position().x;
        camera.SetPosition(at);
        if (!WalksAlongTheStreet(*carrier)) {
            continue;
        }
        engine::UIDump dump = street.Dump();
        const engine::DumpedElement* bubble = dump.Find("Bulle/Bubble");
        if (bubble != nullptr && WhollyOnScreen(*bubble, dump)) {
            return dump;
        }
    }
    ADD_FAILURE() << "nobody walked by with the bubble";
    return {};
}

std::string Tap(const engine::UIDump& dump, engine::Vector2 pixel) {
    return "at 0.0 tap " + std::to_string(pixel.x / static_cast<float>(dump.width)) + " " +
           std::to_string(pixel.y / static_cast<float>(dump.height));
}

TEST(BubbleTapTest, ABubbleOnSomeoneWalkingAlongTheStreetFacesTheCameraAndIsTappedWhereDrawn) {
    struct Case {
        const char* where;
        int badge;  // the carrier shows this multiplier's badge
        engine::Vector2 (*point)(const engine::UIDump&);
    };
    const std::vector<Case> cases{
        // Well off its centre, inside the round bubble (its height is its
        // size whichever way it is turned).
        {"near its edge", 0,
         [](const engine::UIDump& dump) {
             const engine::Rect r = dump.Find("Bulle/Bubble")->shown;
             return engine::Vector2{r.Center().x + r.height * 0.35f, r.Center().y};
         }},
        // The badge sticks out of the bubble's corner.
        {"on its badge", 1,
         [](const engine::UIDump& dump) {
             const engine::DumpedElement* badge = dump.Find("Badgex2");
             const engine::Rect r = badge ? badge->shown : engine::Rect{};
             return engine::Vector2{r.x + r.width * 0.7f, r.y + r.height * 0.3f};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ScriptedStreet street(540, 960);
        engine::UIDump dump = UntilABubbleWalksBy(street);
        Pedestrian* carrier = Carrier(street);
        ASSERT_NE(carrier, nullptr);
        if (c.badge != 0) {
            carrier->GetBulle()->Display(c.badge);
            street.Run(ScriptedStreet::FrameTime);
            dump = street.Dump();
        }
        const engine::DumpedElement* bubble = dump.Find("Bulle/Bubble");
        ASSERT_NE(bubble, nullptr);
        // Facing the camera, it is drawn round, as tall as it is wide.
        EXPECT_GT(bubble->rect.width, 40.0f);
        EXPECT_NEAR(bubble->rect.width, bubble->rect.height, bubble->rect.height * 0.15f);

        const BigFloat before = street.game.Economy().Currency().Value();
        street.Play(Tap(dump, c.point(dump)), 0.2);
        EXPECT_EQ(street.game.Economy().BulleManager().CurrentBulle(), nullptr)
            << "the tap missed the bubble";
        EXPECT_TRUE(street.game.Economy().Currency().Value() > before);
    }
}

}  // namespace
}  // namespace rue
