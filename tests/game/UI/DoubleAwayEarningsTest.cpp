#include "game/UI/DoubleAwayEarnings.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/UI/WelcomeBack.h"
#include "tests/game/Ads/DeviceLaunch.h"
#include "tests/game/Generators/ShopFixture.h"

namespace rue {
namespace {

using testing::Device;
using testing::Launch;

// A first launch that hires the bakery's manager and quits; the device is
// then left alone for an hour.
void HourAway(Device& device) {
    {
        Launch first(device);
        first.game.Shop(GeneratorType::Bakery).SetIsAuto();
        first.Seconds(1.0);
        first.game.Scene().SendApplicationQuit();
    }
    device.clock.AdvanceSeconds(3600.0);
}

TEST(DoubleAwayEarningsTest, AWatchedVideoPaysTheAbsenceAgainOncePerReturn) {
    Device device;
    HourAway(device);
    Launch back(device);
    DoubleAwayEarnings& twice = *back.game.Objects().DoubleEarnings;
    engine::GameObject& button = back.Find("Double It");
    back.Seconds(0.3);  // the summary shows; no video has loaded yet
    ASSERT_TRUE(back.Find("Welcome Back Window").ActiveSelf());
    EXPECT_FALSE(twice.CanDouble());
    EXPECT_FALSE(button.ActiveSelf());
    back.Seconds(2.5);  // the ads start and a video loads
    EXPECT_TRUE(twice.CanDouble());
    EXPECT_TRUE(button.ActiveSelf());

    const BigFloat earned = back.game.Objects().Welcome->Earned();
    ASSERT_GT(ToDouble(earned), 1000.0);
    const Currency& money = back.game.Economy().Currency();
    const double before = ToDouble(money.Value());
    const double runBefore = ToDouble(money.CurrentRun());
    ASSERT_TRUE(twice.ClickOnDouble());
    EXPECT_FALSE(button.ActiveSelf() && twice.CanDouble());  // the video covers it
    back.Seconds(2.5);
    back.Ads().CloseVideo();
    back.Seconds(0.1);
    EXPECT_TRUE(twice.Doubled());
    // The earnings again, beside what the bakery made in those seconds.
    EXPECT_NEAR(ToDouble(money.Value()) - before, ToDouble(earned), ToDouble(earned) * 0.01);
    EXPECT_NEAR(ToDouble(money.CurrentRun()) - runBefore, ToDouble(earned),
                ToDouble(earned) * 0.01);
    const std::string shown = back.Find("Amount").GetComponent<engine::Label>()->Text();
    const BigFloatStrings doubled = (earned * BigFloat(2.0f)).GetStrings(false);
    EXPECT_EQ(shown, doubled.real + " " + doubled.unit);

    // Once per return: a new video changes nothing.
    back.Seconds(3.0);
    ASSERT_TRUE(back.game.Objects().RewardedAds->IsRewardedAdReady());
    EXPECT_FALSE(twice.CanDouble());
    EXPECT_FALSE(button.ActiveSelf());
    EXPECT_FALSE(twice.ClickOnDouble());
}

TEST(DoubleAwayEarningsTest, WithoutAVideoReadyTheButtonIsNotShown) {
    Device device;
    HourAway(device);
    Launch back(device, 0.0f);  // a network that never fills
    back.Seconds(10.0);
    ASSERT_TRUE(back.Find("Welcome Back Window").ActiveSelf());
    EXPECT_FALSE(back.Find("Double It").ActiveSelf());
    EXPECT_FALSE(back.game.Objects().DoubleEarnings->ClickOnDouble());
    // The close button takes the middle of the window alone.
    const auto* collect = back.Find("Collect").GetComponent<engine::RectTransform>();
    EXPECT_EQ(collect->AnchoredPosition().x, 0.0f);
}

}  // namespace
}  // namespace rue
