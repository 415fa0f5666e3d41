#include "app/Commands/SimulateCommand.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Session/DataFolder.h"
#include "engine/Core/Clock.h"
#include "game/Content/ContentDirectory.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorNames.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameContent.h"
#include "game/Simulation/Simulation.h"

namespace rue::app {
namespace {

constexpr const char* Help =
    "usage: rue simulate [--seconds S] [--bot none|tapper|greedy] [--json] [--seed N]\n"
    "                    [--frame-time F] [--content DIR] [--data-dir DIR]\n"
    "\n"
    "Runs the game scene without a window from a new game (one bakery unit), with a\n"
    "wall clock that moves with the frames, and prints the money as the player\n"
    "reads it every simulated minute, then each shop's state.\n"
    "With --data-dir the run loads the save files of DIR instead, autosaves every\n"
    "30 s and saves when it ends, exactly as the game does: `rue simulate --seconds\n"
    "0 --data-dir DIR --json` shows what a save set loads as.\n"
    "\n"
    "  --seconds S      simulated seconds to run (default 600)\n"
    "  --bot KIND       who plays: none (default), tapper (starts every stopped\n"
    "                   shop), greedy (also buys the unit that adds the most per\n"
    "                   second for its price, saving up for it)\n"
    "  --json           print one JSON object with the end state instead\n"
    "  --seed N         seed of the scene's random numbers (default 1)\n"
    "  --frame-time F   seconds per frame, above 0 and at most 3600 (default 1/60)\n"
    "  --content DIR    the content folder (default: the game's own)\n"
    "  --data-dir DIR   the data folder to load from and save to (default: none,\n"
    "                   nothing is read or written)\n";

struct Options {
    SimulationSettings Settings;
    bool Json = false;
    bool Help = false;
    std::optional<std::string> ContentDir;
    std::optional<std::string> DataDir;
};

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// Reads the options after "simulate"; an error is a message for the user.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(option) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (option == "--help" || option == "-h") {
            options.Help = true;
        } else if (option == "--json") {
            options.Json = true;
        } else if (option == "--seconds") {
            const auto text = value();
            double seconds = 0.0;
            if (!text || !ParseNumber(*text, seconds) || !std::isfinite(seconds) || seconds < 0.0) {
                error = error.empty() ? "--seconds must be a number of seconds, at least 0" : error;
                return std::nullopt;
            }
            options.Settings.Seconds = seconds;
        } else if (option == "--frame-time") {
            const auto text = value();
            float frameTime = 0.0f;
            if (!text || !ParseNumber(*text, frameTime) || !(frameTime > 0.0f) ||
                frameTime > 3600.0f) {
                error = error.empty() ? "--frame-time must be a number of seconds above 0 and at "
                                        "most 3600"
                                      : error;
                return std::nullopt;
            }
            options.Settings.FrameTime = frameTime;
        } else if (option == "--seed") {
            const auto text = value();
            std::uint64_t seed = 0;
            if (!text || !ParseNumber(*text, seed)) {
                error = error.empty() ? "--seed must be a whole number, at least 0" : error;
                return std::nullopt;
            }
            options.Settings.Seed = seed;
        } else if (option == "--bot") {
            const auto text = value();
            const auto kind = text ? Bot::Parse(*text) : std::nullopt;
            if (!kind) {
                error = error.empty() ? "--bot must be none, tapper or greedy" : error;
                return std::nullopt;
            }
            options.Settings.Player = *kind;
        } else if (option == "--content") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            options.ContentDir = std::string(*text);
        } else if (option == "--data-dir") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            options.DataDir = std::string(*text);
        } else {
            error = "unknown option " + std::string(option) + " (see rue simulate --help)";
            return std::nullopt;
        }
    }
    return options;
}

void PrintProgress(Simulation& simulation, double seconds) {
    const std::string money = AmountText(simulation.Game().Economy().Currency().Value());
    std::printf("%8.0f s  money %s\n", seconds, money.c_str());
}

void PrintSummary(Simulation& simulation) {
    std::printf("after %.0f s (%lld frames), %lld units bought by the bot\n",
                simulation.Runner().SimulatedSeconds(),
                static_cast<long long>(simulation.Runner().Frames()),
                static_cast<long long>(simulation.GetBot().UnitsBought()));
    for (const auto& ref : simulation.Game().Generators().Generators()) {
        const Generator& shop = *ref;
        std::printf("  %-20s %6d units  %s%s\n", GeneratorNames::GetNameFor(shop.Type()).c_str(),
                    shop.Owned(), shop.IsRunning() ? "running" : "stopped",
                    shop.IsAuto() ? ", automatic" : "");
    }
    std::printf("money %s\n", AmountText(simulation.Game().Economy().Currency().Value()).c_str());
}

}  // namespace

int SimulateCommand(int argc, char** argv) {
    std::string error;
    const auto options = ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "rue simulate: %s\n", error.c_str());
        return 2;
    }
    if (options->Help) {
        std::fputs(Help, stdout);
        return 0;
    }
    const auto directory = FindContentDirectory(options->ContentDir, ExecutableDirectory(argv[0]),
                                                SourceDirectory(), error);
    if (!directory) {
        std::fprintf(stderr, "rue simulate: %s\n", error.c_str());
        return 1;
    }
    std::vector<std::string> errors;
    const auto content = LoadGameContent(*directory, errors);
    if (!content) {
        for (const std::string& line : errors) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        return 1;
    }

    SimulationSettings settings = options->Settings;
    // The log lines carry the real time of the run, not the simulated one.
    engine::SystemClock logClock;
    std::unique_ptr<DataFolder> dataFolder;
    if (options->DataDir) {
        dataFolder = DataFolder::Open(options->DataDir, logClock, error);
        if (!dataFolder) {
            std::fprintf(stderr, "rue simulate: %s\n", error.c_str());
            return 1;
        }
        settings.Session.DataFolder = &dataFolder->GetFiles();
        settings.Log = &dataFolder->GetLog();
    }

    Simulation simulation(*content, settings);
    if (options->Json) {
        simulation.Run();
        simulation.Quit();
        std::puts(simulation.StateJson().dump(2).c_str());
        return 0;
    }
    simulation.Run([&](double seconds) { PrintProgress(simulation, seconds); });
    simulation.Quit();
    PrintSummary(simulation);
    return 0;
}

}  // namespace rue::app
