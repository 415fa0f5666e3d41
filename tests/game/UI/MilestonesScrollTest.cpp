/*
 * Plays the milestones list with scripted input on a street of phone size and checks which rows
 * can be reached. BakeryMilestones opens the list and measures where it lies on the screen; the
 * tests turn those measures into script lines for wheel, drag or fling, play them, and read the
 * visible rows from a dump of the UI. Positions in scripts are fractions of the screen, times are
 * seconds from the start of each played script.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/DataAssets/GeneratorsData.h"
#include "game/DataAssets/LevelMultipliers.h"
#include "game/Generators/Generator.h"
#include "tests/game/Scenes/ScriptedStreet.h"

namespace rue {
namespace {

using testing::ScriptedStreet;

// The bakery's milestones list on a phone, played by hand.
struct BakeryMilestones {
    // Opens the list with `bakeries` bakeries owned.
    explicit BakeryMilestones(int bakeries) {
        street.game.Shop(GeneratorType::Bakery)
            .Init(bakeries, false, false, street.clock.NowTicks());
        street.Run(1.5);
        // The button's position is asked for after the street has run, when the panel is laid out.
        // The half second leaves time for the list to open after the tap.
        street.Play("at 0.1 tap " + street.PointOf("Panel Bakery/Running/Milestones Button"), 0.5);
        const engine::UIDump dump = street.Dump();
        const engine::DumpedElement* viewport = dump.Find("Milestones/Panel/Viewport");
        // A constructor cannot use the ASSERT macros, which return from the function with a
        // value-less return, so it records the failure and leaves the default positions in place.
        if (viewport == nullptr) {
            ADD_FAILURE() << "no milestones list on screen";
            return;
        }
        const engine::Rect r = viewport->shown;
        // The middle of the list across, and a tenth inside its upper and lower edge. A list from
        // 200 to 700 on a screen 960 high gives 250/960 = 0.26 for top and 650/960 = 0.68 for
        // bottom.
        x = (r.x + r.width * 0.5f) / static_cast<float>(dump.width);
        top = (r.y + r.height * 0.1f) / static_cast<float>(dump.height);
        bottom = (r.y + r.height * 0.9f) / static_cast<float>(dump.height);
    }
    // The levels of the rows seen in the list, top first.
    std::vector<std::string> SeenLevels() const {
        std::vector<std::string> levels;
        // The dump is held here: FindAll's rows point into it.
        const engine::UIDump dump = street.Dump();
        for (const auto* row : dump.FindAll("Content/Milestone/Level")) {
            levels.push_back(row->text);
        }
        return levels;
    }
    bool Sees(const std::string& level) const {
        for (const std::string& seen : SeenLevels()) {
            if (seen == level) {
                return true;
            }
        }
        return false;
    }
    // One script line: start time, start point, end point, duration. Both points share x, so the
    // pull is straight up or down.
    std::string Drag(double at, float from, float to, double seconds) const {
        char line[96];
        std::snprintf(line, sizeof line, "at %.2f drag %.4f %.4f %.4f %.4f %.2f\n", at, x, from, x,
                      to, seconds);
        return line;
    }
    // Taken from the game's data, so the tests still aim at the end of the list when milestones
    // are added.
    std::string LastLevel() const {
        const auto& milestones = street.game.Economy()
                                     .GeneratorsData()
                                     .GetDataFor(GeneratorType::Bakery)
                                     ->LevelMultipliers()
                                     .Multipliers();
        return "Level " + std::to_string(milestones.back().Level());
    }

    ScriptedStreet street{540, 960};
    float x = 0.5f;  // where the list is on the screen, as a script writes it
    float top = 0.3f;
    float bottom = 0.7f;
};

TEST(MilestonesScrollTest, WheelDragAndFlingEachReachTheLastMilestone) {
    struct Case {
        const char* how;
        // A plain function pointer is enough as the lambdas capture nothing. The script is made
        // late, from an opened list, because it needs the measured positions.
        std::string (*script)(const BakeryMilestones&);
        double seconds;
    };
    const std::vector<Case> cases{
        {"wheel",
         [](const BakeryMilestones& t) {
             std::string script;
             // The last turn comes at 0.1 + 0.05 x 39 = 2.05 seconds, inside the 3 seconds played.
             for (int turn = 0; turn < 40; ++turn) {
                 script += "at " + std::to_string(0.1 + 0.05 * turn) + " wheel " +
                           std::to_string(t.x) + " 0.5 -3\n";
             }
             return script;
         },
         3.0},
        {"drag",
         [](const BakeryMilestones& t) {
             std::string script;
             // Pulls of 0.6 seconds start 0.8 apart, so they never overlap. The last runs from 8.9
             // to 9.5 of the 11 seconds.
             for (int pull = 0; pull < 12; ++pull) {
                 script += t.Drag(0.1 + 0.8 * pull, t.bottom, t.top, 0.6);
             }
             return script;
         },
         11.0},
        {"fling",
         [](const BakeryMilestones& t) {
             std::string script;
             // Short flicks, a fifth of the list's height each: the glide
             // after each goes the rest of the way.
             const float middle = (t.top + t.bottom) * 0.5f;
             // From top to bottom is 0.8 of the list's height, so an eighth of that is a tenth,
             // taken once on each side of the middle.
             const float reach = (t.bottom - t.top) * 0.125f;
             for (int flick = 0; flick < 4; ++flick) {
                 script += t.Drag(0.1 + 1.5 * flick, middle + reach, middle - reach, 0.1);
             }
             return script;
         },
         8.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        BakeryMilestones list(1);
        ASSERT_TRUE(list.Sees("Level 25")) << "the list opens at its first row";
        // Without this a list short enough to show everything would pass with no scrolling at all.
        ASSERT_FALSE(list.Sees(list.LastLevel()));
        list.street.Play(c.script(list), c.seconds);
        EXPECT_TRUE(list.Sees(list.LastLevel()))
            << "rows seen last: " << ::testing::PrintToString(list.SeenLevels());
    }
}

TEST(MilestonesScrollTest, AFlingGlidesOnAfterTheFingerLetsGo) {
    BakeryMilestones list(1);
    // The drag runs from 0.1 to 0.2 seconds and the script ends with it, so the rows read next are
    // those at the moment of release. What changes in the following two seconds is the glide.
    list.street.Play(list.Drag(0.1, list.bottom, list.top, 0.1), 0.2);
    const std::vector<std::string> letGo = list.SeenLevels();
    list.street.Run(2.0);
    EXPECT_NE(list.SeenLevels(), letGo) << "the list stopped with the finger";
}

TEST(MilestonesScrollTest, TheReachedMilestonesAboveStayReachable) {
    BakeryMilestones list(300);
    EXPECT_FALSE(list.Sees("Level 25")) << "opened past the reached milestones";
    std::string script;
    for (int pull = 0; pull < 12; ++pull) {
        // Pulls from top to bottom, the reverse of the other tests, to bring earlier rows back
        // into view.
        script += list.Drag(0.1 + 0.8 * pull, list.top, list.bottom, 0.6);
    }
    list.street.Play(script, 11.0);
    EXPECT_TRUE(list.Sees("Level 25"));
}

}  // namespace
}  // namespace rue
