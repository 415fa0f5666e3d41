/*
 * Drives the street through scripted taps, drags and keys and checks which windows remain on
 * screen. A test lets the street run briefly, reads from the interface dump where to tap, plays a
 * short script and then looks at the scene. The points have to be read while their window is open,
 * so scripts are put together step by step. The last test also follows the camera as it returns
 * from the far end of the street.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "game/DataAssets/Currency.h"
#include "game/Scenes/GameScene.h"
#include "game/UI/WelcomeBack.h"
#include "tests/game/Scenes/ScriptedStreet.h"

namespace rue {
namespace {

using testing::ScriptedStreet;

// An object that is missing counts as not shown, just like one that is inactive or has an inactive
// parent. A check that something is hidden therefore means more after a check that it was shown.
bool Shown(const ScriptedStreet& street, const char* name) {
    const engine::GameObject* object = street.game.Scene().Find(name);
    return object != nullptr && object->ActiveInHierarchy();
}

float CameraX(const ScriptedStreet& street) {
    return engine::Camera::Main(street.game.Scene())->GetTransform().Position().x;
}

// A point just inside the main menu's panel, in its lower-left corner,
// where no button is.
std::string InsideCorner(const ScriptedStreet& street) {
    const engine::UIDump dump = street.Dump();
    const engine::DumpedElement* panel = dump.Find("Main Menu/Panel");
    if (panel == nullptr) {
        // ASSERT macros return void and cannot be used in a function that returns a string, so the
        // failure is recorded and a harmless point returned.
        ADD_FAILURE() << "no main menu";
        return "0 0";
    }
    const engine::Rect r = panel->shown;
    // Scripts take points as fractions of the screen, with y growing downwards. A panel at x 54, y
    // 96 and 768 high on a 540 by 960 screen gives (66 / 540, 852 / 960), or about 0.1222 0.8875.
    return std::to_string((r.x + 12.0f) / static_cast<float>(dump.width)) + " " +
           std::to_string((r.y + r.height - 12.0f) / static_cast<float>(dump.height));
}

TEST(MenuClosingTest, TheBackKeysAndATapOutsideCloseTheMenuOnTopAndATapInsideDoesNot) {
    struct Case {
        const char* how;
        // A function rather than a ready string, because the points inside the panel can be found
        // only once the menu is open.
        std::string (*action)(ScriptedStreet&);
        bool closes;
    };
    const std::vector<Case> cases{
        {"Escape", [](ScriptedStreet&) { return std::string("key Escape"); }, true},
        {"Back", [](ScriptedStreet&) { return std::string("key Back"); }, true},
        // Above the window, on the dimmed backdrop.
        {"tap outside", [](ScriptedStreet&) { return std::string("tap 0.5 0.08"); }, true},
        {"tap on the title",
         [](ScriptedStreet& s) { return "tap " + s.PointOf("Main Menu/Panel/Title"); }, false},
        {"tap in the panel's corner", [](ScriptedStreet& s) { return "tap " + InsideCorner(s); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // A new street for each case, so that a menu left open by one cannot affect the next.
        ScriptedStreet street(540, 960);
        street.Run(0.5);
        street.Play("at 0.1 tap " + street.PointOf("Menu Button"), 0.3);
        ASSERT_TRUE(Shown(street, "Main Menu"));
        // Script times count from the call to Play: the action comes at 0.1 s and the remaining
        // 0.2 s let the menu react.
        street.Play("at 0.1 " + c.action(street), 0.3);
        EXPECT_EQ(Shown(street, "Main Menu"), !c.closes);
    }
}

TEST(MenuClosingTest, TheBackKeyClosesOneMenuAtATimeFromTheTop) {
    ScriptedStreet street(540, 960);
    street.Run(0.5);
    street.Play("at 0.1 tap " + street.PointOf("Menu Button"), 0.3);
    // The welcome-back summary comes over the main menu.
    street.game.Objects().Welcome->Show(3600LL * engine::Clock::TicksPerSecond);
    street.Run(0.2);
    ASSERT_TRUE(Shown(street, "Welcome Back Window"));
    street.Play("at 0.1 key Escape", 0.3);
    EXPECT_FALSE(Shown(street, "Welcome Back Window"));
    EXPECT_TRUE(Shown(street, "Main Menu"));
    street.Play("at 0.1 key Back", 0.3);
    EXPECT_FALSE(Shown(street, "Main Menu"));
    // The menu button must still be there after a key press that finds no menu open.
    street.Play("at 0.1 key Escape", 0.3);  // nothing left to close
    EXPECT_TRUE(Shown(street, "Menu Button"));
}

TEST(MenuClosingTest, ClosingTheMilestonesListAnyWayBringsTheBottomButtonsBack) {
    for (const char* how : {"key Back", "tap 0.5 0.02"}) {
        SCOPED_TRACE(how);
        ScriptedStreet street(540, 960);
        street.Run(0.5);
        street.Play("at 0.1 tap " + street.PointOf("Panel Bakery/Running/Milestones Button"), 0.3);
        ASSERT_TRUE(Shown(street, "Milestones"));
        // Shows that the list really hides the bottom buttons; otherwise their presence after
        // closing would prove nothing.
        EXPECT_FALSE(Shown(street, "Buy Option"));
        street.Play(std::string("at 0.1 ") + how, 0.3);
        EXPECT_FALSE(Shown(street, "Milestones"));
        EXPECT_FALSE(Shown(street, "Menu Background"));
        EXPECT_TRUE(Shown(street, "Buy Option"));
        EXPECT_TRUE(Shown(street, "Menu Button"));
    }
}

TEST(MenuClosingTest, StartOverGlidesTheCameraBackToTheBakery) {
    ScriptedStreet street(540, 960);
    street.Run(0.5);
    // Far down the street, by dragging it along.
    std::string walk;
    for (int i = 0; i < 8; ++i) {
        // The eight drags start at 0.1, 0.6 and so on up to 3.6 s, each on its own line, and go
        // from right to left to move the view down the street. Playing for 6 s leaves time after
        // the last one.
        walk += "at " + std::to_string(0.1 + 0.5 * i) + " drag 0.95 0.75 0.05 0.75 0.3\n";
    }
    street.Play(walk, 6.0);
    const float far = CameraX(street);
    ASSERT_GT(far, 50.0f);
    // Enough earned for reputation, and Start Over.
    street.game.Economy().Currency().SetCurrentRun(BigFloat(1.0f, 30));
    street.Play("at 0.1 tap " + street.PointOf("Menu Button"), 0.3);
    street.Play("at 0.1 tap " + street.PointOf("Main Menu/Panel/Reputation Button"), 0.3);
    // The tap falls at 0.1 s and the play ends at 0.2 s, so the camera is read in mid-glide. A
    // much longer play would let it arrive and fail the check that it is still on its way.
    street.Play("at 0.1 tap " + street.PointOf("ReputationMenu/Panel/ClaimButton"), 0.2);
    const float moving = CameraX(street);
    EXPECT_LT(moving, far) << "the camera stayed at the far end";
    EXPECT_GT(moving, 1.0f) << "it jumped instead of gliding";
    street.Run(3.0);
    EXPECT_NEAR(CameraX(street), 0.0f, 0.05f);
}

}  // namespace
}  // namespace rue
