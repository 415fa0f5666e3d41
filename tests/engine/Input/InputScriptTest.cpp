/*
 * Follows a text script of timed input from its parsing to its effect on a scene. InputScript
 * turns lines into steps, InputTimeline turns steps into presses, moves and releases as time
 * advances, and ScriptPlayer passes them to a running scene. Parsing fails with an empty result
 * and a message naming the file and line. Timeline and player take the script by move and are then
 * called once a frame with rising time. The last test checks the keyboard by itself.
 */
#include "engine/Input/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/Keyboard.h"
#include "engine/Input/ScriptPlayer.h"
#include "engine/Render/DebugOverlay.h"
#include "engine/UI/PointerHandlers.h"
#include "tests/engine/UI/UITestScene.h"

namespace rue::engine {
namespace {

TEST(InputScriptTest, ReadsEveryKindOfStepWithCommentsAndBlankLines) {
    std::string error;
    const auto script = InputScript::Parse(
        "# the bakery, then the street\n"
        "\n"
        "at 0.5 tap 0.5 0.62   # its bar\n"
        "at 1 drag 0.8 0.5 0.2 0.25 0.4\n"
        "at 2.0 wheel 0.5 0.5 -3\n"
        "at 3 key esc\n"
        "\tat 4   quit\r\n",
        "walk.txt", error);
    ASSERT_TRUE(script) << error;
    const auto& steps = script->Steps();
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[0].kind, InputStep::Kind::Tap);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_DOUBLE_EQ(steps[0].at, 0.5);
    EXPECT_EQ(steps[0].from, Vector2(0.5f, 0.62f));
    EXPECT_EQ(steps[1].kind, InputStep::Kind::Drag);
    EXPECT_EQ(steps[1].to, Vector2(0.2f, 0.25f));
    EXPECT_DOUBLE_EQ(steps[1].duration, 0.4);
    EXPECT_EQ(steps[2].kind, InputStep::Kind::Wheel);
    EXPECT_FLOAT_EQ(steps[2].notches, -3.0f);
    EXPECT_EQ(steps[3].kind, InputStep::Kind::Key);
    // The script's lower-case esc means the same key as Escape.
    EXPECT_EQ(steps[3].key, Key::Escape);
    EXPECT_EQ(steps[4].kind, InputStep::Kind::Quit);
    EXPECT_EQ(steps[4].line, 7);
}

TEST(InputScriptTest, ABadLineIsNamedWithItsFileLineAndWhy) {
    struct Case {
        const char* script;
        const char* error;
    };
    // Whole messages are compared, so rewording an error means changing it here too. The nan case
    // matters because nan compares false with both bounds, so a test for values below 0 or above 1
    // would let it pass. The last three cases judge a step against an earlier one: a drag from 1 s
    // lasting 0.5 s holds the pointer until 1.5 s, so a tap at 1.2 s is refused.
    const Case cases[] = {
        {"tap 0.5 0.5", "s.txt:1: a step begins with 'at T', got 'tap'"},
        {"at 1", "s.txt:1: a step is 'at T WHAT ...' (tap, drag, wheel, key or quit)"},
        {"at -1 tap 0 0", "s.txt:1: the time must be seconds from 0, got '-1'"},
        {"at soon tap 0 0", "s.txt:1: the time must be seconds from 0, got 'soon'"},
        {"\nat 1 tap 0.5", "s.txt:2: tap takes X Y, got 1 values"},
        {"at 1 tap 0.5 1.5",
         "s.txt:1: tap X Y: coordinates are fractions of the window from 0 to 1, got '1.5'"},
        {"at 1 tap 0.5 nan",
         "s.txt:1: tap X Y: coordinates are fractions of the window from 0 to 1, got 'nan'"},
        {"at 1 drag 0 0 1 1", "s.txt:1: drag takes X1 Y1 X2 Y2 D, got 4 values"},
        {"at 1 drag 0 0 1 1 0", "s.txt:1: drag's duration D must be seconds above 0, got '0'"},
        {"at 1 wheel 0.5 0.5 0",
         "s.txt:1: wheel's DY must be notches from -100 to 100, not 0, got '0'"},
        {"at 1 key Hyper",
         "s.txt:1: no key is called 'Hyper' (Escape, Back, Return, Space, Tab, Backspace, Left, "
         "Right, Up, Down, F1-F12)"},
        {"at 1 key",
         "s.txt:1: key takes one NAME (Escape, Back, Return, Space, F3...), got 0 values"},
        {"at 1 quit now", "s.txt:1: quit takes no values, got 1"},
        {"at 1 jump 0 0", "s.txt:1: unknown step 'jump' (tap, drag, wheel, key or quit)"},
        {"at 2 tap 0 0\nat 1 tap 0 0",
         "s.txt:2: steps come in time order: 1 s is before the 2 s of line 1"},
        {"at 1 drag 0 0 1 1 0.5\nat 1.2 tap 0 0",
         "s.txt:2: the drag of line 1 is held until 1.5 s"},
        {"at 1 quit\n# done\nat 2 key F3", "s.txt:3: nothing can follow the quit of line 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.script, "s.txt", error));
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // An unreadable file has no line to blame, so the message carries the path alone.
    EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", error));
    EXPECT_EQ(error, "/nonexistent/script.txt: cannot be read");
}

// What the hand does in each frame of 0.1 s, one line a frame.
std::vector<std::string> Play(const char* text, int frames) {
    std::string error;
    auto script = InputScript::Parse(text, "s.txt", error);
    EXPECT_TRUE(script) << error;
    InputTimeline timeline(std::move(*script));
    std::vector<std::string> lines;
    for (int frame = 1; frame <= frames; ++frame) {
        std::vector<ScriptedInput> due;
        // Time is worked out from the frame number, not summed, so rounding errors do not build up
        // over the run.
        timeline.Advance(frame * 0.1, due);
        std::string line;
        for (const ScriptedInput& input : due) {
            // Indexed by the kind's number, so the order must match ScriptedInput::Kind. The
            // switch reads just the first three names from here, as wheel, key and quit have cases
            // of their own.
            static const char* const names[] = {"press", "move", "release", "wheel", "key", "quit"};
            char text[96];
            switch (input.kind) {
                case ScriptedInput::Kind::Key:
                    std::snprintf(text, sizeof text, "key %s",
                                  std::string(KeyName(input.key)).c_str());
                    break;
                case ScriptedInput::Kind::Quit:
                    std::snprintf(text, sizeof text, "quit");
                    break;
                case ScriptedInput::Kind::Wheel:
                    // The plus flag prints the sign of the notches either way, so 2 would read +2.
                    std::snprintf(text, sizeof text, "wheel %.2f %.2f %+.0f", input.point.x,
                                  input.point.y, input.notches);
                    break;
                default:
                    std::snprintf(text, sizeof text, "%s %.2f %.2f",
                                  names[static_cast<int>(input.kind)], input.point.x,
                                  input.point.y);
            }
            // The comma goes between inputs only, so a frame with nothing due stays an empty
            // string.
            line += (line.empty() ? "" : ", ") + std::string(text);
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(InputScriptTest, TheTimelineHoldsATapAFrameAndMovesADragEveryFrameInOrder) {
    const auto frames = Play(
        "at 0.1 tap 0.5 0.5\n"
        "at 0.1 tap 0.2 0.2\n"  // waits for the first to be let go
        "at 0.3 drag 0 1 1 0 0.4\n"
        "at 0.7 wheel 0.5 0.25 -2\n"
        "at 0.8 key F3\n"
        "at 0.8 quit\n"
        "",
        10);
    const std::vector<std::string> expected{
        "move 0.50 0.50, press 0.50 0.50",
        "release 0.50 0.50, move 0.20 0.20, press 0.20 0.20",
        "release 0.20 0.20, move 0.00 1.00, press 0.00 1.00",
        "move 0.25 0.75",
        "move 0.50 0.50",
        "move 0.75 0.25",
        "move 1.00 0.00, release 1.00 0.00, move 0.50 0.25, wheel 0.50 0.25 -2",
        "key F3, quit",
        "",
        "",
    };
    // Both taps are due at 0.1 s, but the second presses in frame 2, after the first is released.
    // The drag presses in frame 3 and lasts 0.4 s, so each later frame covers a quarter of the
    // way: x is 0.25, 0.50, 0.75 and 1.00 in frames 4 to 7. Its release in frame 7 comes before
    // the wheel due at the same time. Frames 9 and 10 show that nothing follows the quit.
    EXPECT_EQ(frames, expected);
}

TEST(InputScriptTest, ALongFrameDelaysStepsButPlaysEveryOneInOrder) {
    std::string error;
    auto script = InputScript::Parse("at 0.1 tap 0.1 0.1\nat 0.2 tap 0.9 0.9\nat 0.3 key Back\n",
                                     "s.txt", error);
    ASSERT_TRUE(script) << error;
    InputTimeline timeline(std::move(*script));
    std::vector<ScriptedInput> due;
    timeline.Advance(5.0, due);  // one frame past all of them: the first tap only
    // The start of a tap is two inputs, a move to the point and then the press.
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[1].kind, ScriptedInput::Kind::Press);
    EXPECT_FALSE(timeline.Finished());
    // The list is reused, so it is emptied to make the next count cover one call.
    due.clear();
    timeline.Advance(5.1, due);  // let go, then the second tap
    ASSERT_EQ(due.size(), 3u);
    EXPECT_EQ(due[0].kind, ScriptedInput::Kind::Release);
    EXPECT_EQ(due[2].point, Vector2(0.9f, 0.9f));
    due.clear();
    timeline.Advance(5.2, due);
    // The second tap's release, then the key, which needs no later frame to let go, so the
    // timeline is finished at once.
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[1].kind, ScriptedInput::Kind::Key);
    EXPECT_TRUE(timeline.Finished());
}

// Records what the pointer does to it, and the application's quit.
class Pad final : public Component, public DragHandler, public ScrollHandler {
public:
    void OnBeginDrag(const PointerEvent& e) override { Note("begin", e.position); }
    // Counted, not noted, so the record does not depend on how many moves a drag is split into.
    void OnDrag(const PointerEvent&) override { ++drags; }
    void OnEndDrag(const PointerEvent& e) override { Note("end", e.position); }
    void OnScroll(const PointerEvent& e) override {
        Note("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y)), e.position);
    }
    void OnApplicationQuit() override { seen.push_back("quit"); }

    void Note(const std::string& what, const Vector2& at) {
        // The casts drop fractions, so a height of 366.67 is recorded as 366.
        seen.push_back(what + " " + std::to_string(static_cast<int>(at.x)) + "," +
                       std::to_string(static_cast<int>(at.y)));
    }
    std::vector<std::string> seen;
    int drags = 0;
};

// A button that writes its clicks into the pad's record.
class Tapped final : public Component, public PointerClickHandler {
public:
    explicit Tapped(Pad& pad) : _pad(pad) {}
    void OnPointerClick(const PointerEvent& e) override { _pad.Note("click", e.position); }

private:
    // Not owned: the pad must outlive this component for as long as clicks can arrive.
    Pad& _pad;
};

TEST(ScriptPlayerTest, AScriptReachesTheSceneAsTheWindowsEventsWouldAtTheScreensSize) {
    testing::UITestScene ui;
    ui.scene.Service<Screen>().SetSize(500, 1000);  // canvas units are 500/1080 px
    GameObject& area = ui.AddBox("pad", {0, 0, 1080, 1920});
    Pad& pad = area.AddComponent<Pad>();
    ui.AddBox("button", {0, 1500, 1080, 420}, &area).AddComponent<Tapped>(pad);
    std::vector<std::string> keys;
    ui.scene.Service<Keyboard>().onKeyDown.AddListener(
        [&](Key key) { keys.push_back(std::string(KeyName(key))); });
    // Switched off first, so that finding it on at the end can only be the key's doing.
    ui.scene.Service<DebugOverlay>().enabled = false;
    std::string error;
    auto script = InputScript::Parse(
        "at 0.1 tap 0.2 0.1\n"
        "at 0.2 drag 0.5 0.5 0.5 0.9 0.3\n"
        "at 0.6 wheel 0.1 0.9 2\n"
        "at 0.7 key F3\n"
        "at 0.7 key Escape\n"
        "at 0.8 quit\n",
        "s.txt", error);
    ASSERT_TRUE(script) << error;
    ScriptPlayer player(std::move(*script));
    int frames = 0;
    // Twenty is a ceiling in case the quit never comes. The order matters: time moves on, the
    // player delivers what is due, then the scene runs its frame with that input. When Frame
    // returns false the loop ends before RunFrame, so the frame with the quit is not counted.
    while (frames < 20) {
        ui.scene.AdvanceTime(0.1f);
        if (!player.Frame(ui.scene)) {
            break;
        }
        ui.scene.RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 7) << "the quit in the eighth frame ends the run";
    EXPECT_TRUE(player.Quit());
    // Window y runs down from the top, the scene's up from the bottom; a
    // drag begins once it has moved past the threshold, a frame in.
    const std::vector<std::string> expected{"click 100,900", "begin 250,366", "end 250,100",
                                            "scroll 2 50,100", "quit"};
    // The tap at 0.2, 0.1 of a 500 by 1000 window is 100 px across and 100 px down, which is 900
    // up. The drag goes from 500 up to 100 up in three frames, so after one it is at 500 - 133.33,
    // recorded as 366.
    EXPECT_EQ(pad.seen, expected);
    // The press comes in the second frame and 0.3 s of movement fills the next three.
    EXPECT_GE(pad.drags, 3);
    // Both keys are due at 0.7 s and must arrive in the order the script gives them.
    EXPECT_EQ(keys, (std::vector<std::string>{"F3", "Escape"}));
    EXPECT_TRUE(ui.scene.Service<DebugOverlay>().enabled) << "F3 switches the overlay";
}

TEST(KeyboardTest, KeysAreNamedBothWaysAndAHeldKeyIsNotPressedAgain) {
    // Covers each value below KeyCount, so a new key whose name does not read back fails here.
    for (int i = 0; i < KeyCount; ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
    // Names are read in either case and some keys have a second one, such as enter for Return. An
    // unknown name gives nullopt, not some default key.
    EXPECT_EQ(KeyFromName("ESC"), Key::Escape);
    EXPECT_EQ(KeyFromName("enter"), Key::Return);
    EXPECT_EQ(KeyFromName("f13"), std::nullopt);
    Keyboard keyboard;
    int downs = 0;
    keyboard.onKeyDown.AddListener([&](Key) { ++downs; });
    keyboard.KeyDown(Key::Back);
    keyboard.KeyDown(Key::Back);  // the system's repeat
    EXPECT_TRUE(keyboard.IsDown(Key::Back));
    // One release ends the hold after two KeyDown calls, so being down is a state and not a count.
    keyboard.KeyUp(Key::Back);
    EXPECT_FALSE(keyboard.IsDown(Key::Back));
    EXPECT_EQ(downs, 1);
}

}  // namespace
}  // namespace rue::engine
