/*
 * Checks the state kept between raw input calls and the listeners told of them: fingers in
 * reusable slots, a button that reports changes in its held state, and a pointer made of a
 * position and a press. Touch and InputAction notify nobody until enabled. The tests call them
 * directly and record the notifications in order, without a scene or window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Input/InputAction.h"
#include "engine/Input/Pointer.h"
#include "engine/Input/Touch.h"

namespace rue::engine {
namespace {

TEST(TouchTest, FingersKeepTheirSlotAndNotifyOnlyWhileEnabled) {
    Touch touch;
    std::vector<std::string> seen;
    touch.onFingerDown.AddListener(
        [&](Finger& f) { seen.push_back("down " + std::to_string(f.Index())); });
    touch.onFingerUp.AddListener(
        [&](Finger& f) { seen.push_back("up " + std::to_string(f.Index())); });

    touch.TouchDown(101, {10, 20});  // disabled: tracked, not told
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(touch.ActiveFingers().size(), 1u);
    touch.TouchUp(101, {10, 20});

    touch.Enable();
    // Enabling is counted: two calls less one Disable leave one, where a plain flag would already
    // be off.
    touch.Enable();
    touch.Disable();  // one user still wants it
    EXPECT_TRUE(touch.Enabled());
    touch.TouchDown(7, {100, 200});
    touch.TouchDown(8, {300, 400});
    // Held across the lift and the next touch, so the Finger object must stay at its address while
    // its slot is free.
    Finger* first = touch.ActiveFingers()[0];
    touch.TouchMove(7, {110, 190});
    EXPECT_EQ(first->ScreenPosition(), Vector2(110, 190));
    touch.TouchUp(7, {120, 180});
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(first->ScreenPosition(), Vector2(120, 180)) << "the last position stays";
    touch.TouchDown(9, {5, 5});  // takes the free slot 0 again: the same finger object
    EXPECT_EQ(touch.ActiveFingers()[0], first);
    touch.TouchUp(55, {0, 0});  // unknown touch: ignored
    // Two fingers are still down, touch 9 in slot 0 and touch 8 in slot 1, and each gets its up
    // notification, in slot order.
    touch.CancelAll();
    EXPECT_TRUE(touch.ActiveFingers().empty());
    EXPECT_EQ(seen,
              (std::vector<std::string>{"down 0", "down 1", "up 0", "down 0", "up 0", "up 1"}));
    EXPECT_TRUE(touch.HasTouchScreen());
}

TEST(InputActionTest, ButtonReportsPressAndReleaseOnlyWhileEnabled) {
    InputAction press("Press", InputAction::Kind::Button);
    std::vector<std::string> seen;
    press.performed.AddListener([&](const InputCallbackContext& c) {
        seen.push_back(std::string("performed ") + (c.pressed ? "down" : "up"));
    });
    press.canceled.AddListener([&](const InputCallbackContext&) { seen.push_back("canceled"); });

    press.SetPressed(true);
    press.SetPressed(false);
    EXPECT_TRUE(seen.empty()) << "disabled";
    press.Enable();
    press.SetPressed(true);
    press.SetPressed(true);  // still held: nothing new
    press.SetPressed(false);
    press.SetPressed(true);
    press.Disable();  // a held button is released for its listeners
    EXPECT_FALSE(press.IsPressed());
    // A release arrives as canceled, so "performed up" never appears. The second canceled comes
    // from Disable, not from a SetPressed call.
    EXPECT_EQ(seen, (std::vector<std::string>{"performed down", "canceled", "performed down",
                                              "canceled"}));
}

TEST(PointerTest, PositionIsReadableAndTheButtonMovesItFirst) {
    Pointer pointer;
    pointer.Press().Enable();
    pointer.Position().Enable();
    // Starts away from both points used below, so a listener that is never called cannot pass by
    // chance.
    Vector2 atPress{-1.0f};
    // Reading inside the listener shows the position stored at the moment of the press: 60, 70
    // from Button, not 40, 50 left by Move.
    pointer.Press().performed.AddListener(
        [&](const InputCallbackContext&) { atPress = pointer.Position().ReadVector2(); });
    pointer.Move({40, 50});
    EXPECT_EQ(pointer.Position().ReadVector2(), Vector2(40, 50));
    pointer.Button(true, {60, 70});
    EXPECT_EQ(atPress, Vector2(60, 70)) << "the press sees where it happened";
    EXPECT_TRUE(pointer.Press().IsPressed());
    pointer.Button(false, {80, 90});
    EXPECT_FALSE(pointer.Press().IsPressed());
}

}  // namespace
}  // namespace rue::engine
