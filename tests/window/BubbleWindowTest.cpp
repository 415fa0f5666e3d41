// The reward bubble and a rewarded video in the real window, driven by
// clicks pushed into the window's own event queue (the virtual display is
// set up by the window tests' environment).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/Frontend/Frontend.h"
#include "app/Frontend/WindowLoop.h"
#include "app/Play/PlaySession.h"
#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Core/Log.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/Ads/StandInCarrier.h"
#include "game/Characters/Bulle.h"
#include "game/Characters/Pedestrian.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/Scenes/GameScene.h"
#include "game/UI/BonusDisplay.h"

namespace rue {
namespace {

// Holds one game session and the window that shows it, both made afresh for each test. A failed
// ASSERT in SetUp ends it early, and gtest then skips the test body but still calls TearDown,
// which copes with pointers that are still null.
class BubbleWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rue-bubble-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's in place, so the string must be
        // writable and holds the final path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data = pattern;
        app::PlaySettings settings;
        settings.DataDir = data;
        settings.StartScreen = false;
        settings.Seed = 1;
        settings.Developer = true;
        settings.Ads = "latency=0.2,video=1,fill=1";
        std::string error;
        int status = 0;
        session = app::PlaySession::Load(settings, "rue_window_tests", error, status);
        ASSERT_TRUE(session) << error;
        frontend::FrontendOptions options;
        options.width = 360;
        options.height = 640;
        options.audio = false;
        options.vsync = false;
        options.adaptive = false;
        // The content path comes from the session, so Load has to precede Open; Start follows once
        // the window exists.
        options.contentDir = session->ContentPath();
        window = frontend::Frontend::Open(options, log, error);
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(session->Start(error)) << error;
    }
    void TearDown() override {
        // The window goes first, then the session, and the data folder only when neither is left.
        // The error_code overload reports a failed removal without throwing out of the teardown.
        window.reset();
        session.reset();
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    // Plays up to `frames` frames one by one and tests `until` after each, so at least one frame
    // runs even if the condition already holds. Returns false when the frames run out. Time is
    // simulated at 1/30 s a frame: Run(120, ...) covers four seconds of play.
    template <typename F>
    bool Run(int frames, F until) {
        for (int i = 0; i < frames; ++i) {
            frontend::LoopOptions loop;
            loop.frames = 1;
            loop.fixedFrameTime = 1.0f / 30.0f;
            frontend::RunWindowLoop(*window, session->Scenes(), loop);
            if (until()) {
                return true;
            }
        }
        return false;
    }

    // Where the middle of a UI element is on screen.
    static engine::Vector2 ScreenPointOf(const engine::Component& element) {
        // The rect is in canvas coordinates while PushClick is given screen ones, so the centre is
        // converted through the root canvas.
        const auto* rect = element.GetGameObject().GetComponent<engine::RectTransform>();
        const engine::Vector3 p = rect->RootCanvas()->CanvasToScreenPoint(rect->GetRect().Center());
        return {p.x, p.y};
    }

    std::string data;
    engine::MemoryLog log;
    std::unique_ptr<app::PlaySession> session;
    std::unique_ptr<frontend::Frontend> window;
};

TEST_F(BubbleWindowTest, TheDeveloperCommandsBubblePaysAfterAWatchedVideo) {
    ASSERT_TRUE(Run(10, [&] { return session->Game() != nullptr; }));
    GameScene& game = *session->Game();
    GameSceneObjects& objects = game.Objects();
    // The session starts the ads; wait for a video to be ready.
    ASSERT_TRUE(Run(120, [&] { return objects.RewardedAds->IsRewardedAdReady(); }));

    engine::GameObject* command = game.Scene().Find("Bubble Command");
    ASSERT_NE(command, nullptr);
    // The click only waits in the queue here; the frames played by the next Run deliver it.
    window->PushClick(ScreenPointOf(*command->GetComponent<engine::Button>()));
    Bulle& bulle = *objects.BubbleCarrier->GetBulle();
    ASSERT_TRUE(Run(5, [&] { return bulle.IsVisible(); }));
    bulle.Display(4);  // the badge is drawn at random; this one asks for a video

    engine::GameObject* bubble = game.Scene().Find("Bubble");
    ASSERT_NE(bubble, nullptr);
    window->PushClick(ScreenPointOf(*bubble->GetComponent<engine::RectTransform>()));
    engine::ads::SimulatedAdsProvider& network = *objects.AdsNetwork;
    ASSERT_TRUE(Run(5, [&] { return network.IsVideoShowing(); })) << "the tap missed the bubble";
    EXPECT_FALSE(bulle.IsVisible());
    // Read while the video is showing, so money paid at the tap itself would not count as the
    // reward.
    const BigFloat before = game.Economy().Currency().Value();
    // Ninety frames are three simulated seconds. A complete video stays up until its close button
    // is clicked.
    ASSERT_TRUE(Run(90, [&] { return network.IsVideoComplete(); }));
    window->PushClick(ScreenPointOf(*network.Overlay().CloseButton()));
    ASSERT_TRUE(Run(10, [&] { return !network.IsVideoShowing(); }));
    // The condition is never true, so exactly three frames pass and the result has no meaning.
    Run(3, [] { return false; });
    EXPECT_TRUE(game.Economy().Currency().Value() > before);
    const engine::Label* popup = objects.BonusPopup->GetLabel();
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    // Searching backwards from position 0 can match only at the start, so this tests for the "+ "
    // prefix.
    EXPECT_EQ(popup->Text().rfind("+ ", 0), 0u) << popup->Text();
}

// Someone walking along the street, turned a quarter from the camera, in the
// middle third of the window: the heading that used to show a bubble edge on.
Pedestrian* WalkerInView(GameScene& game, const engine::Camera& camera) {
    for (const auto& object : game.Scene().Objects()) {
        auto* walker = object->GetComponent<Pedestrian>();
        // An x of at least 0.95 in the unit forward vector means a heading within about 18 degrees
        // of the x axis, either way along it.
        if (walker == nullptr || !walker->IsActiveAndEnabled() || walker->IsParked() ||
            std::fabs(walker->GetTransform().Forward().x) < 0.95f) {
            continue;
        }
        const engine::Vector3 head =
            walker->GetTransform().Position() + engine::Vector3{0, 2.5f, 0};
        const engine::Vector3 screen = camera.WorldToScreenPoint(head);
        // A positive z keeps out points behind the camera. The bounds 120 and 240 are thirds of
        // the 360 pixel width set in SetUp and must change with it.
        if (screen.z > 0.0f && screen.x > 120.0f && screen.x < 240.0f) {
            return walker;
        }
    }
    // Null is an ordinary answer: the caller plays another frame and asks again.
    return nullptr;
}

TEST_F(BubbleWindowTest, ATapOnTheBubbleOfSomeoneWalkingByCollectsIt) {
    ASSERT_TRUE(Run(10, [&] { return session->Game() != nullptr; }));
    GameScene& game = *session->Game();
    const engine::Camera& camera = *engine::Camera::Main(game.Scene());
    Pedestrian* walker = nullptr;
    // The assignment inside the condition keeps the walker found on the last frame played; the
    // wait is at most 30 simulated seconds.
    ASSERT_TRUE(Run(900, [&] { return (walker = WalkerInView(game, camera)) != nullptr; }))
        << "nobody walked by";
    // As on leaving a shop: the bubble goes to this walker.
    BulleManager& bulles = game.Economy().BulleManager();
    bulles.SkipSpawnDelay();
    int factor = 0;
    ASSERT_TRUE(bulles.CanDisplayBulle(walker, factor));
    // No video is expected with this badge, unlike the 4 in the test above: the tap alone has to
    // collect it.
    walker->GetBulle()->Display(0);
    Run(2, [] { return false; });
    ASSERT_EQ(bulles.CurrentBulle(), walker);

    // Off its centre by a third of its height: inside the round bubble.
    const auto* bubble = walker->GetBulle()
                             ->GetGameObject()
                             .GetTransform()
                             .Children()
                             .front()
                             ->GetGameObject()
                             .GetComponent<engine::RectTransform>();
    const engine::Canvas& canvas = *bubble->RootCanvas();
    const engine::Rect rect = bubble->GetRect();
    const engine::Vector3 centre = canvas.CanvasToScreenPoint(rect.Center());
    // Converting the middle of the top edge as well as the centre gives the radius in screen
    // pixels, whatever the canvas scale; fabs makes the direction of the y axis irrelevant.
    const engine::Vector3 top = canvas.CanvasToScreenPoint({rect.Center().x, rect.YMax()});
    const float radius = std::fabs(top.y - centre.y);
    // Guards the click below: on a tiny bubble the offset would shrink to almost nothing and prove
    // little about taps away from the centre.
    ASSERT_GT(radius, 10.0f);
    const BigFloat before = game.Economy().Currency().Value();
    // With a radius of 20 pixels this lands 12 to the right of the centre, 0.3 of the full height.
    window->PushClick({centre.x + radius * 0.6f, centre.y});
    // The manager lets go of its current carrier once the bubble is collected, so a null here
    // shows that the tap landed.
    ASSERT_TRUE(Run(5, [&] { return bulles.CurrentBulle() == nullptr; })) << "the tap missed";
    EXPECT_TRUE(game.Economy().Currency().Value() > before);
}

}  // namespace
}  // namespace rue
