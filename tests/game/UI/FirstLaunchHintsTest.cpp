/*
 * Plays short launches of the game with scripted taps and checks when the pointing hands are drawn
 * over the bakery's bar and buy button. Launches in a test share one preferences object, which
 * carries the progress of the hints from one to the next while the game itself starts anew. The
 * stored number is 1 once the bar has been tapped and 2 when the hints are finished.
 */
#include "game/UI/FirstLaunchHints.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Core/Log.h"
#include "engine/Prefs/Prefs.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "tests/game/Scenes/ScriptedStreet.h"

namespace rue {
namespace {

using testing::ScriptedStreet;

constexpr const char* kBarHand = "Panel Bakery/Running/Bar Button/Hint Hand";
constexpr const char* kBuyHand = "Panel Bakery/Running/Buy Button/Hint Hand";

// A launch of the game on a phone, with the preferences that outlive it;
// the game it starts owns `bakeries` bakeries (one: a new game).
struct Launch {
    // The preferences are held by reference and attached to the scene, so they must outlive the
    // launch.
    explicit Launch(engine::Prefs& prefs, int bakeries = 1)
        : street(540, 960, [&prefs](engine::Scene& scene) { scene.AttachService(prefs); }) {
        // The owned count is set before the street runs below, so those frames already see a game
        // under way.
        if (bakeries != 1) {
            street.game.Shop(GeneratorType::Bakery)
                .Init(bakeries, false, false, street.clock.NowTicks());
        }
        street.Run(1.5);  // the bakery's panel fades in
    }
    // An element missing from the dump counts as not seen, just like one that is present but not
    // drawn.
    bool Seen(const char* path) const {
        const engine::UIDump dump = street.Dump();
        const engine::DumpedElement* element = dump.Find(path);
        return element != nullptr && element->drawn;
    }
    // The tap comes at 0.1 seconds and the street plays on to the given time, which leaves room
    // for the shop and the hints to react.
    void Tap(const char* path, double seconds = 1.5) {
        street.Play("at 0.1 tap " + street.PointOf(path), seconds);
    }
    ScriptedStreet street;
};

TEST(FirstLaunchHintsTest, AHandPointsAtTheBarThenAtTheBuyButtonUntilTheFirstPurchase) {
    engine::MemoryLog log;
    engine::Prefs prefs(log);
    {
        Launch first(prefs);
        EXPECT_TRUE(first.Seen(kBarHand));
        EXPECT_FALSE(first.Seen(kBuyHand));
        first.Tap("Panel Bakery/Running/Bar Button");
        EXPECT_FALSE(first.Seen(kBarHand)) << "the bar was tapped";
        EXPECT_FALSE(first.Seen(kBuyHand)) << "a unit is not affordable yet";
        EXPECT_EQ(prefs.GetInt(FirstLaunchHints::PrefsKey), 1);
    }
    {
        // The player quit before buying: the next launch goes on from there.
        Launch second(prefs);
        EXPECT_FALSE(second.Seen(kBarHand)) << "the bar was tapped in an earlier launch";
        // The hand is checked before each tap, so it must stay hidden after zero to four taps. The
        // fifth tap brings enough money for a unit.
        for (int cycle = 0; cycle < 5; ++cycle) {
            EXPECT_FALSE(second.Seen(kBuyHand)) << "nothing affordable yet, cycle " << cycle;
            second.Tap("Panel Bakery/Running/Bar Button");
        }
        ASSERT_TRUE(second.street.game.Shop(GeneratorType::Bakery).CanBuy(1));
        EXPECT_TRUE(second.Seen(kBuyHand));
        second.Tap("Panel Bakery/Running/Buy Button");
        EXPECT_EQ(second.street.game.Shop(GeneratorType::Bakery).Owned(), 2);
        EXPECT_FALSE(second.Seen(kBuyHand));
        EXPECT_EQ(prefs.GetInt(FirstLaunchHints::PrefsKey), 2);
    }
    // Done once, never again, whatever the game is.
    Launch later(prefs);
    EXPECT_FALSE(later.Seen(kBarHand));
    // With money in hand, a missing buy hint can no longer be put down to the price.
    later.street.game.Economy().Currency().SetValue(BigFloat(100.0f));
    later.street.Run(0.5);
    EXPECT_FALSE(later.Seen(kBuyHand));
}

TEST(FirstLaunchHintsTest, AGameAlreadyUnderWayNeedsNoHints) {
    engine::MemoryLog log;
    engine::Prefs prefs(log);
    // Ten bakeries finish the hints without a tap, so the stored number goes straight to 2.
    Launch loaded(prefs, 10);
    EXPECT_FALSE(loaded.Seen(kBarHand));
    EXPECT_EQ(prefs.GetInt(FirstLaunchHints::PrefsKey), 2);
    Launch fresh(prefs);
    EXPECT_FALSE(fresh.Seen(kBarHand)) << "a game under way was seen on this device";
}

}  // namespace
}  // namespace rue
