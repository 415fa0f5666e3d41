/*
 * Plays a fixed number of frames in a window and saves the window's picture as a PNG. The options
 * are read first, then the data folder is settled and the session loaded, because the window needs
 * the session's content path. A display is found or a virtual one started, the window is opened,
 * and only then does the session start and the frame loop run. A failure at any of these stages
 * ends the command with a message and an exit status.
 */
#include "app/Commands/ScreenshotCommand.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/Commands/PlayCommand.h"
#include "app/Commands/WindowOptions.h"
#include "app/Frontend/Frontend.h"
#include "app/Frontend/WindowLoop.h"
#include "app/Frontend/XvfbDisplay.h"
#include "app/Play/PlaySession.h"
#include "app/Session/DataFolder.h"
#include "engine/Core/Log.h"
#include "engine/Input/InputScript.h"
#include "engine/Render/DebugOverlay.h"
#include "engine/Scene/Scene.h"

namespace rue::app {

// The ranges and defaults quoted here are plain text. The values that count are in the code below,
// so a change to one has to be made in both places.
const char* const ScreenshotUsage =
    "usage: rue screenshot --frames N --out FILE.png [--data-dir D] [--content DIR]\n"
    "                      [--window WxH] [--input FILE] [--start-screen]\n"
    "                      [--seed N] [--quality high|low] [--debug-overlay]\n"
    "\n"
    "Runs the street in a window for N frames of 1/30 s and writes the last frame\n"
    "drawn as a PNG. Without a display it draws on a virtual X server (Xvfb) of its\n"
    "own. Without --data-dir the game starts from a fresh, temporary data folder,\n"
    "so no save of yours is read or changed.\n"
    "\n"
    "  --frames N       frames to run, 1 to 100000\n"
    "  --out FILE.png   where the picture goes\n"
    "  --data-dir D     the data folder to play from (and save to)\n"
    "  --content DIR    the content folder (default: the game's own)\n"
    "  --window WxH     window size in pixels (default 720x1280); --width W and\n"
    "                   --height H set one side each\n"
    "  --input FILE     play a script of timed input through the window's event\n"
    "                   queue while the frames run (see rue --help; its times\n"
    "                   are the frames' own, 1/30 s a frame)\n"
    "  --clipboard FILE start with FILE's text on the clipboard (a save code for\n"
    "                   the settings' Import)\n"
    "  --start-screen   begin at the start screen instead of the street\n"
    "  --seed N         seed of the street's random numbers (default 1)\n"
    "  --quality Q      high (the default: multisampled, soft shadows) or low, the\n"
    "                   picture a computer without a GPU plays at\n"
    "  --debug-overlay  draw the developer's overlay (walkable mesh, agents, frame\n"
    "                   times) over the picture, as F3 does in the game\n";
// Returns 2 for a wrong command line, NoDisplayStatus when there is no display or window, the
// status chosen by PlaySession::Load when loading fails, and 1 for a failed folder, start or
// picture.
int ScreenshotCommand(int argc, char** argv) {
    PlaySettings settings;
    // These two replace the settings' own defaults: the run begins in the street, and without
    // --seed each run uses the same seed.
    settings.StartScreen = false;
    settings.Seed = 1;
    // -1 stands for "not given". Accepted values start at 1, so the check after the loop cannot
    // mistake one for it.
    long long frames = -1;
    std::string out;
    int width = 720;
    int height = 1280;
    bool debugOverlay = false;
    bool low = false;
    std::optional<engine::InputTimeline> input;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        // An option that needs a value but comes last matches none of the branches that ask for
        // one, and is reported as an unknown option.
        const bool hasValue = i + 1 < argc;
        // Moves `i` on to the value, so afterwards argv[i - 1] is the option's name; the message
        // for --width and --height uses that.
        auto whole = [&](long long minimum, long long maximum) {
            return ParseWhole(argv[++i], minimum, maximum);
        };
        if (option == "--frames" && hasValue) {
            const auto n = whole(1, 100000);
            if (!n) {
                std::fprintf(stderr,
                             "rue screenshot: --frames must be a whole number from 1 to 100000\n");
                return 2;
            }
            frames = *n;
        } else if (option == "--out" && hasValue) {
            out = argv[++i];
        } else if (option == "--data-dir" && hasValue) {
            settings.DataDir = argv[++i];
        } else if (option == "--content" && hasValue) {
            settings.ContentDir = argv[++i];
        } else if ((option == "--width" || option == "--height") && hasValue) {
            const auto n = whole(MinWindowSide, MaxWindowSide);
            if (!n) {
                std::fprintf(stderr, "rue screenshot: %s must be 64 to 8192 pixels\n", argv[i - 1]);
                return 2;
            }
            (option == "--width" ? width : height) = static_cast<int>(*n);
        } else if (option == "--window" && hasValue) {
            // Later options win side by side: `--window 800x600 --width 1000` gives 1000x600,
            // while the reverse order gives 800x600.
            const auto size = ParseWindowSize(argv[++i]);
            if (!size) {
                std::fprintf(stderr, "rue screenshot: %s, got %s\n", WindowSizeRule, argv[i]);
                return 2;
            }
            width = size->width;
            height = size->height;
        } else if (option == "--input" && hasValue) {
            std::string error;
            // The script is loaded while the options are read, so a broken one ends the command
            // with status 2 before a folder or window exists.
            auto script = engine::InputScript::Load(argv[++i], error);
            if (!script) {
                std::fprintf(stderr, "rue screenshot: %s\n", error.c_str());
                return 2;
            }
            input.emplace(std::move(*script));
        } else if (option == "--clipboard" && hasValue) {
            settings.ClipboardFile = argv[++i];
        } else if (option == "--start-screen") {
            settings.StartScreen = true;
        } else if (option == "--quality" && hasValue) {
            const std::string_view quality = argv[++i];
            if (quality != "high" && quality != "low") {
                std::fprintf(stderr, "rue screenshot: --quality must be high or low\n");
                return 2;
            }
            low = quality == "low";
        } else if (option == "--debug-overlay") {
            debugOverlay = true;
        } else if (option == "--seed" && hasValue) {
            // The upper limit fits a signed long long, so the cast to unsigned below keeps the
            // value as it is.
            const auto seed = whole(1, 1LL << 62);
            if (!seed) {
                std::fprintf(stderr, "rue screenshot: --seed must be a whole number from 1\n");
                return 2;
            }
            settings.Seed = static_cast<std::uint64_t>(*seed);
        } else {
            std::fprintf(stderr, "rue screenshot: unknown option %s (see rue screenshot --help)\n",
                         argv[i]);
            return 2;
        }
    }
    if (frames < 0 || out.empty()) {
        std::fprintf(stderr, "rue screenshot: --frames and --out are needed (see --help)\n");
        return 2;
    }
    std::string error;
    // Declared before the session, so the session that plays from this folder is destroyed first.
    std::optional<engine::TemporaryFolder> temporary;
    if (!DefaultToTemporaryFolder(settings.DataDir, temporary, "rue-screenshot", error)) {
        std::fprintf(stderr, "rue screenshot: %s\n", error.c_str());
        return 1;
    }
    int status = 0;
    auto session = PlaySession::Load(settings, argv[0], error, status);
    if (!session) {
        std::fprintf(stderr, "rue screenshot: %s\n", error.c_str());
        return status;
    }

    // Declared before the window: destruction runs in reverse, so the window goes before the
    // virtual display it may be drawn on. It stays unstarted when a display exists.
    frontend::XvfbDisplay xvfb;
    frontend::FrontendOptions options;
    options.width = width;
    options.height = height;
    // A picture is worth the slower drawing, even without a GPU (unless the
    // picture asked for is the one such a computer shows).
    options.quality =
        low ? frontend::FrontendOptions::Quality::Low : frontend::FrontendOptions::Quality::High;
    options.adaptive = false;
    // Time advances by a fixed step per frame below, so the frames need not wait for a screen.
    options.vsync = false;
    options.audio = false;
    options.contentDir = session->ContentPath();
    engine::StderrLog windowLog;
    const char* display = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no display.
    if (display == nullptr || *display == '\0') {
        // The virtual screen is at least 1280 wide and 1088 high and always 64 pixels higher than
        // the window: the default 720x1280 gets a screen of 1280x1344.
        if (!xvfb.Start(std::max(width, 1280), std::max(height, 1024) + 64, error)) {
            std::fprintf(stderr,
                         "rue screenshot: no display, and no virtual one: %s; `rue simulate` "
                         "runs the game without a window.\n",
                         error.c_str());
            return NoDisplayStatus;
        }
    }
    // On a machine without a display there is nothing to open a window on until the step above has
    // succeeded.
    auto window = frontend::Frontend::Open(options, windowLog, error);
    if (!window) {
        std::fprintf(stderr, "rue screenshot: no window can be opened here (%s)\n", error.c_str());
        return NoDisplayStatus;
    }
    if (!session->Start(error)) {
        std::fprintf(stderr, "rue screenshot: %s\n", error.c_str());
        return 1;
    }
    frontend::LoopOptions loop;
    loop.frames = frames;
    // Game time depends on the frame count alone: 300 frames are 10 seconds, however long each
    // takes to draw.
    loop.fixedFrameTime = 1.0f / 30.0f;
    // The loop gets a pointer into `input`, which must therefore stay alive and in place until
    // RunWindowLoop returns.
    loop.input = input ? &*input : nullptr;
    if (debugOverlay) {
        // Switched on after every frame: the street's camera switches it
        // off when it is made, and the last frame must show it.
        loop.afterFrame = [](engine::Scene& scene, std::int64_t) {
            scene.Service<engine::DebugOverlay>().enabled = true;
        };
    }
    frontend::RunWindowLoop(*window, session->Scenes(), loop);
    if (!window->SaveScreenshot(out, error)) {
        std::fprintf(stderr, "rue screenshot: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote %s (%d x %d, %lld frames)\n", out.c_str(), window->Width(), window->Height(),
                frames);
    return 0;
}

}  // namespace rue::app
