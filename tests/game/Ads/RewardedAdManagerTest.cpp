/*
 * Drives a RewardedAdManager against a simulated ads network in a headless scene, so minutes of
 * waiting cost no real time. Build makes both objects from the settings a test picks and has to
 * run first, because Started, Loaded and the tests use the pointers it sets. Started then brings
 * the network up and Loaded fetches a first video. From there the tests move the fake clock in 0.1
 * s frames and compare the manager's state with the request counts the provider keeps.
 */
#include "game/Ads/RewardedAdManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/Scene/Scene.h"

namespace rue {
namespace {

using engine::ads::ProviderSettings;
using engine::ads::SimulatedAdsProvider;

constexpr const char* kAppKey = "5c0ffee42";
constexpr const char* kAdUnit = "r3w4rd3d0000unit";

class RewardedAdManagerTest : public ::testing::Test {
protected:
    void Build(ProviderSettings settings) {
        engine::Scene::BuildScope scope(scene);
        provider = &scene.CreateGameObject("Ads").AddComponent<SimulatedAdsProvider>(settings);
        manager = &scene.CreateGameObject("RewardedAdManager")
                       .AddComponent<RewardedAdManager>(kAdUnit, nullptr);
    }
    // Starts the SDK directly, as the initializer would.
    void Started() {
        provider->Init(kAppKey);
        // One extra 0.1 s frame past the latency lets the result of the start arrive before it is
        // checked.
        Seconds(provider->Settings().initLatency + 0.1);
        ASSERT_TRUE(provider->IsInitialized());
    }
    void Loaded() {
        manager->LoadRewardedAd();
        Seconds(provider->Settings().loadLatency + 0.1);
        ASSERT_TRUE(manager->IsRewardedAdReady());
    }
    void Seconds(double seconds) { runner.RunSeconds(seconds, 0.1f); }

    // The order of these members matters: the scene is built from the clock and the log, the
    // runner from the scene, and they are destroyed in reverse.
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 3, &log};
    engine::HeadlessRunner runner{scene, clock};
    SimulatedAdsProvider* provider = nullptr;
    RewardedAdManager* manager = nullptr;
};

TEST_F(RewardedAdManagerTest, IsTheSingleInstanceAndLoadsNothingBeforeTheStart) {
    Build({});
    EXPECT_EQ(RewardedAdManager::Instance(), manager);
    Seconds(10.0);
    EXPECT_EQ(provider->LoadRequests(), 0);
    EXPECT_FALSE(manager->IsRewardedAdReady());
    scene.Destroy(manager->GetGameObject());
    Seconds(0.1);
    EXPECT_EQ(RewardedAdManager::Instance(), nullptr);
}

TEST_F(RewardedAdManagerTest, ALoadUnderWayIsNotAskedForAgain) {
    Build({});
    Started();
    manager->LoadRewardedAd();
    manager->LoadRewardedAd();
    Seconds(1.0);
    manager->LoadRewardedAd();
    // Two requests in one frame and a third a second later make a single load. The default latency
    // has to lie between 1.0 and 2.2 s, as the load is still running here and has landed after the
    // next 1.2 s.
    EXPECT_EQ(provider->LoadRequests(), 1);
    EXPECT_TRUE(manager->IsLoading());
    Seconds(1.2);
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_TRUE(manager->IsAdLoaded());
    EXPECT_EQ(manager->LoadAdFailCount(), 0);
}

TEST_F(RewardedAdManagerTest, FailedLoadsAreRetriedFiveSecondsApartFourTimesInARow) {
    ProviderSettings settings;
    settings.fill = 0.0f;
    settings.loadLatency = 1.0f;
    Build(settings);
    Started();
    manager->LoadRewardedAd();
    Seconds(1.05);
    EXPECT_EQ(manager->LoadAdFailCount(), 1);
    EXPECT_FALSE(manager->IsLoading());
    Seconds(4.7);  // the failure came within the last 0.2 s
    EXPECT_EQ(provider->LoadRequests(), 1);
    // 4.7 + 0.4 = 5.1 s after the failure was seen, the five second wait is over and the second
    // load is under way.
    Seconds(0.4);
    EXPECT_EQ(provider->LoadRequests(), 2);
    EXPECT_TRUE(manager->IsLoading());
    Seconds(300.0);
    // The first load and four retries make five. With no routine left in the scene, nothing is
    // waiting to ask again.
    EXPECT_EQ(provider->LoadRequests(), 5);
    EXPECT_EQ(manager->LoadAdFailCount(), 5);
    EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(RewardedAdManagerTest, EachSuccessfulLoadStartsAFreshRunOfRetries) {
    ProviderSettings settings;
    settings.loadFailures = 3;
    Build(settings);
    Started();
    manager->LoadRewardedAd();
    Seconds(60.0);
    EXPECT_EQ(provider->LoadRequests(), 4);  // three failures, then a fill
    EXPECT_EQ(manager->LoadAdFailCount(), 0);
    ASSERT_TRUE(manager->IsRewardedAdReady());

    // The network stops filling; the video is shown and its follow-up load
    // fails, and so do the game's own retries, five in all.
    settings.loadFailures = 0;
    settings.fill = 0.0f;
    provider->SetSettings(settings);
    ASSERT_TRUE(manager->ShowRewardedAd(RewardedAdType::Times5));
    Seconds(0.1);
    EXPECT_EQ(provider->LoadRequests(), 5);  // the load that follows a display
    EXPECT_FALSE(manager->IsLoading());
    provider->CloseVideo();
    Seconds(3.0);
    EXPECT_EQ(manager->LoadAdFailCount(), 1);
    // The follow-up load was request 5 and failure 1; four retries bring these to 9 and 5. Had the
    // fill not set the count back to 0, the three earlier failures would have used up part of this
    // run.
    Seconds(300.0);
    EXPECT_EQ(manager->LoadAdFailCount(), 5);
    EXPECT_EQ(provider->LoadRequests(), 9);
    EXPECT_FALSE(manager->IsRewardedAdReady());
}

TEST_F(RewardedAdManagerTest, ShowingWithoutAReadyVideoChangesNothing) {
    Build({});
    Started();
    Loaded();
    ASSERT_TRUE(manager->ShowRewardedAd(RewardedAdType::Times5));
    EXPECT_EQ(manager->CurrentAdType(), RewardedAdType::Times5);
    EXPECT_FALSE(manager->IsAdLoaded());
    // The video is on screen: nothing is ready until the next load lands.
    EXPECT_FALSE(manager->ShowRewardedAd(RewardedAdType::Times10));
    // The refused call must not replace the type, since the reward for the first video is reported
    // with it. It also stops before the provider, which still counts one show.
    EXPECT_EQ(manager->CurrentAdType(), RewardedAdType::Times5);
    EXPECT_EQ(provider->ShowRequests(), 1);
}

TEST_F(RewardedAdManagerTest, ADisplayedVideoLoadsTheNextOneAtOnce) {
    Build({});
    Started();
    Loaded();
    const int loadsBefore = provider->LoadRequests();
    ASSERT_TRUE(manager->ShowRewardedAd(RewardedAdType::Times10));
    Seconds(0.1);  // displayed
    EXPECT_EQ(provider->LoadRequests(), loadsBefore + 1);
    EXPECT_FALSE(manager->IsLoading());  // not a guarded load
    // The latency is counted from the display, and CloseVideo is not called here: the next video
    // becomes ready without it.
    Seconds(2.1);
    EXPECT_TRUE(manager->IsRewardedAdReady());
    EXPECT_TRUE(manager->IsAdLoaded());
}

TEST_F(RewardedAdManagerTest, AWatchedVideoRaisesOnAdRewardWithTheTypeAskedFor) {
    ProviderSettings settings;
    settings.videoSeconds = 2.0f;
    Build(settings);
    std::vector<RewardedAdType> rewards;
    manager->OnAdReward.AddListener([&](RewardedAdType type) { rewards.push_back(type); });
    Started();
    Loaded();
    manager->ShowRewardedAd(RewardedAdType::Times10);
    // 2.5 s outlasts the 2 s video, so Times10 is earned. The second video is closed after 1 s, so
    // Times5 must not appear in the list.
    Seconds(2.5);
    provider->CloseVideo();
    Seconds(2.5);
    ASSERT_TRUE(manager->IsRewardedAdReady());
    manager->ShowRewardedAd(RewardedAdType::Times5);
    Seconds(1.0);
    provider->CloseVideo();  // early: no reward
    Seconds(3.0);
    EXPECT_EQ(rewards, std::vector<RewardedAdType>{RewardedAdType::Times10});
}

}  // namespace
}  // namespace rue
