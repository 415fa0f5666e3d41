/*
 * Turns the command line of rue into a call of one command. One table holds each command's name,
 * summary, help and function, and both the help listing and the dispatch read it, so a new row is
 * enough for a command to be listed and found. RunCommandLine picks the row, answers requests for
 * help itself, and otherwise hands argc and argv unchanged to the row's function, whose result
 * becomes the exit status.
 */
#include "app/CommandLine.h"

#include <cstdio>

#include "app/Commands/AdsTestCommand.h"
#include "app/Commands/CheckContentCommand.h"
#include "app/Commands/DevCommand.h"
#include "app/Commands/EstimatePacingCommand.h"
#include "app/Commands/PlayCommand.h"
#include "app/Commands/SaveCodeCommands.h"
#include "app/Commands/SaveInfoCommand.h"
#include "app/Commands/ScreenshotCommand.h"
#include "app/Commands/SimulateCommand.h"
#include "app/Commands/StatsCommand.h"
#include "app/Commands/UiDumpCommand.h"

namespace rue::app {
namespace {

// The usages are pointed at, not copied: each is defined with its command,
// in another file, and read only once main runs.
const Command Table[] = {
    {"", "play the game (the options below)", &PlayUsage, PlayCommand},
    {"check-content", "validate every content file and list the errors", &CheckContentUsage,
     CheckContentCommand},
    {"estimate-pacing", "estimate when a greedy player opens each shop (tuning aid)",
     &EstimatePacingUsage, EstimatePacingCommand},
    {"save-info", "decode one save file", &SaveInfoUsage, SaveInfoCommand},
    {"save-export", "print the save code of the newest save", &SaveExportUsage, SaveExportCommand},
    {"save-import", "make the save a save code carries the newest save", &SaveImportUsage,
     SaveImportCommand},
    {"stats", "print the player's statistics: this run and all time", &StatsUsage, StatsCommand},
    {"simulate", "play the street headless with a bot and report what happened", &SimulateUsage,
     SimulateCommand},
    {"ads-test", "the ads test screen", &AdsTestUsage, AdsTestCommand},
    {"dev", "developer commands on a data folder: save, delete-all", &DevUsage, DevCommand},
    {"screenshot", "run the street in a window and save a frame as a PNG", &ScreenshotUsage,
     ScreenshotCommand},
    {"ui-dump", "run the street headless and list what is on the screen", &UiDumpUsage,
     UiDumpCommand},
};

const Command* Find(std::string_view name) {
    for (const Command& command : Table) {
        // The playing row has an empty name, so without this test an empty first argument would
        // match it; as it stands, that argument ends as an unknown command.
        if (!command.Name.empty() && command.Name == name) {
            return &command;
        }
    }
    return nullptr;
}

bool IsHelp(std::string_view argument) {
    return argument == "--help" || argument == "-h";
}

}  // namespace

std::span<const Command> Commands() {
    return Table;
}

std::string TopLevelHelp() {
    std::string help =
        "Rue Marchande - an idle shop-tycoon game on a French shopping street.\n"
        "\n"
        "usage: rue [options]             play the game\n"
        "       rue COMMAND [options]     rue COMMAND --help lists a command's options\n"
        "\n"
        "commands:\n";
    for (const Command& command : Table) {
        if (command.Name.empty()) {
            continue;
        }
        std::string line = "  " + std::string(command.Name);
        // Pads to a 20-character column, the two leading spaces included. resize also cuts, so a
        // name may have at most 17 characters if a space is to remain before its summary;
        // estimate-pacing takes 15.
        line.resize(20, ' ');
        help += line + std::string(command.Summary) + "\n";
    }
    help += "\n";
    return help + *Table[0].Usage;
}

int RunCommandLine(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "help") {
        // rue help stats prints the usage of stats, while a missing or unknown name falls back to
        // the whole help, still with status 0.
        const Command* command = argc > 2 ? Find(argv[2]) : nullptr;
        std::fputs(command ? *command->Usage : TopLevelHelp().c_str(), stdout);
        return 0;
    }
    // No argument or a leading dash means playing. That row is taken by position, here and in
    // TopLevelHelp, so it has to stay first in the table.
    const bool playing = argc == 1 || first.starts_with("-");
    const Command* command = playing ? &Table[0] : Find(first);
    if (command == nullptr) {
        std::fprintf(stderr, "rue: unknown command %s (see rue --help)\n", argv[1]);
        return 2;
    }
    // Playing has no name to skip, so its options start one place earlier. The scan comes before
    // Run, so rue stats -h never reaches StatsCommand; a help word standing where an option's
    // value belongs counts as well.
    for (int i = playing ? 1 : 2; i < argc; ++i) {
        if (IsHelp(argv[i])) {
            std::fputs(playing ? TopLevelHelp().c_str() : *command->Usage, stdout);
            return 0;
        }
    }
    return command->Run(argc, argv);
}

}  // namespace rue::app
