/*
 * Lets bots play the game without a window in simulated time and reports how each run went. The
 * command line becomes one set of settings and a list of bots; the content is loaded once, and the
 * bots then play one after another, each in a simulation of its own with its own copy of the
 * settings. Every finished run leaves a printed summary or a JSON object, and a series for the
 * plot. The JSON and the plot are written after the last run, so an error before that point leaves
 * them out.
 */
#include "app/Commands/SimulateCommand.h"

#include <stdlib.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Commands/Counted.h"
#include "app/Session/CommandContent.h"
#include "app/Session/DataFolder.h"
#include "engine/Core/Clock.h"
#include "game/BigFloat/Notation.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorNames.h"
#include "game/Generators/GeneratorsManager.h"
#include "tools/Simulation/ProgressPlot.h"
#include "tools/Simulation/Simulation.h"

namespace rue::app {

// Defaults and limits are repeated here as plain text. Those enforced by this command are in
// ParseOptions, so a changed limit has to be changed in both places.
const char* const SimulateUsage =
    "usage: rue simulate [--seconds S | --hours H | --days D] [--bot KIND]...\n"
    "                    [--frame-time F] [--seed N] [--json] [--plot FILE.svg]\n"
    "                    [--sessions N --away H] [--data-dir DIR [--save-every N]]\n"
    "                    [--content DIR] [--ads OPTIONS] [--no-street-life]\n"
    "                    [--notation N] [--progress | --no-progress]\n"
    "\n"
    "Plays the real game scene without a window from a new game (one bakery unit),\n"
    "with a wall clock that moves with the frames, and prints what happened: when\n"
    "each shop opened, the money and reputation at the end, the resets, bubbles and\n"
    "videos. The simulated time ends at the real present (the clock starts that\n"
    "much earlier), so the save files a run leaves open in the game as they were\n"
    "left; a save set played later than that start goes on from its newest save\n"
    "and ends after the present (a line on stderr says so).\n"
    "\n"
    "  --seconds S      simulated seconds to play (default 600)\n"
    "  --hours H        the same in hours\n"
    "  --days D         the same in days\n"
    "  --bot KIND       who plays (repeat for one run per bot, side by side):\n"
    "                     idle     touches nothing (default)\n"
    "                     tapper   starts every stopped manual shop\n"
    "                     greedy   taps, and buys the unit, batch to the next\n"
    "                              milestone, upgrade or manager that pays for\n"
    "                              itself soonest, saving up for it\n"
    "                     optimal  greedy, resets for reputation once a reset at\n"
    "                              least doubles its profit multiplier, and saves\n"
    "                              for the next shop once it is close\n"
    "  --frame-time F   the longest frame in seconds, from 0.001 to 3600\n"
    "                   (default 1/60); frames end sooner when the bot has\n"
    "                   something to do, so long frames play the same game\n"
    "  --seed N         seed of the scene's random numbers (default 1)\n"
    "  --json           print one JSON object per run instead of the summary\n"
    "                   (an array when several bots play)\n"
    "  --plot FILE.svg  draw money over time for every run into FILE.svg\n"
    "  --sessions N     play N sessions of the time above; between two, quit (the\n"
    "                   game saves), stay away, and start again from the save\n"
    "                   files with the welcome-back summary (default 1)\n"
    "  --away H         hours away between two sessions (default 8)\n"
    "  --data-dir DIR   load the save files of DIR instead of a new game, autosave\n"
    "                   every 30 s and save when the run ends, as the game does\n"
    "                   (`rue simulate --seconds 0 --data-dir DIR --json` shows what\n"
    "                   a save set loads as); several sessions without it save in\n"
    "                   a temporary folder, removed at the end\n"
    "  --save-every N   also save after every N frames, and print a line for each\n"
    "                   save of the run: \"saving FINGERPRINT TICKS\" before it is\n"
    "                   written and \"saved FINGERPRINT TICKS\" once it is in the\n"
    "                   save set (for crash tests; needs --data-dir)\n"
    "  --content DIR    the content folder (default: the game's own)\n"
    "  --ads OPTIONS    change the simulated ads network, any of init-failures=N,\n"
    "                   init-failure-rate=R,load-failures=N,fill=F,display-failures=N,\n"
    "                   latency=S,init-latency=S,load-latency=S,video=S,refresh=S,\n"
    "                   seed=N (content/ads.json has the defaults); every video\n"
    "                   shown is watched to the end\n"
    "  --no-street-life take the pedestrians, cars and shop-keepers out of the\n"
    "                   street (nobody carries a bubble then): what the crowd costs\n"
    "  --notation N     how amounts are written, in the scene and in what is printed:\n"
    "                   names (default, \"47.000 quadrillion\"), scientific\n"
    "                   (\"4.700e16\") or engineering (\"47.00e15\"); below a\n"
    "                   thousand all three write \"250.00\"\n"
    "  --progress       draw a progress bar on stderr even when it is not a\n"
    "                   terminal; --no-progress never draws it\n";

namespace {

// What the command line asks for. Settings is only a template: the bot, the ads, the log and the
// data folder are filled in for each run by SimulateCommand.
struct Options {
    SimulationSettings Settings;
    // One run per entry, in the order given; naming a bot twice plays it twice.
    std::vector<Bot::Kind> Bots;
    bool Json = false;
    int Progress = -1;  // -1: when stderr is a terminal
    std::optional<std::string> Plot;
    std::optional<std::string> ContentDir;
    std::optional<std::string> DataDir;
    std::string Ads;
};

// Accepts a text only when all of it is one number that fits T. from_chars stops at the first
// character it cannot use, so "10s" reads as 10 but fails because the end was not reached. Leading
// blanks and a plus sign are refused as well.
template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Reads the options after "simulate"; an error is a message for the user.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    // 28800 seconds, the 8 hours that --away has as its default.
    options.Settings.AwaySeconds = 8.0 * 3600.0;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Moves `i` on to the value, so the loop's own increment then reaches the next option.
        // When nothing follows, it writes the message itself and the caller only has to stop.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        // Keeps a message that is already there. With `--seed` as the last argument, value() has
        // written "--seed needs a value", which is more exact than the range message passed here.
        auto fail = [&](const char* message) -> std::optional<Options> {
            if (error.empty()) {
                error = message;
            }
            return std::nullopt;
        };
        if (option == "--json") {
            options.Json = true;
        } else if (option == "--no-street-life") {
            options.Settings.StreetLife = false;
        } else if (option == "--progress") {
            options.Progress = 1;
        } else if (option == "--no-progress") {
            options.Progress = 0;
        } else if (option == "--seconds" || option == "--hours" || option == "--days") {
            const auto text = value();
            double amount = 0.0;
            // from_chars also reads "nan" and "inf" as numbers. A NaN would pass both range
            // comparisons, since each is false for it, so isfinite has to catch it.
            if (!text || !ParseNumber(*text, amount) || !std::isfinite(amount) || amount < 0.0 ||
                amount > 1e9) {
                return fail("--seconds, --hours and --days need a number, at least 0");
            }
            const double scale = option == "--days" ? 86400.0 : option == "--hours" ? 3600.0 : 1.0;
            // --seconds, --hours and --days set the same field: the last one given counts, and
            // they do not add up.
            options.Settings.Seconds = amount * scale;
            // The limit above is on the number as typed, this one on the resulting seconds. 3650
            // days are 315360000 s and still pass; 3651 days do not.
            if (options.Settings.Seconds > 10.0 * 365.0 * 86400.0) {
                return fail("a simulation lasts at most ten years");
            }
        } else if (option == "--frame-time") {
            const auto text = value();
            float frameTime = 0.0f;
            // The lower limit is written as a negated comparison so that a NaN is refused too: it
            // compares false, and the negation turns that into an error.
            if (!text || !ParseNumber(*text, frameTime) ||
                !(frameTime >= SimulationSettings::MinFrameTime) || frameTime > 3600.0f) {
                return fail(
                    "--frame-time must be a number of seconds from 0.001 (a thousand frames a "
                    "second) to 3600");
            }
            options.Settings.FrameTime = frameTime;
        } else if (option == "--seed") {
            const auto text = value();
            std::uint64_t seed = 0;
            // The type is unsigned, so from_chars refuses a minus sign and no separate check for
            // negative seeds is needed.
            if (!text || !ParseNumber(*text, seed)) {
                return fail("--seed must be a whole number, at least 0");
            }
            options.Settings.Seed = seed;
        } else if (option == "--bot") {
            const auto text = value();
            // A missing value and an unknown name both leave `kind` empty; fail() then keeps the
            // message about the missing value if there is one.
            const auto kind = text ? Bot::Parse(*text) : std::nullopt;
            if (!kind) {
                return fail("--bot must be idle, tapper, greedy or optimal");
            }
            options.Bots.push_back(*kind);
        } else if (option == "--plot") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            options.Plot = std::string(*text);
        } else if (option == "--sessions") {
            const auto text = value();
            int sessions = 0;
            if (!text || !ParseNumber(*text, sessions) || sessions < 1 || sessions > 10000) {
                return fail("--sessions must be a whole number from 1 to 10000");
            }
            options.Settings.Sessions = sessions;
        } else if (option == "--away") {
            const auto text = value();
            double hours = 0.0;
            if (!text || !ParseNumber(*text, hours) || !std::isfinite(hours) || hours < 0.0 ||
                hours > 24.0 * 365.0) {
                return fail("--away must be a number of hours from 0 to a year");
            }
            options.Settings.AwaySeconds = hours * 3600.0;
        } else if (option == "--data-dir") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            options.DataDir = std::string(*text);
        } else if (option == "--ads") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            options.Ads = std::string(*text);
        } else if (option == "--save-every") {
            const auto text = value();
            std::int64_t frames = 0;
            if (!text || !ParseNumber(*text, frames) || frames < 1) {
                return fail("--save-every must be a whole number of frames, at least 1");
            }
            options.Settings.SaveEvery = frames;
        } else if (option == "--notation") {
            const auto text = value();
            const auto notation = text ? ParseNotation(*text) : std::nullopt;
            if (!notation) {
                return fail("--notation must be names, scientific or engineering");
            }
            options.Settings.AmountNotation = *notation;
        } else if (option == "--content") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            options.ContentDir = std::string(*text);
        } else {
            error = "unknown option " + std::string(option) + " (see rue simulate --help)";
            return std::nullopt;
        }
    }
    // Added only after the loop: a list that began with idle would play it beside each bot asked
    // for.
    if (options.Bots.empty()) {
        options.Bots.push_back(Bot::Kind::Idle);
    }
    // Checked once all options are read, so the two may come in either order.
    if (options.Settings.SaveEvery > 0 && !options.DataDir) {
        error = "--save-every needs --data-dir";
        return std::nullopt;
    }
    return options;
}

// A one-line bar on stderr, redrawn at most five times a second.
class ProgressBar {
public:
    // `total` is in simulated seconds, the unit Show receives. The wall-clock time shown counts
    // from construction, so the bar should be made just before the run starts.
    ProgressBar(bool enabled, std::string label, double total)
        : _enabled(enabled), _label(std::move(label)), _total(total) {}

    void Show(double seconds) {
        if (!_enabled) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        // Calls within 200 ms of the last drawing are dropped, except once the total is reached:
        // the full bar and its line break must not be lost.
        if (seconds < _total && now - _last < std::chrono::milliseconds(200)) {
            return;
        }
        _last = now;
        // Capped at 1 because a larger share would make `Cells - filled` negative, which turns
        // into a huge length when cast to size_t. A total of 0, as with `--seconds 0`, counts as
        // finished and avoids a division by zero.
        const double share = _total > 0.0 ? std::min(1.0, seconds / _total) : 1.0;
        constexpr int Cells = 30;
        // Rounds down: a share of 0.5 fills 15 cells and 0.99 fills 29, so the bar is full only at
        // the end.
        const int filled = static_cast<int>(share * Cells);
        std::string bar(static_cast<std::size_t>(filled), '#');
        bar.append(static_cast<std::size_t>(Cells - filled), '.');
        const double wall = std::chrono::duration<double>(now - _start).count();
        // The carriage return puts each drawing over the last one; the line is ended only when the
        // total is reached.
        std::fprintf(stderr, "\r%-8s [%s] %3.0f%%  %s of %s  (%.1f s)", _label.c_str(), bar.c_str(),
                     share * 100.0, DurationText(seconds).c_str(), DurationText(_total).c_str(),
                     wall);
        if (seconds >= _total) {
            std::fputc('\n', stderr);
        }
        std::fflush(stderr);
    }

private:
    bool _enabled;
    std::string _label;
    double _total;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _last{};
};

// Prints one finished run as text. `wallSeconds` is the real time measured by the caller; the
// other figures are read from the simulation, its scene and its bot, which must still be alive.
void PrintSummary(const Simulation& simulation, double wallSeconds) {
    const GameScene& game = simulation.Game();
    const EconomyAssets& economy = game.Economy();
    const BotTally& tally = simulation.GetBot().Tally();
    std::printf("%s bot, %s simulated in %lld frames (%.2f s of wall-clock time)\n",
                std::string(Bot::NameOf(simulation.Settings().Player)).c_str(),
                DurationText(simulation.SimulatedSeconds()).c_str(),
                static_cast<long long>(simulation.Frames()), wallSeconds);
    std::printf("  shops, first opened after:\n");
    const auto& shops = game.Generators().Generators();
    for (std::size_t i = 0; i < shops.size(); ++i) {
        const Generator& shop = *shops[i];
        // This list runs parallel to the scene's generators, so entry i belongs to shop i. A
        // negative time means the shop never opened and is printed as "-".
        const double opened = simulation.FirstOpenedSeconds()[i];
        // A shop is marked as stopped only if it has units, has no manager and is not running; an
        // unopened shop gets no mark.
        std::printf("    %-20s %12s   %6d %s%s%s\n",
                    GeneratorNames::GetNameFor(shop.Type()).c_str(),
                    opened < 0.0 ? "-" : DurationText(opened).c_str(), shop.Owned(),
                    NounFor(shop.Owned(), "unit").c_str(), shop.IsAuto() ? ", manager" : "",
                    shop.Owned() > 0 && !shop.IsAuto() && !shop.IsRunning() ? ", stopped" : "");
    }
    const Reputation& reputation = economy.Reputation();
    const AmountFormat format{simulation.Settings().AmountNotation};
    // All amounts formatted here go through this one helper, so they follow the notation the run
    // was set to.
    const auto text = [&](BigFloat amount) { return AmountText(amount, format); };
    std::printf("  money            %s\n", text(economy.Currency().Value()).c_str());
    std::printf("  earned this run  %s\n", text(economy.Currency().CurrentRun()).c_str());
    std::printf("  reputation       %s held, %s pending (profit x%s)\n",
                text(reputation.GetCurrentReputation()).c_str(),
                text(reputation.GetPendingReputation()).c_str(),
                text(reputation.GetProfitMultiplier()).c_str());
    std::printf("  resets           %d\n", tally.Prestiges);
    std::printf("  bought           %s, %s, %s (%s)\n", Counted(tally.UnitsBought, "unit").c_str(),
                Counted(tally.UpgradesBought, "upgrade").c_str(),
                Counted(tally.ManagersBought, "manager").c_str(),
                Counted(tally.Taps, "tap").c_str());
    std::printf(
        "  bubbles tapped   %lld, videos watched %lld (%lld for the profit boost, %lld to "
        "double an absence)\n",
        static_cast<long long>(tally.BubblesTapped), static_cast<long long>(tally.VideosWatched),
        static_cast<long long>(tally.BoostVideos), static_cast<long long>(tally.Doublings));
    // The recorded Duration and Amount are printed as they stand, while the absence and the money
    // are formatted here, so what the welcome-back said can be compared with the figures on the
    // same line.
    for (const WelcomeBackRecord& record : simulation.WelcomeBacks()) {
        std::printf("  came back after %s: \"%s\", earned %s (money %s at quitting, %s after)\n",
                    DurationText(record.AwaySeconds).c_str(), record.Duration.c_str(),
                    record.Amount.c_str(), text(record.MoneyAtQuit).c_str(),
                    text(record.MoneyAfter).c_str());
    }
}

}  // namespace

// Returns 2 for a wrong command line, ContentErrorStatus for content that does not load, and 1
// when a folder cannot be used or the plot cannot be written.
int SimulateCommand(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "rue simulate: %s\n", error.c_str());
        return 2;
    }
    const auto content = LoadCommandContent(options->ContentDir, options->Ads, argv[0], error);
    if (!content) {
        std::fprintf(stderr, "rue simulate: %s\n", error.c_str());
        return ContentErrorStatus;
    }

    // 1 draws even into a pipe, 0 never draws, and -1 asks whether stderr is a terminal. stdout
    // plays no part, so the bar still shows when the JSON is sent to a file.
    const bool progress =
        options->Progress == 1 || (options->Progress == -1 && isatty(STDERR_FILENO) == 1);
    // The log lines carry the real time of the run, not the simulated one.
    engine::SystemClock logClock;
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    std::vector<PlotSeries> plot;
    for (const Bot::Kind kind : options->Bots) {
        // A fresh copy for each bot, so the folder, log and observer set below do not carry over
        // into the next run.
        SimulationSettings settings = options->Settings;
        settings.Player = kind;
        settings.Ads = content->Ads;
        // Made anew in each round, so bots that play in temporary folders do not see each other's
        // saves. Being declared before the data folder and the simulation, it is destroyed after
        // both.
        std::optional<engine::TemporaryFolder> temporary;
        std::optional<std::string> dataDir = options->DataDir;
        // Sessions hand the game on through save files, so more than one needs a folder. A single
        // session without --data-dir runs with no folder at all.
        if (settings.Sessions > 1 &&
            !DefaultToTemporaryFolder(dataDir, temporary, "rue-simulate", error)) {
            std::fprintf(stderr, "rue simulate: %s\n", error.c_str());
            return 1;
        }
        // The settings receive addresses inside this object, so it has to be declared before the
        // simulation and outlive it.
        std::unique_ptr<DataFolder> dataFolder;
        if (dataDir) {
            dataFolder = DataFolder::Open(dataDir, logClock, error);
            if (!dataFolder) {
                std::fprintf(stderr, "rue simulate: %s\n", error.c_str());
                return 1;
            }
            settings.Session.DataFolder = &dataFolder->GetFiles();
            settings.Log = &dataFolder->GetLog();
        }
        if (settings.SaveEvery > 0) {
            // Flushed line by line: a run killed at any moment has told
            // exactly which saves it had finished.
            settings.SaveObserver = [](const SaveData& data, bool written) {
                // Called with `written` false before a save and true after it, so a last "saving"
                // line without its "saved" marks a save that was under way when the run stopped.
                // The fingerprint is padded to 16 hex digits, which keeps the lines easy to match.
                std::printf("%s %016llx %lld\n", written ? "saved" : "saving",
                            static_cast<unsigned long long>(SaveFile::Fingerprint(data)),
                            static_cast<long long>(data.saveTicks));
                std::fflush(stdout);
            };
        }
        const auto start = std::chrono::steady_clock::now();
        Simulation simulation(content->Game, settings);
        // Positive when the run will end after the real present. Usually it is close to zero, and
        // the 60 s below leave room for small differences. A 10-hour run on a save made 2 hours
        // ago would start 10 hours back, but goes on from the save and ends about 8 hours ahead.
        const double ahead =
            engine::Clock::SecondsBetween(engine::SystemClock().NowTicks(), simulation.EndTicks());
        if (ahead > 60.0) {
            std::fprintf(stderr,
                         "rue simulate: the newest save is later than the run would start, so "
                         "the run goes on from it and ends %s after the present\n",
                         DurationText(ahead).c_str());
        }
        ProgressBar bar(progress, std::string(Bot::NameOf(kind)), simulation.TotalSeconds());
        // The callback gets simulated seconds and may come as often as the simulation likes; the
        // bar itself limits how often it draws.
        simulation.Run([&](double seconds) { bar.Show(seconds); });
        // Comes before the results are read, so the figures, the JSON and the wall time all
        // include quitting.
        simulation.Quit();
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (options->Json) {
            runs.push_back(simulation.StateJson());
        } else {
            PrintSummary(simulation, wall);
        }
        // Collected even without --plot; only the drawing at the end depends on that option.
        plot.push_back({std::string(Bot::NameOf(kind)) + " bot", simulation.MoneySamples(),
                        simulation.Events()});
    }
    if (options->Json) {
        // A single run is printed as a bare object, several as an array in the order of the --bot
        // options, so a reader of the JSON has to expect both forms.
        std::puts((runs.size() == 1 ? runs[0] : runs).dump(2).c_str());
    }
    if (options->Plot) {
        std::ofstream file(*options->Plot, std::ios::binary | std::ios::trunc);
        // The title's time is that of the last money sample of the first run, even when several
        // bots are drawn. The emptiness tests keep back() from being called on an empty list; the
        // time asked for is used instead.
        const double shown = plot.empty() || plot[0].Money.empty() ? options->Settings.Seconds
                                                                   : plot[0].Money.back().Seconds;
        file << ProgressPlotSvg(plot, "Rue Marchande: money over " + DurationText(shown));
        // Closed before the test because buffered output may fail only when it is written out. The
        // one check then covers a failed open, write or close.
        file.close();
        if (!file) {
            std::fprintf(stderr, "rue simulate: could not write the plot to %s\n",
                         options->Plot->c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace rue::app
