/*
 * Tests the panel that tells returning players how long they were away and what they earned. The
 * duration texts are checked directly from tick counts. For the earnings, a small scene holds a
 * component that adds money every frame, and the panel must stay hidden for two frames while the
 * gain is measured. Build() has to run before a test uses the panel, because the component
 * pointers are null until then.
 */
#include "game/UI/WelcomeBack.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Label.h"
#include "game/DataAssets/Currency.h"

namespace rue {
namespace {

constexpr std::int64_t Second = engine::Clock::TicksPerSecond;

// Hours and days appear only when they are needed, but once a unit is shown, all smaller ones
// follow even at zero. So 3725 s is 1 h, 2 min and 5 s, and 3600 s reads "1h 0m 0s". Parts of a
// second are dropped, not rounded, and days are the largest unit, so 400 of them stay days.
TEST(WelcomeBackTest, DurationTexts) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    const Case cases[] = {
        {0, "0m 0s"},
        {90 * Second, "1m 30s"},
        {3725 * Second, "1h 2m 5s"},
        {3600 * Second, "1h 0m 0s"},
        {(86'400 + 7) * Second, "1d 0h 0m 7s"},
        {400LL * 86'400 * Second, "400d 0h 0m 0s"},
        {3599 * Second + 9'000'000, "59m 59s"},
        {5 * 60 * Second + 1, "5m 0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WelcomeBack::DurationText(c.ticks), c.text);
    }
    EXPECT_EQ(WelcomeBack::DurationSentence(90 * Second),
              "You've been away for\n<b><color=#ff6800>1m 30s</color></b>.");
}

// Adds money every frame, as shops catching up on their production do.
class Earner : public engine::Component {
public:
    Earner(Currency& currency, BigFloat perFrame) : _currency(currency), _perFrame(perFrame) {}
    void Update() override { _currency.SetValue(_currency.Value() + _perFrame); }

private:
    Currency& _currency;
    BigFloat _perFrame;
};

class WelcomeBackPanelTest : public ::testing::Test {
protected:
    void Build(BigFloat perFrame) {
        engine::Scene::BuildScope scope(scene);
        scene.CreateGameObject("shops").AddComponent<Earner>(currency, perFrame);
        engine::GameObject& panel = scene.CreateGameObject("panel");
        duration = &scene.CreateGameObject("duration", &panel.GetTransform())
                        .AddComponent<engine::Label>();
        amount =
            &scene.CreateGameObject("amount", &panel.GetTransform()).AddComponent<engine::Label>();
        panel.SetActive(false);
        container = &panel;
        // WelcomeBack sits on an object of its own, not inside the panel, so hiding the panel does
        // not deactivate the component that has to show it later.
        welcome = &scene.CreateGameObject("welcome").AddComponent<WelcomeBack>(duration, amount,
                                                                               container, currency);
        welcome->OnDisplay().AddListener([this] { ++displays; });
    }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 3, &log};
    Currency currency;
    engine::Label* duration = nullptr;
    engine::Label* amount = nullptr;
    engine::GameObject* container = nullptr;
    WelcomeBack* welcome = nullptr;
    int displays = 0;
};

// The balance starts at 1 million and grows by 2.5 million a frame. After two steps the panel must
// show 5 million, the gain alone without the starting balance. The duration text is ready as soon
// as Show() returns, while the panel itself waits for the second step.
TEST_F(WelcomeBackPanelTest, MeasuresTheMoneyEarnedOverTwoFramesThenShows) {
    currency.SetValue(BigFloat(1.0f, 6));
    Build(BigFloat(2.5f, 6));
    EXPECT_FALSE(welcome->IsMeasuring());
    welcome->Show(3725 * Second);
    EXPECT_EQ(duration->Text(), "You've been away for\n<b><color=#ff6800>1h 2m 5s</color></b>.");
    EXPECT_TRUE(welcome->IsMeasuring());
    scene.Step(0.02f);
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_TRUE(welcome->IsMeasuring());
    EXPECT_EQ(displays, 0);
    scene.Step(0.02f);
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_FALSE(welcome->IsMeasuring());
    EXPECT_EQ(amount->Text(), "5.000 million") << "two frames of earnings, in the decimal form";
    EXPECT_EQ(displays, 1);
    // The earner keeps adding money in this third frame, so an amount still being measured would
    // change here.
    scene.Step(0.02f);
    EXPECT_EQ(amount->Text(), "5.000 million") << "measured once";
    EXPECT_EQ(displays, 1);
}

// A gain of zero still opens the panel, and the amount keeps the trailing space that the number
// format leaves when there is no scale word.
TEST_F(WelcomeBackPanelTest, NothingEarnedShowsZero) {
    Build(BigFloat());
    welcome->Show(600 * Second);
    scene.Step(0.02f);
    scene.Step(0.02f);
    EXPECT_EQ(amount->Text(), "0.00 ");
    EXPECT_TRUE(container->ActiveSelf());
}

}  // namespace
}  // namespace rue
