/*
 * Checks when the ads network is started, how failed starts are repeated and when the attempts
 * end. Build puts a simulated provider, the rewarded-ad manager and the initializer into one
 * scene, and the provider's settings script its failures. The tests then advance time in 0.1 s
 * frames and read the provider's request counters. A start that succeeds leads to the first ad
 * load and the test suite, while a failed one is followed by a ten-second wait and another
 * request, up to five requests in a round.
 */
#include "game/Ads/MediationInitializer.h"

#include <gtest/gtest.h>

#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/Scene/Scene.h"
#include "game/Ads/RewardedAdManager.h"

namespace rue {
namespace {

using engine::ads::ProviderSettings;
using engine::ads::SimulatedAdsProvider;

constexpr const char* kAppKey = "5c0ffee42";
constexpr const char* kAdUnit = "r3w4rd3d0000unit";

class MediationInitializerTest : public ::testing::Test {
protected:
    // Left to the tests to call, because the network's behaviour has to be fixed before the
    // provider exists, and because the last test needs a scene with no provider.
    void Build(ProviderSettings settings) {
        engine::Scene::BuildScope scope(scene);
        provider = &scene.CreateGameObject("Ads").AddComponent<SimulatedAdsProvider>(settings);
        // Gets no bubble manager, since these tests load ads but never show one or pay a reward.
        manager = &scene.CreateGameObject("RewardedAdManager")
                       .AddComponent<RewardedAdManager>(kAdUnit, nullptr);
        initializer = &scene.CreateGameObject("MediationInitializer")
                           .AddComponent<MediationInitializer>(kAppKey, manager);
    }
    void Seconds(double seconds) { runner.RunSeconds(seconds, 0.1f); }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, 3, &log};
    engine::HeadlessRunner runner{scene, clock};
    SimulatedAdsProvider* provider = nullptr;
    RewardedAdManager* manager = nullptr;
    MediationInitializer* initializer = nullptr;
};

TEST_F(MediationInitializerTest, ASuccessfulStartLoadsTheFirstAdAndLaunchesTheTestSuite) {
    Build({});
    Seconds(1.0);
    EXPECT_EQ(provider->InitRequests(), 0);  // nothing starts before Initialize
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitPending());
    EXPECT_EQ(provider->InitRequests(), 1);
    EXPECT_EQ(provider->LoadRequests(), 0);
    // Long enough for the start to be answered but not for the load that follows it, so the
    // manager is caught while still loading.
    Seconds(1.2);
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_FALSE(initializer->IsInitPending());
    EXPECT_EQ(provider->LoadRequests(), 1);
    EXPECT_TRUE(manager->IsLoading());
    EXPECT_EQ(provider->TestSuiteLaunches(), 1);
    Seconds(2.2);
    EXPECT_TRUE(manager->IsRewardedAdReady());
}

TEST_F(MediationInitializerTest, RetriesTenSecondsAfterEachFailure) {
    ProviderSettings settings;
    settings.initFailures = 1;
    settings.initLatency = 1.0f;
    Build(settings);
    initializer->Initialize();
    // Together with the waits below this brackets the retry. The failure comes at 1 s, so the next
    // request is due at about 11 s: at 10.75 s there is still one request, at 11.15 s there are
    // two.
    Seconds(1.15);  // the failure arrives at 1 s
    EXPECT_FALSE(initializer->IsInitPending());
    EXPECT_EQ(initializer->InitCounter(), 1);
    Seconds(9.6);
    EXPECT_EQ(provider->InitRequests(), 1);
    Seconds(0.4);
    EXPECT_EQ(provider->InitRequests(), 2);
    EXPECT_TRUE(initializer->IsInitPending());
    Seconds(1.2);
    // A late success behaves exactly like a first-time one.
    EXPECT_TRUE(initializer->IsInitialized());
    // The counter holds failures, not requests: two requests were made, and the success neither
    // raises it nor resets it.
    EXPECT_EQ(initializer->InitCounter(), 1);
    EXPECT_EQ(provider->LoadRequests(), 1);
    EXPECT_EQ(provider->TestSuiteLaunches(), 1);
}

TEST_F(MediationInitializerTest, GivesUpAfterFiveFailedStartsUntilInitializedAgain) {
    ProviderSettings settings;
    // Exactly enough failures to use up one round, so the sixth request, made by hand further
    // down, is the first that can succeed.
    settings.initFailures = 5;
    Build(settings);
    initializer->Initialize();
    // Far longer than four waits of ten seconds and the five answers need, so a further retry
    // would have shown itself.
    Seconds(200.0);
    EXPECT_EQ(provider->InitRequests(), 5);  // the first and 4 retries
    EXPECT_EQ(initializer->InitCounter(), 5);
    EXPECT_FALSE(initializer->IsInitialized());
    EXPECT_FALSE(initializer->IsInitPending());
    EXPECT_EQ(provider->LoadRequests(), 0);
    EXPECT_EQ(provider->TestSuiteLaunches(), 0);
    // No routine is left waiting, so giving up is final until someone calls Initialize.
    EXPECT_EQ(scene.RoutineCount(), 0u);

    // A new call opens a new round: the failure count returns to 0 and the request goes out at
    // once, without the ten-second wait.
    initializer->Initialize();
    EXPECT_EQ(initializer->InitCounter(), 0);
    EXPECT_EQ(provider->InitRequests(), 6);
    Seconds(1.2);
    EXPECT_TRUE(initializer->IsInitialized());
    EXPECT_EQ(provider->LoadRequests(), 1);
    EXPECT_EQ(provider->TestSuiteLaunches(), 1);
}

TEST_F(MediationInitializerTest, ANetworkThatNeverStartsLeavesTheGameWithoutAds) {
    ProviderSettings settings;
    // Every start fails, however many are tried, so only the initializer's own limit can end the
    // requests.
    settings.initFailureRate = 1.0f;
    Build(settings);
    initializer->Initialize();
    Seconds(300.0);
    EXPECT_EQ(provider->InitRequests(), 5);
    EXPECT_EQ(provider->LoadRequests(), 0);
    EXPECT_FALSE(manager->IsRewardedAdReady());
    // Nothing is said to the player or the log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(MediationInitializerTest, ASceneWithoutAnSdkFailsAtCreationWithAClearMessage) {
    // Build is not called, so no provider exists. The failure shows up in the log and doesn't
    // reach the test as an exception.
    scene.CreateGameObject("MediationInitializer")
        .AddComponent<MediationInitializer>(kAppKey, nullptr);
    EXPECT_TRUE(log.Contains("The scene has no ads SDK"));
}

}  // namespace
}  // namespace rue
