// The real window, under a private virtual X server: the game as a player
// meets it, driven through the window's own event queue.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "app/Frontend/Frontend.h"
#include "app/Frontend/WindowLoop.h"
#include "app/Frontend/XvfbDisplay.h"
#include "app/Play/PlaySession.h"
#include "engine/Core/Log.h"
#include "engine/Input/InputScript.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DebugOverlay.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/UIDump.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/Scenes/GameScene.h"
#include "game/UI/GameInterface.h"
#include "game/UI/GeneratorUI.h"

namespace rue {
namespace {

// Every test draws on one Xvfb of its own, whatever display the machine has.
class VirtualDisplay : public ::testing::Environment {
public:
    void SetUp() override {
        std::string error;
        if (!_xvfb.Start(1280, 1400, error)) {
            FAIL() << "the window tests need Xvfb (tools/install-deps test): " << error;
        }
        // Sound is not what these tests look at.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

private:
    frontend::XvfbDisplay _xvfb;
};

const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new VirtualDisplay);

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "rue-window-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(data.Path().empty());
        app::PlaySettings settings;
        settings.DataDir = data.Path();
        settings.StartScreen = false;
        settings.Seed = 1;
        std::string error;
        int status = 0;
        session = app::PlaySession::Load(settings, "rue_window_tests", error, status);
        ASSERT_TRUE(session) << error;
        frontend::FrontendOptions options;
        options.width = 360;
        options.height = 640;
        options.audio = false;
        options.vsync = false;
        // What the pictures show must not change with the machine's load.
        options.adaptive = false;
        options.contentDir = session->ContentPath();
        window = frontend::Frontend::Open(options, log, error);
        ASSERT_TRUE(window) << error;
        ASSERT_TRUE(session->Start(error)) << error;
    }

    // Runs frames of 1/30 s, stopping early once `until` holds.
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
    void Run(int frames) {
        Run(frames, [] { return false; });
    }

    GameInterface& Interface() { return *session->Game()->Scene().FindService<GameInterface>(); }

    // Where the centre of a named element of a shop's panel is on screen.
    engine::Vector2 ScreenPointOf(GeneratorUI& panel, const std::string& name) {
        std::vector<engine::RectTransform*> rects;
        panel.GetGameObject().GetComponentsInChildren(rects);
        for (auto* rect : rects) {
            if (rect->GetGameObject().Name() == name) {
                const auto* canvas = panel.GetGameObject().GetComponent<engine::Canvas>();
                const engine::Vector3 p = canvas->CanvasToScreenPoint(rect->GetRect().Center());
                return {p.x, p.y};
            }
        }
        ADD_FAILURE() << "no element " << name;
        return {0, 0};
    }

    std::string MoneyText() {
        engine::GameObject* money = session->Game()->Scene().Find("Money Amount");
        return money ? money->GetComponent<engine::Label>()->Text() : "";
    }

    TemporaryFolder data;
    engine::MemoryLog log;
    std::unique_ptr<app::PlaySession> session;
    std::unique_ptr<frontend::Frontend> window;
};

TEST_F(WindowTest, ATapOnTheBakerysBarPaysItsCycleIntoTheMoneyLabel) {
    Run(3);
    ASSERT_NE(session->Game(), nullptr);
    EXPECT_EQ(MoneyText(), "0.00");
    GeneratorUI& bakery = *Interface().Panels[0];
    // Wait for the panel to fade in far enough to take taps.
    ASSERT_TRUE(Run(60, [&] { return bakery.IsVisible(); }));
    Run(10);
    const engine::Vector2 bar = ScreenPointOf(bakery, "Bar Button");
    ASSERT_GT(bar.x, 0.0f);
    ASSERT_LT(bar.x, 360.0f);
    window->PushClick(bar);
    Run(2);
    EXPECT_TRUE(session->Game()->Shop(GeneratorType::Bakery).IsRunning());
    // The bakery's cycle lasts a second of the real clock.
    ASSERT_TRUE(Run(600, [&] { return MoneyText() != "0.00"; })) << "no money after the cycle";
    EXPECT_EQ(MoneyText(), "1.00");
}

TEST_F(WindowTest, AScriptOfInputPlaysThroughTheWindowsOwnEventQueue) {
    Run(30);
    engine::Scene& scene = session->Game()->Scene();
    const engine::UIDump dump = engine::DumpUI(scene);
    const engine::DumpedElement* selector = dump.Find("Safe Area/Buy Option");
    ASSERT_NE(selector, nullptr);
    const engine::Vector2 tap = engine::ScriptPoint(dump, *selector);
    const engine::Camera& camera = *engine::Camera::Main(scene);
    const float cameraX = camera.GetTransform().Position().x;
    const bool overlay = scene.Service<engine::DebugOverlay>().enabled;
    const std::string text = "at 0.1 tap " + std::to_string(tap.x) + " " + std::to_string(tap.y) +
                             "\n"
                             "at 0.3 drag 0.8 0.45 0.3 0.45 0.5\n"
                             "at 1.2 key F3\n"
                             "at 1.5 quit\n";
    std::string error;
    auto script = engine::InputScript::Parse(text, "walk.txt", error);
    ASSERT_TRUE(script) << error;
    engine::InputTimeline timeline(std::move(*script));
    frontend::LoopOptions loop;
    loop.frames = 300;
    loop.fixedFrameTime = 1.0f / 30.0f;
    loop.input = &timeline;
    const std::int64_t frames = frontend::RunWindowLoop(*window, session->Scenes(), loop);
    EXPECT_NEAR(static_cast<double>(frames), 45.0, 1.0) << "the quit closes the window";
    const engine::UIDump after = engine::DumpUI(scene);
    const engine::DumpedElement* caption = after.Find("Buy Option/Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Buy x10");
    EXPECT_GT(std::abs(camera.GetTransform().Position().x - cameraX), 0.5f)
        << "the drag pans the street";
    EXPECT_NE(scene.Service<engine::DebugOverlay>().enabled, overlay);
}

TEST_F(WindowTest, TheWindowShowsTheFramesPictureTexelForTexel) {
    // The first frame and a later one.
    for (const int frames : {1, 20}) {
        Run(frames);
        const std::vector<std::uint8_t> frame = window->ReadFrame();
        const std::vector<std::uint8_t> shown = window->ReadWindow();
        ASSERT_EQ(shown.size(), frame.size()) << "the picture is the window's size";
        ASSERT_FALSE(frame.empty());
        int apart = 0;
        for (std::size_t i = 0; i < frame.size(); i += 4) {
            apart += std::equal(&frame[i], &frame[i + 3], &shown[i]) ? 0 : 1;
        }
        EXPECT_EQ(apart, 0) << "after " << frames << " frames";
    }
}

TEST_F(WindowTest, TheStreetIsDrawnWithEachPanelOverItsShop) {
    Run(45);
    const std::vector<std::uint8_t> frame = window->ReadFrame();
    const int w = window->Width();
    const int h = window->Height();
    ASSERT_EQ(frame.size(), static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::string error;
    window->SaveScreenshot(std::filesystem::path(RUE_WINDOW_TEST_OUTPUT) / "street.png", error);

    // Not blank: many different colours across the picture.
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < frame.size(); i += 4 * 97) {
        colours.insert((frame[i] >> 4) << 8 | (frame[i + 1] >> 4) << 4 | (frame[i + 2] >> 4));
    }
    EXPECT_GT(colours.size(), 40u);

    // The bakery's panel is drawn right above the bakery: the card's cream
    // shows where the panel's card is, and the shop's front is below it.
    GeneratorUI& bakery = *Interface().Panels[0];
    ASSERT_TRUE(bakery.IsVisible());
    const engine::Vector2 card = ScreenPointOf(bakery, "Remaining Time");
    const auto x = static_cast<int>(card.x);
    const auto y = static_cast<int>(card.y) - 12;  // under the text, on the card
    ASSERT_TRUE(x >= 0 && x < w && y >= 0 && y < h);
    const std::uint8_t* pixel = &frame[(static_cast<std::size_t>(y) * w + x) * 4];
    EXPECT_GT(pixel[0], 200) << "not the panel's card";
    EXPECT_GT(pixel[1], 190);
    EXPECT_GT(pixel[2], 170);
    const engine::Camera& camera = *engine::Camera::Main(session->Game()->Scene());
    const ShopPlotContent& plot = session->Game()->Content().Street.Shops[0];
    const engine::Vector3 door =
        camera.WorldToScreenPoint(plot.Position + engine::Vector3{0, 1.5f, 0});
    const engine::Vector2 panel = ScreenPointOf(bakery, "Bar Button");
    EXPECT_NEAR(panel.x, door.x, 0.1f * static_cast<float>(w));
    EXPECT_GT(panel.y, door.y);
    // The wine shop's panel, twenty metres along, is too far off the view
    // direction to show.
    EXPECT_FALSE(Interface().Panels[2]->IsVisible());
}

// The mean brightness of the frame's top-left corner, where the overlay's
// figures are written on a dark shade.
double CornerBrightness(const std::vector<std::uint8_t>& frame, int width, int height) {
    double sum = 0.0;
    int count = 0;
    for (int y = height - 40; y < height - 8; ++y) {  // rows go bottom up
        for (int x = 8; x < 160; ++x) {
            const std::uint8_t* p = &frame[(static_cast<std::size_t>(y) * width + x) * 4];
            sum += p[0] + p[1] + p[2];
            ++count;
        }
    }
    return sum / count;
}

TEST_F(WindowTest, F3SwitchesTheDebugOverlayOnOverThePictureAndOffAgain) {
    Run(10);
    auto& overlay = session->Game()->Scene().Service<engine::DebugOverlay>();
    EXPECT_FALSE(overlay.enabled) << "the street's camera switches it off";
    const double without = CornerBrightness(window->ReadFrame(), window->Width(), window->Height());

    window->PushKey(engine::Key::F3);
    Run(1);
    EXPECT_TRUE(overlay.enabled);
    const double with = CornerBrightness(window->ReadFrame(), window->Width(), window->Height());
    EXPECT_LT(with, without * 0.8) << "the figures' shade darkens the corner";

    window->PushKey(engine::Key::F3);
    Run(1);
    EXPECT_FALSE(overlay.enabled);
    const double after = CornerBrightness(window->ReadFrame(), window->Width(), window->Height());
    EXPECT_NEAR(after, without, without * 0.1);
}

// Played in real time (the frame cap, the idle steps) until `until` holds,
// for ten seconds at most.
template <typename F>
void Play(frontend::Frontend& window, engine::SceneManager& scenes, F until) {
    const auto start = std::chrono::steady_clock::now();
    frontend::LoopOptions loop;
    loop.stopRequested = [&] {
        return until() || std::chrono::steady_clock::now() - start > std::chrono::seconds(10);
    };
    frontend::RunWindowLoop(window, scenes, loop);
}

TEST_F(WindowTest, AWindowNobodySeesKeepsEarningAndDrawsNothing) {
    Run(1);
    ASSERT_NE(session->Game(), nullptr);
    GeneratorUI& bakery = *Interface().Panels[0];
    ASSERT_TRUE(Run(90, [&] { return bakery.IsVisible(); }));
    Run(10);
    auto launch = [&] {
        window->PushClick(ScreenPointOf(bakery, "Bar Button"));
        Run(2);
        ASSERT_TRUE(session->Game()->Shop(GeneratorType::Bakery).IsRunning());
    };
    const std::filesystem::path save = std::filesystem::path(data.Path()) / "data_0.qel";

    // Hidden (minimised): the bakery's cycle of a second of the real clock
    // pays while no frame is drawn, and drawing comes back with the window.
    launch();
    window->Hide();
    const std::int64_t drawnBefore = window->FramesDrawn();
    Play(*window, session->Scenes(), [&] { return MoneyText() == "1.00"; });
    EXPECT_EQ(MoneyText(), "1.00");
    EXPECT_EQ(window->FramesDrawn(), drawnBefore);
    window->Show();
    Run(2);
    EXPECT_GT(window->FramesDrawn(), drawnBefore);

    // Out of focus: the game saves as focus goes, and goes on earning
    // undrawn.
    launch();
    auto savedAt = [&] {
        std::error_code none;
        return std::filesystem::last_write_time(save, none);
    };
    const auto before = savedAt();
    window->PushFocusChange(false);
    const std::int64_t drawnUnfocused = window->FramesDrawn();
    Play(*window, session->Scenes(), [&] { return MoneyText() == "2.00"; });
    EXPECT_EQ(MoneyText(), "2.00");
    EXPECT_EQ(window->FramesDrawn(), drawnUnfocused);
    EXPECT_NE(savedAt(), before) << "no save when focus went";
    window->PushFocusChange(true);
    Run(2);
    EXPECT_GT(window->FramesDrawn(), drawnUnfocused);
}

// A fresh game's street in a window of its own at Low quality, its still
// part kept as a picture or drawn whole every frame.
struct LowStreet {
    TemporaryFolder data;
    engine::MemoryLog log;
    std::unique_ptr<app::PlaySession> session;
    std::unique_ptr<frontend::Frontend> window;

    explicit LowStreet(bool keptPicture) {
        app::PlaySettings settings;
        settings.DataDir = data.Path();
        settings.StartScreen = false;
        settings.Seed = 1;
        std::string error;
        int status = 0;
        session = app::PlaySession::Load(settings, "rue_window_tests", error, status);
        frontend::FrontendOptions options;
        options.width = 360;
        options.height = 640;
        options.audio = false;
        options.vsync = false;
        options.adaptive = false;
        options.quality = frontend::FrontendOptions::Quality::Low;
        options.keptPicture = keptPicture;
        if (session) {
            options.contentDir = session->ContentPath();
            window = frontend::Frontend::Open(options, log, error);
        }
        if (!window || !session->Start(error)) {
            ADD_FAILURE() << error;
            window.reset();
        }
    }
    // Frames of 1/30 s, with a script's hand on the window.
    void Run(int frames, engine::InputTimeline* input = nullptr) {
        frontend::LoopOptions loop;
        loop.frames = frames;
        loop.fixedFrameTime = 1.0f / 30.0f;
        loop.input = input;
        frontend::RunWindowLoop(*window, session->Scenes(), loop);
    }
};

// A drag across the street (the camera pans) from a second in.
engine::InputTimeline Pan() {
    std::string error;
    auto script = engine::InputScript::Parse("at 1 drag 0.8 0.6 0.3 0.6 0.5\n", "pan.txt", error);
    EXPECT_TRUE(script) << error;
    return engine::InputTimeline(std::move(*script));
}

// Pixels whose colour differs by more than `levels` in some channel.
int PixelsApart(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                int levels) {
    int apart = 0;
    for (std::size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(static_cast<int>(a[i + c]) - static_cast<int>(b[i + c])) > levels) {
                ++apart;
                break;
            }
        }
    }
    return apart;
}

TEST(KeptPictureTest, TheStillStreetIsDrawnOnceWhileTheCameraRestsAndAgainAfterItMoves) {
    LowStreet street(true);
    ASSERT_TRUE(street.window);
    street.Run(60);  // the still shapes settle into the merged buffers
    const int settled = street.window->StreetPictureDraws();
    EXPECT_GE(settled, 1);
    street.Run(60);
    EXPECT_LE(street.window->StreetPictureDraws() - settled, 1)
        << "walkers come and go; the street stays";
    // The camera moves along the street for ten frames, then rests.
    engine::Transform& camera =
        engine::Camera::Main(*street.session->Scenes().Current())->GetTransform();
    const int beforeMove = street.window->StreetPictureDraws();
    for (int frame = 0; frame < 10; ++frame) {
        camera.SetPosition(camera.Position() + engine::Vector3{0.05f, 0.0f, 0.0f});
        street.Run(1);
    }
    EXPECT_LE(street.window->StreetPictureDraws() - beforeMove, 1)
        << "while the view moves, frames are drawn whole";
    const int moved = street.window->StreetPictureDraws();
    street.Run(30);
    EXPECT_EQ(street.window->StreetPictureDraws() - moved, 1) << "drawn once for the new view";
}

TEST(KeptPictureTest, TheKeptStreetWithWhatMovesOverItLooksAsTheWholeStreetDrawn) {
    // Same seed, same frames, same hand: the walkers stand where they stood
    // in both, and only the shadows they cast over the kept picture are
    // worked out another way (pixel by pixel from the kept depth).
    LowStreet kept(true);
    LowStreet whole(false);
    ASSERT_TRUE(kept.window && whole.window);
    auto compare = [&](const char* when) {
        const std::vector<std::uint8_t> a = kept.window->ReadFrame();
        const std::vector<std::uint8_t> b = whole.window->ReadFrame();
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        EXPECT_LT(PixelsApart(a, b, 24), static_cast<int>(a.size() / 4) / 500) << when;
    };
    kept.Run(60);
    whole.Run(60);
    compare("resting");
    // The drag begins a second into these frames and ends half a second later.
    engine::InputTimeline panKept = Pan();
    engine::InputTimeline panWhole = Pan();
    kept.Run(40, &panKept);
    whole.Run(40, &panWhole);
    compare("panning");
    kept.Run(30);
    whole.Run(30);
    compare("after the pan");
    EXPECT_GE(kept.window->StreetPictureDraws(), 2);
}

TEST(KeptPictureTest, AFrameDrawnOnlyWhereSomethingChangedIsTheFrameDrawnWhole) {
    // Over the kept picture a frame draws again only where something moved
    // or changed since the last one, over that frame's picture. The same
    // scene drawn again whole must show the same pixels: a walker that
    // moved leaves no trail, a bar that fills and a text that changes are
    // drawn anew, and so is the street around the camera once it has
    // panned.
    LowStreet street(true);
    ASSERT_TRUE(street.window);
    frontend::Frontend& window = *street.window;
    street.Run(60);
    engine::Scene& scene = *street.session->Scenes().Current();
    auto drawnWholeMatches = [&](const std::string& when) {
        const std::vector<std::uint8_t> part = window.ReadFrame();
        window.DrawWholeNextFrame();
        window.Draw(scene);
        EXPECT_DOUBLE_EQ(window.LastFrameShare(), 1.0);
        const std::vector<std::uint8_t> whole = window.ReadFrame();
        ASSERT_EQ(part.size(), whole.size());
        EXPECT_EQ(PixelsApart(part, whole, 2), 0) << when;
    };
    double least = 1.0;
    for (int check = 0; check < 6; ++check) {
        street.Run(7);
        least = std::min(least, window.LastFrameShare());
        drawnWholeMatches("walkers walking, check " + std::to_string(check));
    }
    EXPECT_LT(least, 0.5) << "the frames at rest were drawn whole";
    // A tap on the bakery's bar: the bar fills (with the real clock, so a
    // frame drawn again later shows it fuller), and when its cycle ends the
    // money label changes and the bar empties.
    GeneratorUI& bakery = *scene.FindService<GameInterface>()->Panels[0];
    const auto* canvas = bakery.GetGameObject().GetComponent<engine::Canvas>();
    std::vector<engine::RectTransform*> rects;
    bakery.GetGameObject().GetComponentsInChildren(rects);
    for (auto* rect : rects) {
        if (rect->GetGameObject().Name() == "Bar Button") {
            const engine::Vector3 p = canvas->CanvasToScreenPoint(rect->GetRect().Center());
            window.PushClick({p.x, p.y});
        }
    }
    engine::GameObject* money = scene.Find("Money Amount");
    ASSERT_NE(money, nullptr);
    const engine::Label& moneyLabel = *money->GetComponent<engine::Label>();
    const auto started = std::chrono::steady_clock::now();
    while (moneyLabel.Text() == "0.00" &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        street.Run(1);
    }
    EXPECT_NE(moneyLabel.Text(), "0.00") << "the tap paid nothing";
    street.Run(2);
    drawnWholeMatches("the money label changed");
    // The camera pans and rests again.
    engine::InputTimeline pan = Pan();
    street.Run(40, &pan);
    street.Run(30);
    drawnWholeMatches("after the pan");
}

}  // namespace
}  // namespace rue
