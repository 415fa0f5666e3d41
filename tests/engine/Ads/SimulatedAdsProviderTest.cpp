/*
 * Drives the simulated ads SDK through a scene stepped by hand and checks which notifications
 * arrive, in what order and in which step. The fixture creates the provider and its ads, and a
 * Recorder listens to both and writes each notification as a word into one list. A typical test
 * calls Make, MakeAd and Started, sends a request, steps the scene past the latency and compares
 * the words taken from the list. Requests are answered from a later scene step and not inside the
 * call, so the expectations depend on how many steps have run.
 */
#include "engine/Ads/SimulatedAdsProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace rue::engine::ads {
namespace {

// Nine lowercase hexadecimal characters, the form a start requires.
constexpr const char* kAppKey = "0a1b2c3d4";
// Sixteen lowercase letters and digits, the form IsValidAdUnitId accepts.
constexpr const char* kAdUnit = "abcdefgh12345678";

// Writes every notification of the SDK and of one ad as a short word.
struct Recorder {
    // One list for the SDK and the ads, so that the order between their notifications can be
    // checked too.
    std::vector<std::string> seen;
    // Texts of failed starts only. Take leaves them in place, so index 0 stays the first failure
    // of the test.
    std::vector<std::string> messages;

    // The listeners capture this recorder's address, so it must stay in place while notifications
    // can still arrive.
    void Watch(Sdk& sdk) {
        sdk.OnInitSuccess.AddListener([this](const Configuration&) { seen.push_back("init"); });
        sdk.OnInitFailed.AddListener([this](const InitError& e) {
            seen.push_back("init-failed");
            messages.push_back(e.errorMessage);
        });
    }
    void Watch(RewardedAd& ad) {
        ad.OnAdLoaded.AddListener([this](const AdInfo&) { seen.push_back("loaded"); });
        ad.OnAdLoadFailed.AddListener([this](const AdError& e) {
            seen.push_back("load-failed:" + std::to_string(e.errorCode));
        });
        ad.OnAdDisplayed.AddListener([this](const AdInfo&) { seen.push_back("displayed"); });
        ad.OnAdDisplayFailed.AddListener([this](const AdDisplayInfoError& e) {
            seen.push_back("display-failed:" + std::to_string(e.error.errorCode));
        });
        ad.OnAdRewarded.AddListener(
            [this](const AdInfo&, const Reward&) { seen.push_back("rewarded"); });
        ad.OnAdClicked.AddListener([this](const AdInfo&) { seen.push_back("clicked"); });
        ad.OnAdClosed.AddListener([this](const AdInfo&) { seen.push_back("closed"); });
        ad.OnAdInfoChanged.AddListener([this](const AdInfo&) { seen.push_back("info-changed"); });
    }
    // Empties the list as it returns it, so each expectation covers only what came since the
    // previous Take.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

using Words = std::vector<std::string>;

class SimulatedAdsProviderTest : public ::testing::Test {
protected:
    // Must come before MakeAd and Started, which use the provider pointer that is set here.
    SimulatedAdsProvider& Make(ProviderSettings settings) {
        provider = &scene.CreateGameObject("ads").AddComponent<SimulatedAdsProvider>(settings);
        recorder.Watch(*provider);
        return *provider;
    }
    // The test owns the ad. Destroying it is itself a tested action, since that drops its pending
    // notifications.
    std::unique_ptr<RewardedAd> MakeAd() {
        auto ad = provider->CreateRewardedAd(kAdUnit);
        recorder.Watch(*ad);
        return ad;
    }
    void Seconds(double seconds) {
        // Runs one step of 0.1 s for each tenth. The small margin absorbs rounding: ten additions
        // of 0.1 give slightly less than 1.0, and without it Seconds(1.0) would run an eleventh
        // step.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            scene.Step(0.1f);
        }
    }
    // Starts the SDK and steps until it has answered.
    void Started() {
        provider->Init(kAppKey);
        // Steps 0.2 s beyond the latency, so that rounding in the step times cannot leave the
        // answer pending. Taking the word here lets tests begin with an empty list.
        Seconds(provider->Settings().initLatency + 0.2);
        ASSERT_EQ(recorder.Take(), Words{"init"});
    }

    // The clock and the log are declared before the scene that is given them, so they are built
    // before it and destroyed after it.
    FakeClock clock;
    MemoryLog log;
    Scene scene{clock, 7, &log};
    SimulatedAdsProvider* provider = nullptr;
    Recorder recorder;
};

TEST_F(SimulatedAdsProviderTest, RegistersAsTheScenesSdkWhileItLives) {
    Make({});
    EXPECT_EQ(FindSdk(scene), provider);
    scene.Destroy(provider->GetGameObject());
    // The check comes after a further step, in which the destruction can take effect.
    scene.Step(0.1f);
    EXPECT_EQ(FindSdk(scene), nullptr);
}

TEST_F(SimulatedAdsProviderTest, AnswersAStartOnlyFromItsStepOnceTheLatencyHasPassed) {
    ProviderSettings settings;
    settings.initLatency = 1.0f;
    Make(settings);
    provider->Init(kAppKey);
    EXPECT_TRUE(recorder.seen.empty());  // never inside the call
    // Nine steps make 0.9 s, short of the 1 s latency; the two that follow reach 1.1 s.
    Seconds(0.9);
    EXPECT_TRUE(recorder.seen.empty());
    Seconds(0.2);
    EXPECT_EQ(recorder.Take(), Words{"init"});
    EXPECT_TRUE(provider->IsInitialized());
}

TEST_F(SimulatedAdsProviderTest, ZeroLatencyStillWaitsForTheNextStep) {
    ProviderSettings settings;
    settings.initLatency = 0.0f;
    settings.loadLatency = 0.0f;
    Make(settings);
    auto ad = MakeAd();
    // With no latency the answer is due at once, yet it must still wait for a step. The load
    // further down follows the same rule.
    provider->Init(kAppKey);
    EXPECT_TRUE(recorder.seen.empty());
    scene.Step(0.01f);
    EXPECT_EQ(recorder.Take(), Words{"init"});
    ad->LoadAd();
    EXPECT_TRUE(recorder.seen.empty());
    scene.Step(0.01f);
    EXPECT_EQ(recorder.Take(), Words{"loaded"});
}

TEST_F(SimulatedAdsProviderTest, FirstStartsFailAsConfiguredThenSucceed) {
    ProviderSettings settings;
    settings.initFailures = 2;
    Make(settings);
    // Each attempt waits out its own answer before the next begins: two use up the configured
    // failures and the third succeeds.
    for (int attempt = 0; attempt < 3; ++attempt) {
        provider->Init(kAppKey);
        Seconds(settings.initLatency + 0.2);
    }
    EXPECT_EQ(recorder.Take(), (Words{"init-failed", "init-failed", "init"}));
    EXPECT_EQ(recorder.messages[0], "Start failed: the ads network could not be reached");
    // Once started, a further start succeeds again.
    provider->Init(kAppKey);
    Seconds(settings.initLatency + 0.2);
    EXPECT_EQ(recorder.Take(), Words{"init"});
}

TEST_F(SimulatedAdsProviderTest, RefusesAMalformedAppKey) {
    Make({});
    // In turn: capital letters, eight characters, ten characters, a letter outside a to f, and
    // nothing at all.
    for (const char* key : {"0A1B2C3D4", "0a1b2c3d", "0a1b2c3d4e", "0a1b2c3g4", ""}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(SimulatedAdsProvider::IsValidAppKey(key));
    }
    // The refusal arrives as a failed start whose message quotes the key, and the SDK stays
    // unstarted.
    provider->Init("not-a-key");
    Seconds(1.2);
    EXPECT_EQ(recorder.Take(), Words{"init-failed"});
    EXPECT_EQ(recorder.messages[0],
              "Invalid app key 'not-a-key': expected 9 lowercase hexadecimal characters");
    EXPECT_FALSE(provider->IsInitialized());
}

TEST_F(SimulatedAdsProviderTest, ChecksAdUnitIds) {
    EXPECT_TRUE(SimulatedAdsProvider::IsValidAdUnitId("abcdefgh12345678"));
    // One character short, one too many, a capital letter, and a hyphen in an id of the right
    // length.
    for (const char* id :
         {"abcdefgh1234567", "abcdefgh123456789", "Abcdefgh12345678", "abcdefgh-2345678"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(SimulatedAdsProvider::IsValidAdUnitId(id));
    }
}

TEST_F(SimulatedAdsProviderTest, ALoadBeforeTheStartFails) {
    Make({});
    auto ad = MakeAd();
    // Code 600 marks a load made before the SDK has started. It is answered in the next step, well
    // before the start itself, and the later success does not revive the load.
    ad->LoadAd();
    provider->Init(kAppKey);
    EXPECT_TRUE(recorder.seen.empty());
    scene.Step(0.1f);
    EXPECT_EQ(recorder.Take(), Words{"load-failed:600"});
    Seconds(2.2);
    EXPECT_EQ(recorder.Take(), Words{"init"});
    EXPECT_FALSE(ad->IsAdReady());
}

TEST_F(SimulatedAdsProviderTest, FirstLoadsFailAsConfiguredThenFill) {
    ProviderSettings settings;
    settings.loadFailures = 2;
    Make(settings);
    auto ad = MakeAd();
    Started();
    // Code 510 marks a configured load failure. The ad is not ready before any of the three
    // attempts, and only the third makes it so.
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_FALSE(ad->IsAdReady());
        ad->LoadAd();
        Seconds(settings.loadLatency + 0.2);
    }
    EXPECT_EQ(recorder.Take(), (Words{"load-failed:510", "load-failed:510", "loaded"}));
    EXPECT_TRUE(ad->IsAdReady());
}

TEST_F(SimulatedAdsProviderTest, ALoadAlreadyUnderWayAnswersOnce) {
    Make({});
    auto ad = MakeAd();
    Started();
    ad->LoadAd();
    Seconds(1.0);
    // Joins the load begun a second earlier instead of starting another, so the two calls produce
    // one answer.
    ad->LoadAd();
    Seconds(1.2);
    EXPECT_EQ(recorder.Take(), Words{"loaded"});
    // A load while a video is ready confirms it in the next step.
    ad->LoadAd();
    // A single step of 0.01 s is enough, because confirming a video that is already loaded does
    // not wait for the load latency.
    scene.Step(0.01f);
    EXPECT_EQ(recorder.Take(), Words{"loaded"});
}

TEST_F(SimulatedAdsProviderTest, FillRateIsDrawnFromTheSeed) {
    // Builds its own scene, provider and ad for each run, so runs share no random state and differ
    // only by fill rate and seed. The result is how many of 1000 loads were filled.
    auto run = [](float fill, std::uint64_t seed) {
        FakeClock clock;
        MemoryLog log;
        Scene scene{clock, 1, &log};
        ProviderSettings settings;
        settings.fill = fill;
        settings.seed = seed;
        settings.initLatency = 0.0f;
        settings.loadLatency = 0.0f;
        auto& provider = scene.CreateGameObject("ads").AddComponent<SimulatedAdsProvider>(settings);
        auto ad = provider.CreateRewardedAd(kAdUnit);
        int filled = 0;
        ad->OnAdLoaded.AddListener([&](const AdInfo&) { ++filled; });
        provider.Init(kAppKey);
        // Without latency one step answers the start, and likewise one step answers each load
        // below.
        scene.Step(0.1f);
        for (int i = 0; i < 1000; ++i) {
            ad->LoadAd();
            scene.Step(0.1f);
            // A load on a ready ad is confirmed without a draw, so leaving a video unused would
            // make every later load count as filled.
            if (ad->IsAdReady()) {
                ad->ShowAd();  // consume it so the next load draws again
                provider.CloseVideo();
                scene.Step(0.1f);
            }
        }
        return filled;
    };
    EXPECT_EQ(run(0.0f, 3), 0);
    EXPECT_EQ(run(1.0f, 3), 1000);
    // About 500 fills are expected with a standard deviation near 16, so the limits lie almost
    // four deviations away. As the seed is fixed, the count does not vary between runs.
    const int half = run(0.5f, 3);
    EXPECT_GT(half, 440);
    EXPECT_LT(half, 560);
    EXPECT_EQ(run(0.5f, 3), half);  // same seed, same run
}

TEST_F(SimulatedAdsProviderTest, WatchingToTheEndGrantsTheRewardBeforeTheClose) {
    ProviderSettings settings;
    settings.videoSeconds = 3.0f;
    Make(settings);
    auto ad = MakeAd();
    Started();
    ad->LoadAd();
    Seconds(2.2);
    ASSERT_EQ(recorder.Take(), Words{"loaded"});

    // State changes inside the call, notification later: the ad is no longer ready and the video
    // is showing at once, but "displayed" waits for the next step.
    ad->ShowAd();
    EXPECT_FALSE(ad->IsAdReady());
    EXPECT_TRUE(provider->IsVideoShowing());
    EXPECT_TRUE(recorder.seen.empty());
    scene.Step(0.1f);
    EXPECT_EQ(recorder.Take(), Words{"displayed"});
    // One step has passed, so about 2.9 of the 3 seconds are left.
    EXPECT_GT(provider->VideoSecondsLeft(), 2.5f);
    provider->ClickVideo();
    // Brings the video to 3.1 s. The reward comes when the time runs out and does not wait for the
    // close; the click neither ends the video nor costs the reward.
    Seconds(3.0);
    EXPECT_EQ(recorder.Take(), (Words{"clicked", "rewarded"}));
    EXPECT_TRUE(provider->IsVideoComplete());
    EXPECT_EQ(provider->VideoSecondsLeft(), 0.0f);
    provider->CloseVideo();
    EXPECT_FALSE(provider->IsVideoShowing());
    scene.Step(0.1f);
    EXPECT_EQ(recorder.Take(), Words{"closed"});
}

TEST_F(SimulatedAdsProviderTest, ClosingEarlyGrantsNothing) {
    Make({});
    auto ad = MakeAd();
    Started();
    ad->LoadAd();
    Seconds(2.2);
    recorder.Take();
    ad->ShowAd();
    Seconds(1.0);
    provider->CloseVideo();
    // Keeps stepping long after the close to show that no reward arrives late.
    Seconds(10.0);
    EXPECT_EQ(recorder.Take(), (Words{"displayed", "closed"}));
}

TEST_F(SimulatedAdsProviderTest, ShowingWithoutAReadyVideoFailsToDisplay) {
    Make({});
    auto ad = MakeAd();
    Started();
    // Code 521 means there was no loaded video to show, as opposed to the configured failure,
    // which reports 520.
    ad->ShowAd();
    scene.Step(0.1f);
    EXPECT_EQ(recorder.Take(), Words{"display-failed:521"});
    EXPECT_FALSE(provider->IsVideoShowing());
}

TEST_F(SimulatedAdsProviderTest, AConfiguredDisplayFailureKeepsTheVideoLoaded) {
    ProviderSettings settings;
    settings.displayFailures = 1;
    Make(settings);
    auto ad = MakeAd();
    Started();
    ad->LoadAd();
    Seconds(2.2);
    recorder.Take();
    ad->ShowAd();
    scene.Step(0.1f);
    EXPECT_EQ(recorder.Take(), Words{"display-failed:520"});
    EXPECT_TRUE(ad->IsAdReady());
    // Works without another load, because the failed attempt did not use up the video.
    ad->ShowAd();
    scene.Step(0.1f);
    EXPECT_EQ(recorder.Take(), Words{"displayed"});
}

TEST_F(SimulatedAdsProviderTest, AHandlersRequestIsAnsweredInALaterStep) {
    ProviderSettings settings;
    settings.initLatency = 0.0f;
    settings.loadLatency = 0.0f;
    Make(settings);
    auto ad = MakeAd();
    // Stays at -1 until the ad has loaded, so it also shows that no load was answered in the first
    // step.
    int stepOfLoad = -1;
    provider->OnInitSuccess.AddListener([&](const Configuration&) { ad->LoadAd(); });
    ad->OnAdLoaded.AddListener(
        [&](const AdInfo&) { stepOfLoad = static_cast<int>(scene.GetTime().frameCount); });
    // The first step answers the start, and its handler asks for a load. Even without latency that
    // load waits for the second step, hence frame 2; answering it at once would run one handler
    // inside another.
    provider->Init(kAppKey);
    scene.Step(0.1f);
    EXPECT_EQ(stepOfLoad, -1);
    scene.Step(0.1f);
    EXPECT_EQ(stepOfLoad, 2);
}

TEST_F(SimulatedAdsProviderTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    Make({});
    provider->OnInitSuccess.AddListener(
        [](const Configuration&) { throw std::runtime_error("handler broke"); });
    provider->Init(kAppKey);
    // With two answers due in one step, the exception from the first must not stop the second from
    // being delivered. Each throw writes its own line, which makes two in the log.
    provider->Init(kAppKey);  // answered in the same step as the first
    Seconds(1.2);
    EXPECT_EQ(recorder.Take(), (Words{"init", "init"}));
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Ads notification handler: handler broke"));
}

TEST_F(SimulatedAdsProviderTest, DestroyingAnAdDropsItsNotifications) {
    Make({});
    auto ad = MakeAd();
    auto other = MakeAd();
    Started();
    ad->LoadAd();
    other->LoadAd();
    Seconds(1.0);
    // Both loads began together, so the single "loaded" that follows belongs to the other ad.
    ad.reset();  // its load is under way
    Seconds(1.5);
    EXPECT_EQ(recorder.Take(), Words{"loaded"});

    other->ShowAd();  // "displayed" is queued
    EXPECT_TRUE(provider->IsVideoShowing());
    // Destroying the ad takes its video off the screen at once and discards the queued word. No
    // "closed" follows either.
    other.reset();
    EXPECT_FALSE(provider->IsVideoShowing());
    Seconds(10.0);
    EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(SimulatedAdsProviderTest, AnAdOutlivingItsProviderDoesNothing) {
    Make({});
    auto ad = MakeAd();
    Started();
    // From the next step on the provider is gone, so the test uses only the ad. Its calls, and
    // finally its destruction, must work without the provider.
    scene.Destroy(provider->GetGameObject());
    scene.Step(0.1f);
    ad->LoadAd();
    ad->ShowAd();
    EXPECT_FALSE(ad->IsAdReady());
    ad.reset();
}

TEST_F(SimulatedAdsProviderTest, ALoadedVideoIsRefreshedWithNewInfo) {
    ProviderSettings settings;
    settings.refreshSeconds = 5.0f;
    Make(settings);
    auto ad = MakeAd();
    std::vector<std::string> instances;
    // Both listeners write to one list, so its two entries are the id at loading and the id after
    // the refresh.
    ad->OnAdLoaded.AddListener([&](const AdInfo& info) { instances.push_back(info.instanceId); });
    ad->OnAdInfoChanged.AddListener(
        [&](const AdInfo& info) { instances.push_back(info.instanceId); });
    Started();
    ad->LoadAd();
    Seconds(2.2);
    // About 7.2 s have passed since the load was requested, enough for one refresh at 5 s
    // intervals but not for two. The refresh gives the video a new instance id and leaves it
    // ready.
    Seconds(5.0);
    EXPECT_EQ(recorder.Take(), (Words{"loaded", "info-changed"}));
    ASSERT_EQ(instances.size(), 2u);
    EXPECT_NE(instances[0], instances[1]);
    EXPECT_TRUE(ad->IsAdReady());
}

TEST_F(SimulatedAdsProviderTest, TheTestSuiteReportsToTheLog) {
    Make({});
    // The ad has to exist before the launch, because the report lists its ad unit id.
    auto ad = MakeAd();
    Started();
    provider->LaunchTestSuite();
    EXPECT_EQ(provider->TestSuiteLaunches(), 1);
    EXPECT_TRUE(
        log.Contains("Ads integration test suite: network Simulated, started, rewarded "
                     "ad units [abcdefgh12345678]"));
}

// The screen point at the middle of a UI element.
Vector2 ScreenCenter(const Component& element) {
    // The element needs a RectTransform under a canvas: its centre is taken in canvas units and
    // turned into screen units, which is what Tap expects.
    const auto* rect = element.GetGameObject().GetComponent<RectTransform>();
    const Vector3 point = rect->RootCanvas()->CanvasToScreenPoint(rect->GetRect().Center());
    return {point.x, point.y};
}

TEST_F(SimulatedAdsProviderTest, TheVideoCoversTheGameUntilThePlayerClosesIt) {
    ProviderSettings settings;
    settings.videoSeconds = 3.0f;
    Make(settings);
    // A full-screen game button under the video.
    GameObject& game = scene.CreateGameObject("Game");
    game.AddComponent<RectTransform>();
    game.AddComponent<Canvas>();
    // Stretched over the whole canvas, so a tap that got through the video would be counted.
    GameObject& buttonObject = scene.CreateGameObject("Play", &game.GetTransform());
    buttonObject.AddComponent<RectTransform>().Stretch();
    buttonObject.AddComponent<Image>();
    int gameTaps = 0;
    buttonObject.AddComponent<Button>().OnClick().AddListener([&] { ++gameTaps; });

    auto ad = MakeAd();
    Started();
    ad->LoadAd();
    Seconds(2.2);
    recorder.Take();
    const VideoOverlay& overlay = provider->Overlay();
    EXPECT_FALSE(overlay.IsShown());

    ad->ShowAd();
    EXPECT_TRUE(overlay.IsShown());
    // About 2.5 of the 3 seconds are left and the text says 3, so the countdown rounds up.
    Seconds(0.5);
    EXPECT_EQ(overlay.CountdownText(), "Reward in 3 s");
    EXPECT_EQ(overlay.CloseText(), "Skip (no reward)");
    EventSystem& events = EventSystem::For(scene);
    events.Tap({540.0f, 450.0f});  // the backdrop swallows it
    events.Tap(ScreenCenter(*overlay.LearnMoreButton()));
    // Takes the video past its end. The texts change with the reward, but the overlay stays up
    // until its button is tapped.
    Seconds(3.0);
    EXPECT_EQ(overlay.CountdownText(), "Reward earned");
    EXPECT_EQ(overlay.CloseText(), "Close");
    events.Tap(ScreenCenter(*overlay.CloseButton()));
    EXPECT_FALSE(overlay.IsShown());
    scene.Step(0.1f);
    EXPECT_EQ(recorder.Take(), (Words{"displayed", "clicked", "rewarded", "closed"}));
    EXPECT_EQ(gameTaps, 0);
    // The same point as the first tap. Now that the overlay is gone it reaches the game button,
    // which shows that the overlay was what stopped it before.
    events.Tap({540.0f, 450.0f});
    EXPECT_EQ(gameTaps, 1);
}

TEST(AdsRecordsTest, TextForms) {
    AdInfo info{"abcdefgh12345678", "REWARDED", "Simulated", "sim-3", 0.0125};
    EXPECT_EQ(info.ToString(),
              "{adUnitId: abcdefgh12345678, adFormat: REWARDED, adNetwork: Simulated, "
              "instanceId: sim-3, revenue: 0.0125}");
    AdError error{"abcdefgh12345678", 509, "No fill"};
    EXPECT_EQ(error.ToString(),
              "{adUnitId: abcdefgh12345678, errorCode: 509, errorMessage: No fill}");
    // The expected text is built from the two forms checked above, so this covers only how the
    // outer record nests them.
    EXPECT_EQ((AdDisplayInfoError{info, error}.ToString()),
              "{adInfo: " + info.ToString() + ", error: " + error.ToString() + "}");
    EXPECT_EQ((Reward{"Reward", 1}.ToString()), "{name: Reward, amount: 1}");
}

}  // namespace
}  // namespace rue::engine::ads
