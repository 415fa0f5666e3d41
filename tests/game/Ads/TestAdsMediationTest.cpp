/*
 * Plays the ads test scene against a simulated network on a fake clock and checks its log, its
 * button and its requests. Build sets up the scene and fills parts, through which the tests reach
 * the screen, the button and the provider, so it comes before anything else. With the default
 * latencies an ad is ready 3.3 s later. The screen loads again after an ad is closed or fails to
 * display, but a failed start or load is not repeated.
 */
#include "game/Ads/TestAdsMediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "game/Ads/AdsTestScene.h"

namespace rue {
namespace {

using engine::ads::ProviderSettings;

class TestAdsMediationTest : public ::testing::Test {
protected:
    void Build(ProviderSettings network) {
        AdsSettings settings{"5c0ffee42", "r3w4rd3d0000unit", network};
        parts = BuildAdsTestScene(scene, settings, &log);
    }
    void Seconds(double seconds) { runner.RunSeconds(seconds, 0.1f); }
    // The log's lines, each cut at its first blank after the fixed words, so
    // the SDK's own data does not have to be spelt out.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines()) {
            // "Rewarded ad loaded with ad info {...}" is cut before the brace. In a line without "
            // {" find gives npos, and substr then keeps the whole line.
            out.push_back(line.text.substr(0, line.text.find(" {")));
        }
        return out;
    }
    bool ButtonEnabled() const { return parts.button->IsInteractable(); }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 5, &log};
    engine::HeadlessRunner runner{scene, clock};
    AdsTestScene parts;
};

TEST_F(TestAdsMediationTest, LogsEveryNotificationWithItsMessage) {
    ProviderSettings network;
    network.videoSeconds = 2.0f;
    Build(network);
    // The hook gets its turn before each frame and does the pressing, so the test does not have to
    // time its clicks.
    runner.SetBeforeFrame([this] { PressWhenEnabled(scene, parts); });
    // Nine seconds end within the second video, so the expected list stops at its display. A
    // longer run would add further lines.
    Seconds(9.0);
    // clang-format off
    const std::vector<std::string> expected = {
        "<color=#00ff00>Calling Init</color>",
        "On Init success",
        "Rewarded ad loaded with ad info",
        "Rewarded ad displayed with ad info",
        "Rewarded ad gained reward with adInfo",
        "Rewarded ad closed with ad info",
        "Rewarded ad loaded with ad info",  // a new ad at once
        "Rewarded ad displayed with ad info",
    };
    // clang-format on
    EXPECT_EQ(Lines(), expected);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.level, engine::Log::Level::Info);
    }
    // The data objects are written in the SDK's own text form.
    const std::string& rewarded = log.Lines()[4].text;
    EXPECT_NE(rewarded.find("adInfo {adUnitId: r3w4rd3d0000unit, adFormat: REWARDED"),
              std::string::npos)
        << rewarded;
    EXPECT_NE(rewarded.find(" and reward {name: Reward, amount: 1}"), std::string::npos)
        << rewarded;
}

TEST_F(TestAdsMediationTest, TheButtonIsEnabledOnlyOnceStartedWithAnAdReady) {
    Build({});
    Seconds(0.1);
    EXPECT_FALSE(ButtonEnabled());
    // The handler is called directly and through the button's event, so its own check is tested
    // and not just the disabled state of the button.
    parts.screen->OnClickOnButton();  // does nothing before the start
    parts.button->OnClick().Invoke();
    Seconds(0.1);
    EXPECT_EQ(parts.provider->ShowRequests(), 0);
    Seconds(1.0);  // started, loading
    EXPECT_TRUE(parts.screen->IsInitialized());
    EXPECT_FALSE(ButtonEnabled());
    // This brings the clock to 3.3 s, enough for the start and the load that follows it.
    Seconds(2.1);
    EXPECT_TRUE(ButtonEnabled());
}

TEST_F(TestAdsMediationTest, AClosedAdIsReplacedAtOnce) {
    ProviderSettings network;
    network.videoSeconds = 1.0f;
    Build(network);
    Seconds(3.3);
    ASSERT_TRUE(ButtonEnabled());
    parts.button->OnClick().Invoke();
    Seconds(0.2);
    EXPECT_FALSE(ButtonEnabled());
    // Read while the ad is on screen, so the one extra request below is tied to the close and not
    // to the display.
    const int loads = parts.provider->LoadRequests();
    Seconds(0.1);
    // The ad is 0.3 s into its 1 s video at this point.
    parts.provider->CloseVideo();  // early: no reward
    Seconds(0.1);
    EXPECT_EQ(parts.provider->LoadRequests(), loads + 1);
    EXPECT_FALSE(ButtonEnabled());
    Seconds(2.1);
    EXPECT_TRUE(ButtonEnabled());
    EXPECT_FALSE(log.Contains("gained reward"));
}

TEST_F(TestAdsMediationTest, AFailedStartIsLoggedAndNeverRetried) {
    ProviderSettings network;
    // Just the first start fails, so a second attempt would show up as more log lines and a second
    // request.
    network.initFailures = 1;
    Build(network);
    Seconds(60.0);
    // The outer parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "<color=#00ff00>Calling Init</color>",
                           "On Init Failed : Start failed: the ads network could not be reached"}));
    EXPECT_EQ(parts.provider->InitRequests(), 1);
    EXPECT_FALSE(ButtonEnabled());
}

TEST_F(TestAdsMediationTest, AFailedLoadIsLoggedAndNotRetried) {
    ProviderSettings network;
    network.loadFailures = 1;
    Build(network);
    Seconds(3.3);
    EXPECT_FALSE(ButtonEnabled());  // the one load failed and is not retried
    EXPECT_TRUE(
        log.Contains("Rewarded ad failed to load with ad error {adUnitId: "
                     "r3w4rd3d0000unit, errorCode: 510"));
    Seconds(60.0);
    EXPECT_EQ(parts.provider->LoadRequests(), 1);
}

TEST_F(TestAdsMediationTest, ADisplayFailureIsLoggedAndLoadsAgain) {
    ProviderSettings network;
    network.displayFailures = 1;
    Build(network);
    Seconds(3.3);
    ASSERT_TRUE(ButtonEnabled());
    parts.button->OnClick().Invoke();
    Seconds(0.2);
    EXPECT_TRUE(log.Contains("Rewarded ad failed to display with ad info and error {adInfo: "));
    // One load after the start and one after the failed display.
    EXPECT_EQ(parts.provider->LoadRequests(), 2);
}

TEST_F(TestAdsMediationTest, TheLogViewShowsTheNewestLines) {
    Build({});
    Seconds(3.3);
    const auto* view = scene.Find("Lines");
    ASSERT_NE(view, nullptr);
    const std::string text = view->GetComponent<engine::Label>()->Text();
    // rfind with position 0 can match only at the very start, so a result of 0 means the text
    // begins with these lines. The log is still short enough for its oldest lines to be on view.
    EXPECT_EQ(text.rfind("<color=#00ff00>Calling Init</color>\nOn Init success\n", 0), 0u) << text;
}

}  // namespace
}  // namespace rue
