/*
 * Runs the game headless for a number of frames, then lists the UI elements of the scene that is
 * current at the end. ParseOptions fills one Options value, whose parts go to PlaySession::Load
 * and RunHeadlessLoop. The session must be loaded and started before the loop can take its clock
 * and scenes, and the dump is made after the last frame. ToJson and PrintText are two views of the
 * same UIDump.
 */
#include "app/Commands/UiDumpCommand.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Commands/WindowOptions.h"
#include "app/Frontend/FontSet.h"
#include "app/Frontend/FontTextMeasure.h"
#include "app/Play/HeadlessLoop.h"
#include "app/Play/PlaySession.h"
#include "app/Session/DataFolder.h"
#include "engine/Core/Log.h"
#include "engine/Input/ScriptPlayer.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/UIDump.h"

namespace rue::app {

const char* const UiDumpUsage =
    "usage: rue ui-dump [--frames N] [--input FILE] [--window WxH] [--json]\n"
    "                   [--start-screen] [--data-dir D] [--content DIR] [--seed N]\n"
    "\n"
    "Runs the street without a window for N frames of 1/30 s (the wall clock moves\n"
    "with them), then lists every element on the screen, top first: its path of\n"
    "object names, its rectangle in window pixels (x, y of the top-left corner from\n"
    "the window's top-left, then width and height), its text with the tags taken\n"
    "out, whether it takes taps and what answers them, and for every label whether\n"
    "its text fits its rectangle as the game's fonts lay it out (fits, shrunk,\n"
    "truncated or overflows). Without --data-dir the game starts from a fresh,\n"
    "temporary data folder.\n"
    "\n"
    "  --frames N       frames to run first, 1 to 100000 (default 30)\n"
    "  --input FILE     play a script of timed input while the frames run (see\n"
    "                   rue --help), a tap of (x, y) being (X / W, Y / H) here\n"
    "  --window WxH     the screen's size in pixels (default 1080x1920)\n"
    "  --json           one JSON object: window, safeArea and elements (each with\n"
    "                   its rect, shown part, tap point, canvas, drawn, alpha,\n"
    "                   taps, answeredBy, text, fit, fits and textRect: where the\n"
    "                   lines are drawn)\n"
    "  --clipboard FILE start with FILE's text on the clipboard (a save code for\n"
    "                   the settings' Import)\n"
    "  --start-screen   begin at the start screen instead of the street\n"
    "  --data-dir D     the data folder to play from (and save to)\n"
    "  --content DIR    the content folder (default: the game's own)\n"
    "  --seed N         seed of the street's random numbers (default 1)\n";

namespace {

// Collects the command line by receiver: settings for the session, loop for the frame loop, and
// input until a ScriptPlayer takes it over.
struct Options {
    PlaySettings settings;
    HeadlessLoopOptions loop;
    std::optional<engine::InputScript> input;
    bool json = false;
};

// Options, or nothing with the exit status in `status`.
std::optional<Options> ParseOptions(int argc, char** argv, int& status) {
    Options options;
    options.settings.StartScreen = false;
    options.settings.Seed = 1;
    // Asks for time that moves with the frames, so the result does not hang on how fast the
    // machine runs them. UiDumpCommand later hands the session's clock to the loop.
    options.settings.FrameClock = true;
    options.loop.frames = 30;
    // Set once for all the failing returns below. It is still 2 after a success, so the caller
    // must go by the returned optional and not by the status.
    status = 2;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        // An option that needs a value but ends the line matches none of the branches that test
        // this, and is reported as unknown.
        const bool hasValue = i + 1 < argc;
        if (option == "--frames" && hasValue) {
            const auto frames = ParseWhole(argv[++i], 1, 100000);
            if (!frames) {
                std::fprintf(stderr,
                             "rue ui-dump: --frames must be a whole number from 1 to "
                             "100000\n");
                return std::nullopt;
            }
            options.loop.frames = *frames;
        } else if (option == "--input" && hasValue) {
            std::string error;
            options.input = engine::InputScript::Load(argv[++i], error);
            if (!options.input) {
                std::fprintf(stderr, "rue ui-dump: %s\n", error.c_str());
                return std::nullopt;
            }
        } else if (option == "--window" && hasValue) {
            const auto size = ParseWindowSize(argv[++i]);
            if (!size) {
                // The index has already moved on, so argv[i] is the refused value, such as 10x10,
                // and not the option's name.
                std::fprintf(stderr, "rue ui-dump: %s, got %s\n", WindowSizeRule, argv[i]);
                return std::nullopt;
            }
            options.loop.width = size->width;
            options.loop.height = size->height;
        } else if (option == "--json") {
            options.json = true;
        } else if (option == "--clipboard" && hasValue) {
            options.settings.ClipboardFile = argv[++i];
        } else if (option == "--start-screen") {
            options.settings.StartScreen = true;
        } else if (option == "--data-dir" && hasValue) {
            options.settings.DataDir = argv[++i];
        } else if (option == "--content" && hasValue) {
            options.settings.ContentDir = argv[++i];
        } else if (option == "--seed" && hasValue) {
            // The upper bound, 2 to the power 62, fits a signed long long, and the lower bound
            // keeps out zero and negatives, so the cast below keeps the value.
            const auto seed = ParseWhole(argv[++i], 1, 1LL << 62);
            if (!seed) {
                std::fprintf(stderr, "rue ui-dump: --seed must be a whole number from 1\n");
                return std::nullopt;
            }
            options.settings.Seed = static_cast<std::uint64_t>(*seed);
        } else {
            std::fprintf(stderr, "rue ui-dump: unknown option %s (see rue ui-dump --help)\n",
                         argv[i]);
            return std::nullopt;
        }
    }
    return options;
}

nlohmann::ordered_json RectJson(const engine::Rect& r) {
    // Four plain numbers make a JSON array, not an object: a full default window is [0, 0, 1080,
    // 1920] with the numbers in floating-point form.
    return {r.x, r.y, r.width, r.height};
}

// Some keys are left out when they would add nothing: "shown" when it equals "rect", "answeredBy"
// when nothing answers, and the text keys for elements that are not labels. A reader must treat
// them as optional.
nlohmann::ordered_json ToJson(const engine::UIDump& dump) {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const engine::DumpedElement& e : dump.elements) {
        nlohmann::ordered_json element;
        element["path"] = e.path;
        element["rect"] = RectJson(e.rect);
        if (!(e.shown == e.rect)) {
            element["shown"] = RectJson(e.shown);
        }
        // The tap point is in the units of an input script, fractions of the window: pixel (540,
        // 480) of 1080x1920 is (0.5, 0.25).
        const engine::Vector2 tap = engine::ScriptPoint(dump, e);
        element["tap"] = {tap.x, tap.y};
        element["canvas"] = e.world ? "world" : "screen";
        element["drawn"] = e.drawn;
        element["alpha"] = e.alpha;
        element["taps"] = e.takesTaps;
        if (!e.answeredBy.empty()) {
            element["answeredBy"] = e.answeredBy;
        }
        if (e.isLabel) {
            element["text"] = e.text;
            element["fit"] = engine::TextFitName(e.fit);
            // Shrunk text counts as fitting. Truncated and overflowing text gives false, and "fit"
            // above tells which it was.
            element["fits"] = e.fit == engine::TextFit::Fits || e.fit == engine::TextFit::Shrunk;
            element["textRect"] = RectJson(e.textRect);
        }
        elements.push_back(std::move(element));
    }
    nlohmann::ordered_json root;
    root["window"] = {{"width", dump.width}, {"height", dump.height}};
    root["safeArea"] = RectJson(dump.safeArea);
    root["elements"] = std::move(elements);
    return root;
}

void PrintText(const engine::UIDump& dump) {
    std::printf("%d x %d pixels, safe area %g %g %g %g; %zu elements, top first\n", dump.width,
                dump.height, dump.safeArea.x, dump.safeArea.y, dump.safeArea.width,
                dump.safeArea.height, dump.elements.size());
    std::printf(
        "(x y w h: window pixels from the top-left corner; @x y: the centre of what is seen,\n"
        " as a script taps it)\n");
    for (const engine::DumpedElement& e : dump.elements) {
        std::string flags = e.world ? "world" : "screen";
        // An unseen element gets no alpha flag. For a drawn one, an alpha of 0.999 or more counts
        // as opaque, so a tiny rounding error does not clutter the list.
        if (!e.drawn) {
            flags += ", unseen";
        } else if (e.alpha < 0.999f) {
            char alpha[32];
            std::snprintf(alpha, sizeof alpha, ", alpha %.2f", e.alpha);
            flags += alpha;
        }
        if (e.takesTaps) {
            flags += e.answeredBy.empty() ? ", takes taps (none answer)"
                                          : ", takes taps -> " + e.answeredBy;
        }
        if (e.isLabel) {
            flags += std::string(", text ") + engine::TextFitName(e.fit);
        }
        const engine::Vector2 tap = engine::ScriptPoint(dump, e);
        // Three decimals are enough to copy into a script: rounding moves the point by at most
        // 0.0005, which is 0.54 pixels across 1080 and 0.96 down 1920.
        std::printf("%6.0f %6.0f %5.0f %5.0f  @%.3f %.3f  %s  [%s]", e.rect.x, e.rect.y,
                    e.rect.width, e.rect.height, tap.x, tap.y, e.path.c_str(), flags.c_str());
        if (e.isLabel) {
            std::string text = e.text;
            // Writes each line break as a backslash and an n, so a label stays on one output line.
            // The search resumes two characters on, past what was just inserted: a break at index
            // 1 leaves the next search starting at 3.
            for (std::size_t at = text.find('\n'); at != std::string::npos;
                 at = text.find('\n', at + 2)) {
                text.replace(at, 1, "\\n");
            }
            std::printf("  \"%s\"", text.c_str());
        }
        std::printf("\n");
    }
}

}  // namespace

int UiDumpCommand(int argc, char** argv) {
    int status = 0;
    auto options = ParseOptions(argc, argv, status);
    if (!options) {
        return status;
    }
    std::string error;
    // Declared before the session, so it is destroyed after it: a temporary folder outlives the
    // session that plays from it.
    std::optional<engine::TemporaryFolder> temporary;
    if (!DefaultToTemporaryFolder(options->settings.DataDir, temporary, "rue-ui-dump", error)) {
        std::fprintf(stderr, "rue ui-dump: %s\n", error.c_str());
        return 1;
    }
    auto session = PlaySession::Load(options->settings, argv[0], error, status);
    if (!session) {
        std::fprintf(stderr, "rue ui-dump: %s\n", error.c_str());
        return status;
    }
    if (!session->Start(error)) {
        std::fprintf(stderr, "rue ui-dump: %s\n", error.c_str());
        return 1;
    }
    // MeasureOnly fonts make no OpenGL calls, so labels can be measured here without a window or a
    // context.
    engine::StderrLog fontLog;
    const frontend::FontSet fonts(frontend::FontSet::DefaultFontDir, fontLog,
                                  frontend::FontSet::Use::MeasureOnly);
    const frontend::FontTextMeasure measure(fonts);
    std::optional<engine::ScriptPlayer> player;
    if (options->input) {
        // The script is moved out, so options->input must not be read after this. The loop gets a
        // plain pointer, and the player has to stay in place until the loop is done and Quit has
        // been asked below.
        player.emplace(std::move(*options->input));
        options->loop.input = &*player;
    }
    options->loop.clock = session->FrameClock();
    RunHeadlessLoop(session->Scenes(), options->loop);
    // Asked for after the loop, since the frames may have changed the current scene.
    engine::Scene* scene = session->Scenes().Current();
    if (scene == nullptr) {
        std::fprintf(stderr, "rue ui-dump: no scene is running\n");
        return 1;
    }
    // Must come before the quit message below, so that nothing a quit handler changes shows up in
    // the list.
    const engine::UIDump dump = engine::DumpUI(*scene, &measure);
    if (options->json) {
        std::cout << ToJson(dump).dump(2) << "\n";
    } else {
        PrintText(dump);
    }
    // Sends the quit message unless a script was played and its player reports a quit.
    if (!(player && player->Quit())) {
        scene->SendApplicationQuit();
    }
    return 0;
}

}  // namespace rue::app
