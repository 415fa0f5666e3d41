/*
 * Runs the ads test screen either headless, on simulated time, or in a real window. AdsTestCommand
 * parses the options, loads the content together with the ads changes given on the command line,
 * and passes the resulting ads settings to one of two runners. Both build the scene with
 * BuildAdsTestScene; the headless one presses the button through a hook before the frame, the
 * windowed one leaves that to the player. Wrong options, content that does not load and a missing
 * display each end with their own message before a scene is built.
 */
#include "app/Commands/AdsTestCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Commands/PlayCommand.h"
#include "app/Commands/WindowOptions.h"
#include "app/Frontend/Frontend.h"
#include "app/Frontend/WindowLoop.h"
#include "app/Session/CommandContent.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/Ads/AdsTestScene.h"
#include "game/Content/ContentDirectory.h"

namespace rue::app {

const char* const AdsTestUsage =
    "usage: rue ads-test [--headless] [--seconds S] [--ads OPTIONS] [--seed N]\n"
    "                    [--content DIR] [--window WxH]\n"
    "\n"
    "Opens the ads test screen: it starts the ads network with the game's app key,\n"
    "keeps a rewarded video loaded, shows it when its button is pressed, and logs\n"
    "every notification of the network.\n"
    "\n"
    "  --headless      run without a window for S seconds, pressing the button\n"
    "                  whenever it is enabled and watching each video to the end,\n"
    "                  and print the log\n"
    "  --seconds S     simulated seconds of a headless run (default 60)\n"
    "  --ads OPTIONS   change the simulated network for this run, any of\n"
    "                  init-failures=N,init-failure-rate=R,load-failures=N,fill=F,\n"
    "                  display-failures=N,latency=S,init-latency=S,load-latency=S,\n"
    "                  video=S,refresh=S,seed=N (content/ads.json has the defaults)\n"
    "  --seed N        seed of the scene's random numbers (default 1)\n"
    "  --content DIR   the content folder (default: the game's own)\n"
    "  --window WxH    open the window at W x H pixels (default: a 9:16 portrait\n"
    "                  window 90 % of the screen's height)\n";

namespace {

struct Options {
    bool Headless = false;
    double Seconds = 60.0;
    std::string Ads;
    std::uint64_t Seed = 1;
    std::optional<std::string> ContentDir;
    std::optional<WindowSize> Window;
};

// Accepts the text only when from_chars consumes all of it, so 12x fails although it starts with a
// number. For an unsigned T a minus sign fails too, which keeps --seed -1 from becoming a huge
// seed.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Reads the arguments after the command's name and stops at the first bad one, with error set and
// nothing returned. An option may be repeated; the last value wins.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Takes the next argument as the option's value and moves i onto it, so that the loop does
        // not read it again as an option. At the end of the line it sets error instead.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (option == "--headless") {
            options.Headless = true;
        } else if (option == "--seconds") {
            const auto text = value();
            double seconds = 0.0;
            // from_chars also reads nan, which passes both range comparisons, so isfinite is what
            // keeps it out. The missing value is tested first because text is dereferenced right
            // after.
            if (!text || !ParseNumber(*text, seconds) || !std::isfinite(seconds) || seconds < 0.0 ||
                seconds > 86400.0) {
                // error is already filled when the value was missing, and that message is kept;
                // the rule is given for a value that is there but wrong. --seed and --window do
                // the same.
                error =
                    error.empty() ? "--seconds must be a number of seconds from 0 to 86400" : error;
                return std::nullopt;
            }
            options.Seconds = seconds;
        } else if (option == "--ads") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            options.Ads = std::string(*text);
        } else if (option == "--seed") {
            const auto text = value();
            if (!text || !ParseNumber(*text, options.Seed)) {
                error = error.empty() ? "--seed must be a whole number, at least 0" : error;
                return std::nullopt;
            }
        } else if (option == "--content") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            options.ContentDir = std::string(*text);
        } else if (option == "--window") {
            const auto text = value();
            options.Window = text ? ParseWindowSize(*text) : std::nullopt;
            if (!options.Window) {
                error = error.empty() ? std::string(WindowSizeRule) : error;
                return std::nullopt;
            }
        } else {
            error = "unknown option " + std::string(option) + " (see rue ads-test --help)";
            return std::nullopt;
        }
    }
    return options;
}

// Prints every line as it is logged, stamped with the simulated time.
class PrintingLog final : public engine::Log {
public:
    // Holds a reference to the caller's pointer, not a copy of it: the scene takes the log in its
    // constructor, so the log has to exist first and learns of the scene later. The caller's
    // pointer must outlive the log.
    explicit PrintingLog(const engine::Scene*& scene) : _scene(scene) {}
    void Write(Level level, std::string_view message) override {
        _memory.Write(level, message);
        // Lines written while the scene is still being constructed find a null pointer and are
        // stamped 0.00.
        const double time = _scene ? _scene->GetTime().elapsed : 0.0;
        const std::string prefix =
            level == Level::Info ? std::string() : std::string(engine::LevelName(level)) + ": ";
        // A string_view need not end in a null character, so the length is passed along with the
        // data.
        std::printf("[%7.2f s] %s%.*s\n", time, prefix.c_str(), static_cast<int>(message.size()),
                    message.data());
        // Flushed line by line, so the log can be followed as it grows even when stdout is a pipe
        // or a file.
        std::fflush(stdout);
    }
    const engine::MemoryLog& Memory() const { return _memory; }

private:
    const engine::Scene*& _scene;
    engine::MemoryLog _memory;
};

int RunHeadless(const Options& options, const AdsSettings& settings) {
    engine::FakeClock clock;
    const engine::Scene* current = nullptr;
    PrintingLog log(current);
    engine::Scene scene(clock, options.Seed, &log);
    // Set before the scene is filled, so whatever the build logs is already stamped with the
    // scene's own time.
    current = &scene;
    const AdsTestScene parts = BuildAdsTestScene(scene, settings, nullptr);
    engine::HeadlessRunner runner(scene, clock);
    runner.SetBeforeFrame([&] { PressWhenEnabled(scene, parts); });
    // The step is fixed at a sixtieth of a second, so the default 60 seconds make about 3600
    // frames.
    runner.RunSeconds(options.Seconds, 1.0f / 60.0f);
    return 0;
}

int RunWindow(const Options& options, const AdsSettings& settings,
              const ContentDirectory& directory) {
    engine::SystemClock clock;
    engine::StderrLog stderrLog;
    // Receives the same lines as stderr through the tee and is handed to the scene's builder,
    // where the headless run passes null. It is declared before scenes, so it outlives the builder
    // that refers to it.
    engine::MemoryLog memory;
    engine::TeeLog log;
    log.Add(stderrLog);
    log.Add(memory);
    frontend::FrontendOptions frontendOptions;
    frontendOptions.contentDir = directory.Path;
    frontendOptions.audio = false;
    if (options.Window) {
        frontendOptions.width = options.Window->width;
        frontendOptions.height = options.Window->height;
    }
    std::string error;
    // The window is opened before the scene manager exists, so without a display the run ends here
    // and no part of the ads scene has started.
    auto window = frontend::Frontend::Open(frontendOptions, log, error);
    if (!window) {
        std::fprintf(stderr,
                     "rue ads-test: no window can be opened here (%s); try rue ads-test "
                     "--headless\n",
                     error.c_str());
        return NoDisplayStatus;
    }
    engine::SceneManager scenes(clock, log, options.Seed);
    // The name has to be registered before LoadScene asks for it. The builder holds settings by
    // reference; they belong to the content in AdsTestCommand, which stays alive until the window
    // loop has returned.
    scenes.Register(AdsTestSceneName, [&settings, &memory](engine::Scene& scene) {
        BuildAdsTestScene(scene, settings, &memory);
    });
    scenes.LoadScene(AdsTestSceneName);
    frontend::RunWindowLoop(*window, scenes, {});
    return 0;
}

}  // namespace

int AdsTestCommand(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "rue ads-test: %s\n", error.c_str());
        return 2;
    }
    // The ads changes are applied while loading, so a mistake in --ads is reported here with the
    // content errors and not by ParseOptions, which stores the text unread.
    const auto content = LoadCommandContent(options->ContentDir, options->Ads, argv[0], error);
    if (!content) {
        std::fprintf(stderr, "rue ads-test: %s\n", error.c_str());
        return ContentErrorStatus;
    }
    return options->Headless ? RunHeadless(*options, content->Ads)
                             : RunWindow(*options, content->Ads, content->Directory);
}

}  // namespace rue::app
