/*
 * Plays the game in a window, from the options to the exit status. PlayCommand gathers the options
 * into PlaySettings plus a window size and an input script, loads the session, opens the window,
 * starts the session and then runs the window loop on its scenes until that returns. The order
 * matters: the window needs the session's content path, and the session starts only once there is
 * a window to show it. Each stage that fails prints its message and returns its own status, so
 * later stages can rely on the earlier ones.
 */
#include "app/Commands/PlayCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/Commands/WindowOptions.h"
#include "app/Frontend/Frontend.h"
#include "app/Frontend/WindowLoop.h"
#include "app/Play/PlaySession.h"
#include "app/Session/TerminationSignal.h"
#include "engine/Core/Log.h"
#include "engine/Input/InputScript.h"

namespace rue::app {

const char* const PlayUsage =
    "usage: rue [--content DIR] [--data-dir D] [--seed N] [--developer] [--ads OPTIONS]\n"
    "           [--window WxH] [--input FILE]\n"
    "\n"
    "Plays Rue Marchande in a window: the start screen, then the street. Tap (click)\n"
    "a shop's bar to start its cycle, buy units with its green button, open its\n"
    "milestones with the button in its header, and drag the street sideways.\n"
    "\n"
    "  --content DIR    the content folder (default: the game's own)\n"
    "  --data-dir D     where saves, preferences and the log go (default: the\n"
    "                   platform's data folder for the game)\n"
    "  --seed N         seed of the street's random numbers (default: a new one)\n"
    "  --developer      a Dev button in the top left corner with the commands\n"
    "                   Save and Delete all (the save files), and a Bubble button\n"
    "                   that hands a reward bubble to the figure by the bakery\n"
    "  --ads OPTIONS    change the simulated ads network for this run, any of\n"
    "                   init-failures=N,init-failure-rate=R,load-failures=N,fill=F,\n"
    "                   display-failures=N,latency=S,init-latency=S,load-latency=S,\n"
    "                   video=S,refresh=S,seed=N (content/ads.json has the defaults;\n"
    "                   fill=0 plays with no videos, bubbles then pay x1 to x3)\n"
    "  --window WxH     open the window at W x H pixels (default: a 9:16 portrait\n"
    "                   window 90 % of the screen's height)\n"
    "  --input FILE     play a script of timed input through the window's own event\n"
    "                   queue, as a hand would, one step a line:\n"
    "                     at T tap X Y          at T drag X1 Y1 X2 Y2 D\n"
    "                     at T wheel X Y DY     at T key NAME     at T quit\n"
    "                   T: seconds since the start; X, Y: fractions of the window\n"
    "                   from its top-left corner; D: seconds; DY: notches, up > 0;\n"
    "                   NAME: Escape, Back, Return, Space, F3...; '#' comments\n"
    "  --help           this help\n";

// The options start at argv[1], as playing has no command name. They are handled from left to
// right, so a repeated option overrides the earlier one, and the first bad one ends the command
// before anything is loaded.
int PlayCommand(int argc, char** argv) {
    PlaySettings settings;
    std::optional<WindowSize> size;
    std::optional<engine::InputTimeline> input;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // An option that takes a value matches only when another argument follows, which keeps
        // every ++i below inside argv.
        const bool hasValue = i + 1 < argc;
        if (option == "--content" && hasValue) {
            settings.ContentDir = argv[++i];
        } else if (option == "--ads" && hasValue) {
            settings.Ads = argv[++i];
        } else if (option == "--developer") {
            settings.Developer = true;
        } else if (option == "--data-dir" && hasValue) {
            settings.DataDir = argv[++i];
        } else if (option == "--window" && hasValue) {
            size = ParseWindowSize(argv[++i]);
            if (!size) {
                // i was already moved onto the value, so argv[i] is the text that was refused and
                // not the option's name.
                std::fprintf(stderr, "rue: %s, got %s\n", WindowSizeRule, argv[i]);
                return 2;
            }
        } else if (option == "--input" && hasValue) {
            std::string error;
            // The script is read while the options are parsed, so a mistake in it is reported
            // before a window appears.
            auto script = engine::InputScript::Load(argv[++i], error);
            if (!script) {
                std::fprintf(stderr, "rue: %s\n", error.c_str());
                return 2;
            }
            input.emplace(std::move(*script));
        } else if (option == "--seed" && hasValue) {
            // Zero is refused here, and so is anything above 2 to the power of 62. The accepted
            // range is positive, so the cast to an unsigned type keeps the value.
            const auto seed = ParseWhole(argv[++i], 1, 1LL << 62);
            if (!seed) {
                std::fprintf(stderr, "rue: --seed must be a whole number from 1\n");
                return 2;
            }
            settings.Seed = static_cast<std::uint64_t>(*seed);
        } else {
            std::fprintf(stderr, "rue: unknown option %s (see rue --help)\n", argv[i]);
            return 2;
        }
    }
    std::string error;
    int status = 0;
    // Load reports through two outputs: error holds the message and status the exit code, which is
    // returned as it is because the kind of failure is known only there.
    auto session = PlaySession::Load(settings, argv[0], error, status);
    if (!session) {
        std::fprintf(stderr, "rue: %s\n", error.c_str());
        return status;
    }
    frontend::FrontendOptions options;
    options.contentDir = session->ContentPath();
    // Without --window the width and height keep the defaults of FrontendOptions.
    if (size) {
        options.width = size->width;
        options.height = size->height;
    }
    // The window gets a log of its own on stderr. It is declared before the window and so outlives
    // it.
    engine::StderrLog windowLog;
    auto window = frontend::Frontend::Open(options, windowLog, error);
    if (!window) {
        std::fprintf(stderr,
                     "rue: no window can be opened here (%s); `rue simulate` runs the game "
                     "without one.\n",
                     error.c_str());
        return NoDisplayStatus;
    }
    // Kept apart from Load so that a machine without a display leaves through the branch above
    // with the session loaded but not started.
    if (!session->Start(error)) {
        std::fprintf(stderr, "rue: %s\n", error.c_str());
        return 1;
    }
    // Installed just before the loop, whose stopRequested callback asks for the result; a
    // termination request thus ends the loop and lets PlayCommand return, so the window and the
    // session are destroyed in the normal way.
    InstallTerminationHandler();
    frontend::LoopOptions loop;
    loop.stopRequested = [] { return TerminationRequested(); };
    // The loop receives a pointer into the local optional, or null without --input; the script
    // lives until PlayCommand returns, longer than the loop.
    loop.input = input ? &*input : nullptr;
    frontend::RunWindowLoop(*window, session->Scenes(), loop);
    return 0;
}

}  // namespace rue::app
