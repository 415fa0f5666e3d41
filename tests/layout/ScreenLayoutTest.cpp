// Every screen a player reaches, at a small and a large portrait phone and a
// landscape window: no label's text runs out of its place, nothing leaves
// the safe area, and nothing that takes taps hides under something drawn
// over it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/Files/TemporaryFolder.h"
#include "engine/Scene/Scene.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"
#include "game/UI/DisplayNotation.h"
#include "tests/layout/LayoutCheck.h"
#include "tests/layout/LayoutGame.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue::testing {
namespace {

// A portrait phone with a notch and a home bar, a large one, and a
// landscape window with the notch on the left.
const ScreenShape kShapes[] = {
    {540, 960, 0.0f, 20.0f, 0.0f, 40.0f},
    {1080, 1920, 0.0f, 40.0f, 0.0f, 80.0f},
    {1920, 1080, 80.0f, 30.0f, 0.0f, 0.0f},
};

// Midway through a first run: every shop open, the first ones with many
// units and managers, the last ones new with cycles of hours; money with a
// long unit name.
void MidGame(GameScene& game, const engine::Clock& clock) {
    // One moment for all shops, so their cycles start from the same tick.
    const std::int64_t now = clock.NowTicks();
    int owned = 180;
    // Integer division thins the units out from shop to shop: 180, 120, 80, 53, 35, 23, 15, 10, 6,
    // 4, 2, 1. The first three are above 60 and pass true for the third argument. The lower bound
    // of 1 keeps the last shops open should the starting number be reduced.
    for (int type = 1; type <= 12; ++type) {
        game.Shop(static_cast<GeneratorType>(type)).Init(std::max(1, owned), true, owned > 60, now);
        owned = owned * 2 / 3;
    }
    // 47 quadrillion in hand. The run's total is set higher, at 310 quadrillion, as after some
    // spending.
    game.Economy().Currency().SetValue(BigFloat(4.7f, 16));
    game.Economy().Currency().SetCurrentRun(BigFloat(3.1f, 17));
}

// Opens a menu of the main menu in the middle of a run.
void OpenMenu(LayoutGame& game, engine::FakeClock& clock, const char* entry) {
    MidGame(game.Game(), clock);
    // MidGame changes the state directly, so the screen gets some frames to catch up before the
    // taps look for their buttons.
    game.Frames(10);
    game.Tap("Menu Button");
    game.Tap(entry);
}

// Makes every save fail from now on, and lets three saves fail.
void FailSaves(LayoutGame& game, int error) {
    // Counting from the operations already done makes the very next one the first to fail: after
    // 40 operations the fault starts at the 41st. It does not end by itself, so a game used here
    // can no longer save.
    game.FileSystem().Inject({.operation = game.FileSystem().OperationCount() + 1,
                              .mode = engine::FaultInjectingFileSystem::Mode::FromThenOn,
                              .errorCode = error});
    for (int i = 0; i < 3; ++i) {
        // Losing the focus is what makes the game save. The message is sent three times with
        // frames between, because the notice is expected after three failed saves.
        game.Scene().SendApplicationFocus(false);
        game.Frames(2);
    }
    // Time for the notice to appear before the caller takes its dump.
    game.Frames(10);
}

// Amounts from now on in `notation`, as the settings' button leaves them.
void UseNotation(LayoutGame& game, Notation notation) {
    // Set on the scene's service without going through the settings menu, so it can be used with
    // no menu open. NotationOnScreenTest covers the way through the button.
    game.Scene().Service<DisplayNotation>().notation = notation;
    game.Frames(2);
}

// In the middle of a run, watches the profit boost's video from the main
// menu to its end; the menu stays open.
void WatchBoostVideo(LayoutGame& game, engine::FakeClock& clock) {
    MidGame(game.Game(), clock);
    // The wait has to come before the tap, since the boost button plays a video that must have
    // loaded by then.
    game.Frames(150);  // the ads start and a video loads
    game.Tap("Menu Button");
    game.Tap("Main Menu/Panel/Boost Button");
    game.Frames(200);  // the video plays to its end
    // Closing the video returns to the main menu, which StreetWhileTheBoostRuns relies on when it
    // taps that menu's own close button.
    game.Tap("AdVideo/Close");
}

// One screen and the way to it. The name becomes part of the test's name, so it must be unique and
// made of letters, digits and underscores. `startScreen` picks the scene that is loaded before
// `reach` is called; `reach` then plays the game until the screen stands ready for the dump.
struct Screen {
    const char* name;
    bool startScreen = false;
    std::function<void(LayoutGame&, engine::FakeClock&, const std::string&)> reach;
};

// Each entry is run at every shape, so a new one adds three tests. The tests hold pointers to
// these entries, so the array must stay in static storage.
const Screen kScreens[] = {
    {"StartScreen", true,
     [](LayoutGame& game, engine::FakeClock&, const std::string&) { game.Frames(30); }},
    {"StreetAtTheBakery", false,
     [](LayoutGame& game, engine::FakeClock&, const std::string&) { game.Frames(60); }},
    {"StreetAtTheWineShop", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         // LookAtShop counts from 0: 2 is the third shop and 11 the last, while MidGame numbers
         // the types from 1.
         game.LookAtShop(2);
     }},
    {"StreetAtTheShirtShop", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         game.LookAtShop(6);
     }},
    {"StreetAtTheJeweller", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         game.LookAtShop(11);
     }},
    {"MainMenu", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         game.Frames(10);
         game.Tap("Menu Button");
     }},
    {"MainMenuWhileTheBoostRuns", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         WatchBoostVideo(game, clock);
     }},
    {"StreetWhileTheBoostRuns", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         WatchBoostVideo(game, clock);
         // The boost was started from the main menu, which is still open and would cover the
         // street.
         game.Tap("Main Menu/Panel/CloseButton");
     }},
    {"UpgradesMenu", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Upgrades Button");
     }},
    {"UpgradesMenuAtItsEnd", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Upgrades Button");
         // Negative turns go down the list. Sixty notches in one step are meant to reach the end,
         // where the last rows have to fit as well as the first.
         game.Wheel("UpgradesMenu/Panel/Viewport", -60.0f);
     }},
    {"ManagersMenu", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Managers Button");
     }},
    {"ManagersMenuAtItsEnd", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Managers Button");
         game.Wheel("ManagersMenu/Panel/Viewport", -60.0f);
     }},
    {"ReputationMenu", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Reputation Button");
     }},
    {"SettingsMenu", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Settings Button");
     }},
    {"SettingsAfterAnExport", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Settings Button");
         game.Tap("SettingsMenu/Panel/ExportSave");
     }},
    {"ImportConfirmation", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Settings Button");
         // The export puts a valid code on the clipboard; without it the import would show its
         // refusal instead of the confirmation.
         game.Tap("SettingsMenu/Panel/ExportSave");
         game.Tap("SettingsMenu/Panel/ImportSave");
     }},
    {"ImportRefused", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Settings Button");
         game.Tap("SettingsMenu/Panel/ExportSave");
         // The export has just filled the clipboard, so there is a text to read. Half of it is no
         // longer a whole code, and the import window gives its reason instead of asking for a
         // confirmation.
         const std::string code = *game.Clipboard().GetText();
         game.Clipboard().SetText(code.substr(0, code.size() / 2));
         game.Tap("SettingsMenu/Panel/ImportSave");
     }},
    {"StatisticsMenu", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Statistics Button");
     }},
    {"StatisticsMenuAtItsEnd", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Statistics Button");
         game.Wheel("StatisticsMenu/Panel/Viewport", -60.0f);
     }},
    {"Milestones", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         // The tap looks the button up in the dump of that moment, so the panel needs these frames
         // to show the state MidGame has just set.
         game.Frames(40);
         game.Tap("Panel Bakery/Running/Milestones Button");
     }},
    {"MilestonesAtTheirEnd", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         game.Frames(40);
         game.Tap("Panel Bakery/Running/Milestones Button");
         game.Wheel("Milestones/Panel/Viewport", -60.0f);
     }},
    {"StreetAtTheWineShopInScientific", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         UseNotation(game, Notation::Scientific);
         game.LookAtShop(2);
     }},
    {"StreetAtTheJewellerInEngineering", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         UseNotation(game, Notation::Engineering);
         game.LookAtShop(11);
     }},
    {"StreetPastTheLastUnitNameInScientific", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         // Must follow MidGame, which sets the money itself. A minus sign and an exponent of five
         // digits make the amount far wider than the 4.7e16 of the other screens.
         game.Game().Economy().Currency().SetValue(BigFloat(-9.876f, 12345));
         UseNotation(game, Notation::Scientific);
         game.LookAtShop(0);
     }},
    {"UpgradesMenuInEngineering", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         // The notation is set before the menu opens, so the menu is built with it from the start.
         UseNotation(game, Notation::Engineering);
         OpenMenu(game, clock, "Upgrades Button");
     }},
    {"ManagersMenuInScientific", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         UseNotation(game, Notation::Scientific);
         OpenMenu(game, clock, "Managers Button");
     }},
    {"ReputationMenuInScientific", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         UseNotation(game, Notation::Scientific);
         OpenMenu(game, clock, "Reputation Button");
     }},
    {"SaveNotice", false,
     [](LayoutGame& game, engine::FakeClock&, const std::string&) {
         game.Frames(10);
         // The three notice screens use different errors, and each error has a sentence of its
         // own, so the notice is laid out at different lengths.
         FailSaves(game, ENOSPC);
     }},
    {"SaveNoticeOverTheUpgrades", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         OpenMenu(game, clock, "Upgrades Button");
         // The menu is opened first, so the notice arrives over a screen that already stands and
         // must not hide its buttons.
         FailSaves(game, EACCES);
     }},
    {"SaveNoticeOverTheMilestones", false,
     [](LayoutGame& game, engine::FakeClock& clock, const std::string&) {
         MidGame(game.Game(), clock);
         game.Frames(40);
         game.Tap("Panel Bakery/Running/Milestones Button");
         FailSaves(game, EROFS);
     }},
};

// The parameter pairs a window shape with a pointer into kScreens.
class ScreenLayoutTest : public ::testing::TestWithParam<std::tuple<ScreenShape, const Screen*>> {};

TEST_P(ScreenLayoutTest, NothingRunsOutOfItsPlaceOrHidesWhatTakesTaps) {
    const auto& [shape, screen] = GetParam();
    engine::TemporaryFolder folder;
    // A tick is a ten-millionth of a second. 55 years of 365 days are 1,734,480,000 seconds, or
    // about 1.7 times 10 to the 16th ticks; the LL makes the product 64 bits wide, as it would
    // overflow an int. A fixed start keeps runs alike whatever the real date.
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    LayoutGame game(shape, folder.Path(), clock, screen->startScreen);
    screen->reach(game, clock, folder.Path());
    const engine::UIDump dump = game.Dump();
    // An empty dump has nothing in it to find fault with and would pass the check below without
    // proving anything.
    ASSERT_FALSE(dump.elements.empty());
    // The variable only has to exist; its value is not read. Each element is then printed as x, y,
    // width, height, path, text fit and text, which helps to trace a reported problem to its
    // place.
    if (std::getenv("RUE_LAYOUT_DUMP") != nullptr) {
        for (const auto& e : dump.elements) {
            std::printf("%6.0f %6.0f %5.0f %5.0f %s [%s] %s\n", e.rect.x, e.rect.y, e.rect.width,
                        e.rect.height, e.path.c_str(), engine::TextFitName(e.fit), e.text.c_str());
        }
    }
    // The problems are joined into one message, so a single run lists everything wrong with the
    // screen.
    std::string report;
    for (const std::string& problem : LayoutProblems(dump)) {
        report += "\n  " + problem;
    }
    EXPECT_TRUE(report.empty()) << screen->name << " at " << shape.Name() << ":" << report;
}

std::vector<const Screen*> AllScreens() {
    std::vector<const Screen*> screens;
    // The loop variable must be a reference: a copy would leave the list full of pointers to
    // something that ends with each turn.
    for (const Screen& screen : kScreens) {
        screens.push_back(&screen);
    }
    return screens;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(kShapes),
                                            ::testing::ValuesIn(AllScreens())),
                         [](const ::testing::TestParamInfo<ScreenLayoutTest::ParamType>& info) {
                             // Gives names such as StartScreen_540x960. The shape adds only its
                             // width and height, so two shapes of equal size with different insets
                             // would clash, and GoogleTest wants unique names.
                             return std::string(std::get<1>(info.param)->name) + "_" +
                                    std::get<0>(info.param).Name();
                         });

// A player back after hours away is greeted with what the managers earned.
class WelcomeBackLayoutTest : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(WelcomeBackLayoutTest, NothingRunsOutOfItsPlaceOrHidesWhatTakesTaps) {
    const ScreenShape& shape = GetParam();
    engine::TemporaryFolder folder;
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    {
        // The block ends the first launch: its destructor sends the quit message and releases the
        // folder before the clock moves and the second launch opens it.
        LayoutGame first(shape, folder.Path(), clock);
        MidGame(first.Game(), clock);
        first.Frames(5);
    }
    // 5 h 44 min 43 s, or 20,683 seconds. Both launches share this clock, so the second one sees
    // the whole gap as time away.
    clock.AdvanceSeconds(5.0 * 3600.0 + 44.0 * 60.0 + 43.0);
    LayoutGame game(shape, folder.Path(), clock);
    game.Frames(10);
    const engine::UIDump dump = game.Dump();
    // Checked first, because a street without the window could pass the layout check and hide that
    // the greeting never came.
    ASSERT_NE(dump.Find("Welcome Back Window/Panel"), nullptr) << "no welcome back screen";
    std::string report;
    for (const std::string& problem : LayoutProblems(dump)) {
        report += "\n  " + problem;
    }
    EXPECT_TRUE(report.empty()) << "welcome back at " << shape.Name() << ":" << report;

    // Once a video has loaded, Double it stands beside Collect.
    game.Frames(150);
    const engine::UIDump withVideo = game.Dump();
    ASSERT_NE(withVideo.Find("Welcome Back Window/Panel/Double It"), nullptr) << "no Double it";
    // Emptied so that problems of the first dump are not reported a second time.
    report.clear();
    for (const std::string& problem : LayoutProblems(withVideo)) {
        report += "\n  " + problem;
    }
    EXPECT_TRUE(report.empty()) << "welcome back with Double it at " << shape.Name() << ":"
                                << report;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, WelcomeBackLayoutTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return info.param.Name();
                         });

}  // namespace
}  // namespace rue::testing

namespace rue::testing {
namespace {

// The notice says what is wrong, as the player reads it on the screen.
TEST(SaveNoticeTest, SaysWhatKeepsTheGameFromSaving) {
    struct Case {
        int error;
        const char* text;
    };
    // The first three errors have wording of their own. The last one shows the general form, where
    // "Input/output error" is the usual system description of EIO.
    const Case cases[] = {
        {ENOSPC,
         "Your progress could not be saved: this device is full. Free some space. The game keeps "
         "trying."},
        {EACCES,
         "Your progress could not be saved: the game may not write to its save folder. The game "
         "keeps trying."},
        {EROFS,
         "Your progress could not be saved: its save folder is read-only. The game keeps "
         "trying."},
        {EIO, "Your progress could not be saved: Input/output error. The game keeps trying."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Every case gets its own folder and game, because the injected fault stays on once it has
        // begun.
        engine::TemporaryFolder folder;
        engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
        LayoutGame game(kShapes[0], folder.Path(), clock);
        game.Frames(10);
        // No notice may stand before the fault, or finding one afterwards would prove nothing.
        EXPECT_EQ(game.Dump().Find("Save Failure Banner/Text"), nullptr);
        FailSaves(game, c.error);
        // Kept in a variable because `notice` points into it.
        const engine::UIDump dump = game.Dump();
        const engine::DumpedElement* notice = dump.Find("Save Failure Banner/Text");
        ASSERT_NE(notice, nullptr) << "no notice after three failed saves";
        EXPECT_EQ(notice->text, c.text);
        EXPECT_TRUE(LayoutProblems(dump).empty());
    }
}

}  // namespace
}  // namespace rue::testing

namespace rue::testing {
namespace {

// A shop whose cycle lasts hours shows them in the time left.
class LongCycleTest : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(LongCycleTest, TheTimeLeftFitsItsPlace) {
    // A copy, so the shipped content stays as it is for other tests. It is declared before the
    // game, which must not outlive it.
    GameContent content = ShippedGameContent();
    content.Economy.Shops[11].InitialTimer = BigFloat(20693.0f);  // 5h 44m 53s
    engine::TemporaryFolder folder;
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    LayoutGame game(GetParam(), folder.Path(), clock, false, &content);
    MidGame(game.Game(), clock);
    game.LookAtShop(11);
    // The clock jumps 10 seconds without frames, then two frames let the label follow. From 20,693
    // seconds that leaves at most 20,683, or 5h 44m 43s.
    clock.AdvanceSeconds(10.0);
    game.Frames(2);
    const engine::UIDump dump = game.Dump();
    const engine::DumpedElement* left = dump.Find("Panel Jewelry Store/Running/Remaining Time");
    ASSERT_NE(left, nullptr);
    // The seconds are left out because they depend on how long the frames took; the minutes hold
    // until 53 seconds of the cycle have passed.
    EXPECT_EQ(left->text.substr(0, 6), "5h 44m");
    // Text drawn smaller to fit is accepted here, while the milestone sign further down must fit
    // at its full size.
    EXPECT_TRUE(left->fit == engine::TextFit::Fits || left->fit == engine::TextFit::Shrunk)
        << engine::TextFitName(left->fit);
    std::string report;
    for (const std::string& problem : LayoutProblems(dump)) {
        report += "\n  " + problem;
    }
    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, LongCycleTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return info.param.Name();
                         });

// A purchase that reaches a milestone raises a sign over the shop's panel:
// it is seen whole, with nothing drawn over its words.
class MilestoneSignTest : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(MilestoneSignTest, IsSeenWholeOverItsPanel) {
    engine::TemporaryFolder folder;
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    LayoutGame game(GetParam(), folder.Path(), clock);
    // One unit short of the milestone at 25, so a single purchase reaches it.
    game.Game().Shop(GeneratorType::Bakery).Init(24, false, false, clock.NowTicks());
    game.Game().Economy().Currency().SetValue(BigFloat(1.0f, 6));
    game.Frames(45);
    game.Tap("Panel Bakery/Running/Buy Button");
    // Separates a purchase that did not go through from a sign that did not appear.
    ASSERT_EQ(game.Game().Shop(GeneratorType::Bakery).Owned(), 25);
    const engine::UIDump dump = game.Dump();
    const engine::DumpedElement* sign = dump.Find("Milestone Indicator/Body/Badge/Caption");
    ASSERT_NE(sign, nullptr) << "no sign after reaching the 25th unit";
    EXPECT_TRUE(sign->drawn);
    EXPECT_EQ(sign->fit, engine::TextFit::Fits);
    const engine::Rect window{0, 0, static_cast<float>(dump.width),
                              static_cast<float>(dump.height)};
    // The intersection equals the text's rectangle only when it lies wholly inside. A text 60 wide
    // starting at 500 in a window 540 wide is cut to 40 and fails.
    EXPECT_EQ(engine::Rect::Intersect(sign->textRect, window), sign->textRect)
        << "the sign's words run off the screen";
    // The dump lists the topmost element first, so whatever comes before the sign is drawn over
    // it. `sign` points into this same list, which is why comparing addresses finds the place to
    // stop.
    for (const engine::DumpedElement& over : dump.elements) {
        if (&over == sign) {
            break;  // the rest is drawn under it
        }
        const engine::Rect overlap = engine::Rect::Intersect(over.shown, sign->textRect);
        // Elements that are not drawn do not count, and an overlap thinner than 2 in either
        // direction is let through: 30 by 1.5 passes, 30 by 2 does not.
        EXPECT_TRUE(!over.drawn || overlap.width < 2.0f || overlap.height < 2.0f)
            << over.path << " is drawn over the sign's words";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, MilestoneSignTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& info) {
                             return info.param.Name();
                         });

}  // namespace
}  // namespace rue::testing

namespace rue::testing {
namespace {

// The texts of a dump that name a unit: amounts in the Names notation.
std::vector<std::string> UnitNamedTexts(const engine::UIDump& dump) {
    std::vector<std::string> texts;
    for (const auto& e : dump.elements) {
        // "illion" catches million, billion, quadrillion and the like in one search; "thousand"
        // lacks that ending and needs its own.
        if (e.text.find("thousand") != std::string::npos ||
            e.text.find("illion") != std::string::npos) {
            // The path goes in too, so a failed comparison shows where the leftover name stands.
            texts.push_back(e.path + ": " + e.text);
        }
    }
    return texts;
}

std::string TextAt(LayoutGame& game, std::string_view pathEnd) {
    const engine::UIDump dump = game.Dump();
    const auto* element = dump.Find(pathEnd);
    // A missing element gives a text naming the path, so the comparison fails with the reason in
    // its message.
    return element != nullptr ? element->text : "(no " + std::string(pathEnd) + ")";
}

// A tap on the settings' Notation rewrites every amount of the street and the
// menus at once, the money standing still, and the next launch starts in it.
TEST(NotationOnScreenTest, EveryAmountFollowsTheSettingsAndTheNextLaunch) {
    engine::TemporaryFolder folder;
    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 55 * 365LL * 86400 * 10'000'000};
    const char* const menus[] = {"Upgrades Button", "Managers Button", "Reputation Button"};
    {
        LayoutGame game(kShapes[0], folder.Path(), clock);
        MidGame(game.Game(), clock);
        game.Frames(10);
        // Proves that the search finds unit names while they are in use; without this the empty
        // results below would say nothing.
        EXPECT_FALSE(UnitNamedTexts(game.Dump()).empty()) << "the street shows unit names";
        game.Tap("Menu Button");
        game.Tap("Settings Button");
        EXPECT_EQ(TextAt(game, "SettingsMenu/Panel/Notation/Caption"), "Notation: Names");
        game.Tap("SettingsMenu/Panel/Notation");
        EXPECT_EQ(TextAt(game, "SettingsMenu/Panel/Notation/Caption"), "Notation: Scientific");
        game.Tap("SettingsMenu/Panel/CloseButton");
        // The managers have been earning since MidGame, so the amount is set again just before its
        // exact text is compared.
        game.Game().Economy().Currency().SetValue(BigFloat(4.7f, 16));
        game.Frames(2);
        EXPECT_EQ(TextAt(game, "Money/Money Amount"), "4.700e16");
        // Compared with an empty list instead of asking for emptiness, so a failure prints the
        // texts that remained.
        EXPECT_EQ(UnitNamedTexts(game.Dump()), std::vector<std::string>{});
        for (const char* menu : menus) {
            SCOPED_TRACE(menu);
            game.Tap("Menu Button");
            game.Tap(menu);
            EXPECT_EQ(UnitNamedTexts(game.Dump()), std::vector<std::string>{});
            // The short ending fits whichever of the three menus is open.
            game.Tap("Panel/CloseButton");
        }
        // Engineering, one tap further.
        game.Tap("Menu Button");
        game.Tap("Settings Button");
        game.Tap("SettingsMenu/Panel/Notation");
        game.Tap("SettingsMenu/Panel/CloseButton");
        // Engineering keeps the exponent a multiple of three: 4.7e16 becomes 47.00e15, again with
        // four digits.
        EXPECT_EQ(TextAt(game, "Money/Money Amount"), "47.00e15");
    }
    // Opened once the first game has been destroyed, on the same folder, so the notation can only
    // come from what was stored there.
    LayoutGame again(kShapes[0], folder.Path(), clock);
    again.Frames(10);
    const std::string money = TextAt(again, "Money/Money Amount");
    // Earnings may have changed the amount between the launches, so only the exponent is checked.
    // Scientific would show this money with e16, so e15 tells the two notations apart.
    EXPECT_NE(money.find("e15"), std::string::npos) << money;
    EXPECT_EQ(UnitNamedTexts(again.Dump()), std::vector<std::string>{})
        << "the welcome back and the street start in Engineering";
}

}  // namespace
}  // namespace rue::testing
