/*
 * Runs one of two developer commands on a data folder. DevCommand parses the line and opens the
 * folder, which both commands need; save then loads the content, builds a whole GameScene on the
 * folder's files and asks its save system to save, while delete-all works on the save slots
 * directly. Status 2 stands for a wrong command line and 1 for a folder or a command that failed.
 */
#include "app/Commands/DevCommand.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Session/CommandContent.h"
#include "app/Session/DataFolder.h"
#include "engine/Core/Clock.h"
#include "game/SaveSystem/SaveSlots.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"

namespace rue::app {

const char* const DevUsage =
    "usage: rue dev save|delete-all [--data-dir DIR] [--content DIR]\n"
    "\n"
    "Developer commands on a data folder (default: the game's own):\n"
    "  save        load the saved game as the game does at start-up and save it\n"
    "              again (the save set rotates, as with every save)\n"
    "  delete-all  delete every file of the save set; the next start is a new game\n";

namespace {

struct Options {
    std::string Command;
    std::optional<std::string> DataDir;
    std::optional<std::string> ContentDir;
};

// Options may stand before or after the command word, so rue dev --data-dir D save works too. The
// word itself is checked only after the loop, when the whole line is known.
std::optional<Options> Parse(int argc, const char* const* argv, std::string& error) {
    Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Both options take a folder and differ only in the member it is stored in.
        if (argument == "--data-dir" || argument == "--content") {
            if (i + 1 >= argc) {
                error = std::string(argument) + " needs a folder";
                return std::nullopt;
            }
            (argument == "--data-dir" ? options.DataDir : options.ContentDir) = argv[++i];
        } else if (argument.starts_with("-") || !options.Command.empty()) {
            // Reached by an unknown option and by a second command word, as in rue dev save
            // delete-all.
            error = "unexpected " + std::string(argument);
            return std::nullopt;
        } else {
            options.Command = argument;
        }
    }
    if (options.Command != "save" && options.Command != "delete-all") {
        error = options.Command.empty() ? "which command?" : "unknown command " + options.Command;
        return std::nullopt;
    }
    return options;
}

int Save(const Options& options, DataFolder& folder, const char* argv0) {
    std::string error;
    const auto content = LoadCommandContent(options.ContentDir, "", argv0, error);
    if (!content) {
        std::fprintf(stderr, "rue dev: %s\n", error.c_str());
        return ContentErrorStatus;
    }
    engine::SystemClock clock;
    const SessionSettings session{&folder.GetFiles()};
    // The callback passes the scene the session, and with it the folder's files. It captures
    // session by reference, so session is declared first and outlives the game; the folder belongs
    // to DevCommand and outlives both.
    GameScene game(content->Game, clock, 1, &folder.GetLog(),
                   [&session](engine::Scene& scene) { UseSession(scene, session); });
    if (!game.Objects().Saves->Save()) {
        return 1;
    }
    std::printf("saved %s\n", game.Objects().Saves->Slots()->PathOf(0).c_str());
    return 0;
}

}  // namespace

int DevCommand(int argc, char** argv) {
    std::string error;
    const auto options = Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "rue dev: %s\n%s", error.c_str(), DevUsage);
        return 2;
    }
    // Declared before the folder that is opened with it, so it is destroyed after the folder.
    engine::SystemClock logClock;
    auto folder = DataFolder::Open(options->DataDir, logClock, error);
    if (!folder) {
        std::fprintf(stderr, "rue dev: %s\n", error.c_str());
        return 1;
    }
    if (options->Command == "save") {
        return Save(*options, *folder, argv[0]);
    }
    // No content is loaded and no scene is built on this path, so the saves can be deleted even
    // when the content has errors. A failure arrives as an exception and becomes status 1.
    try {
        SaveSlots(folder->GetFiles(), folder->GetLog()).DeleteAll();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "rue dev: %s\n", failure.what());
        return 1;
    }
    std::printf("deleted the save set in %s\n", folder->Path().c_str());
    return 0;
}

}  // namespace rue::app
