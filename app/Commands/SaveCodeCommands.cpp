/*
 * Moves a save out of the data folder as one line of text, or back in from such a line. Both
 * commands share one path: the options are parsed, an import gets hold of its code, the content is
 * loaded, the data folder is opened and the game scene is started on it. The scene's own save
 * system then names the newest save or checks and writes the incoming one, so saves are judged
 * here just as in the game. Each stage needs the result of the one before it, and a failure ends
 * the command with a message on stderr.
 */
#include "app/Commands/SaveCodeCommands.h"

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
#include "engine/Files/BinaryReader.h"
#include "engine/Files/FileSystem.h"
#include "game/SaveSystem/SaveCode.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/UI/SaveCodeTexts.h"

namespace rue::app {

const char* const SaveExportUsage =
    "usage: rue save-export [--data-dir DIR] [--content DIR]\n"
    "\n"
    "Prints the save code of the newest save in the data folder (the one the game\n"
    "would load; default: the game's own folder): one line, RMS1- and URL-safe base64\n"
    "of the save file with its size and a CRC-32. The settings' Export copies the same\n"
    "code to the clipboard. Exit status 1 when the folder holds no save.\n";

const char* const SaveImportUsage =
    "usage: rue save-import CODE|--file FILE [--data-dir DIR] [--content DIR]\n"
    "\n"
    "Makes the save a code carries (from `rue save-export` or the settings' Export)\n"
    "the newest save of the data folder, written like every save of the game: the\n"
    "save it replaces stays in the older slots. --file reads the code from FILE (-:\n"
    "standard input); blanks and line breaks in a code are ignored. A code that is\n"
    "damaged, cut short or no save code, or whose save the game would not load, is\n"
    "refused with exit status 1 and the reason, and the data folder is not changed.\n";

namespace {

// Code and File are two sources of the same text. After a successful Parse exactly one of them is
// set for an import and neither for an export.
struct Options {
    std::optional<std::string> DataDir;
    std::optional<std::string> ContentDir;
    std::optional<std::string> Code;
    std::optional<std::string> File;
};

// Reads the options after the command's name; `takesCode` for save-import.
std::optional<Options> Parse(int argc, const char* const* argv, bool takesCode,
                             std::string& error) {
    Options options;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--data-dir" || argument == "--content" ||
            (takesCode && argument == "--file")) {
            if (i + 1 >= argc) {
                error = std::string(argument) +
                        (argument == "--file" ? " needs a file" : " needs a folder");
                return std::nullopt;
            }
            // A repeated option replaces its earlier value. Whatever follows the option is taken
            // as its value, even if it starts with a dash, which is how `--file -` gets through.
            std::optional<std::string>& target = argument == "--data-dir"  ? options.DataDir
                                                 : argument == "--content" ? options.ContentDir
                                                                           : options.File;
            target = argv[++i];
        } else if (takesCode && !argument.starts_with("-") && !options.Code) {
            // A second code fails this test and is reported as unexpected, and so is a lone "-",
            // which has a meaning only after --file.
            options.Code = std::string(argument);
        } else {
            error = "unexpected " + std::string(argument);
            return std::nullopt;
        }
    }
    // The two flags are equal when both sources were given or neither was. Whether a code is there
    // then tells the two mistakes apart for the message.
    if (takesCode && options.Code.has_value() == options.File.has_value()) {
        error = options.Code ? "a code or --file, not both" : "which code? (CODE or --file FILE)";
        return std::nullopt;
    }
    return options;
}

// The text of `path` ("-": standard input), at most a little more than the
// longest code; nothing with `error` when it cannot be read or is longer.
std::optional<std::string> ReadCodeFile(const std::string& path, std::string& error) {
    // Twice the longest code leaves room for blanks and line breaks, which an import ignores.
    const std::size_t limit = SaveCode::MaxCodeLength * 2;
    std::FILE* file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "cannot open " + path;
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    std::size_t got = 0;
    // Stops soon after the limit is passed, so an endless input cannot fill the memory: the text
    // grows to at most the limit plus one buffer of 64 KiB.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0 && text.size() <= limit) {
        text.append(buffer, got);
    }
    // fread returns 0 at the end of the input and on an error alike. Only ferror tells them apart,
    // and it must be asked before fclose ends the stream.
    const bool failed = std::ferror(file) != 0;
    if (file != stdin) {
        std::fclose(file);
    }
    if (failed) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    if (text.size() > limit) {
        error = path + " is longer than any save code";
        return std::nullopt;
    }
    return text;
}

// The game as it starts on the data folder (its save loaded), for its save
// system's view of the slots and its lists.
class LoadedGame {
public:
    // The scene gets the addresses of the folder's files and log, so the folder must outlive this
    // object.
    LoadedGame(const GameContent& content, DataFolder& folder)
        : _session{&folder.GetFiles()},
          _game(content, _clock, 1, &folder.GetLog(),
                [this](engine::Scene& scene) { UseSession(scene, _session); }) {}
    SaveSystem& Saves() { return *_game.Objects().Saves; }

private:
    // The order of these members matters: the scene is built with the clock and reaches the
    // session through the lambda, so both must exist before it and be destroyed after it.
    engine::SystemClock _clock;
    SessionSettings _session;
    GameScene _game;
};

// Runs either command; `takesCode` selects the import. Returns 2 for a wrong command line,
// ContentErrorStatus for content that does not load and 1 for other failures.
int Run(const char* name, const char* usage, bool takesCode, int argc, char** argv) {
    std::string error;
    const auto options = Parse(argc, argv, takesCode, error);
    if (!options) {
        std::fprintf(stderr, "rue %s: %s\n%s", name, error.c_str(), usage);
        return 2;
    }
    // The code is fetched before the content and the data folder are touched, so an unreadable
    // file ends the command early.
    std::string code;
    if (takesCode) {
        if (options->File) {
            auto text = ReadCodeFile(*options->File, error);
            if (!text) {
                std::fprintf(stderr, "rue %s: %s\n", name, error.c_str());
                return 1;
            }
            code = std::move(*text);
        } else {
            code = *options->Code;
        }
    }
    const auto content = LoadCommandContent(options->ContentDir, "", argv[0], error);
    if (!content) {
        std::fprintf(stderr, "rue %s: %s\n", name, error.c_str());
        return ContentErrorStatus;
    }
    // Declared before the folder that is opened with it, so it is destroyed after it.
    engine::SystemClock logClock;
    auto folder = DataFolder::Open(options->DataDir, logClock, error);
    if (!folder) {
        std::fprintf(stderr, "rue %s: %s\n", name, error.c_str());
        return 1;
    }
    LoadedGame game(content->Game, *folder);
    SaveSystem& saves = game.Saves();
    if (!takesCode) {
        const auto bytes = saves.NewestSaveBytes();
        if (!bytes) {
            std::fprintf(stderr, "rue %s: no save to export in %s\n", name, folder->Path().c_str());
            return 1;
        }
        std::printf("%s\n", SaveCode::Encode(*bytes).c_str());
        return 0;
    }
    // Decoding, checking and summarizing all come before Import. An exception from one of them
    // therefore reaches the handlers below before this command has asked for a write, and their
    // "nothing changed" relies on that order.
    try {
        const std::vector<std::byte> bytes = SaveCode::Decode(code);
        const SaveSystem::Summary summary = saves.Summarize(saves.CheckOutsideSave(bytes).data);
        if (!saves.Import(bytes)) {
            std::fprintf(stderr, "rue %s: the save could not be written, nothing changed: %s\n",
                         name, saves.LastFailure().detail.c_str());
            return 1;
        }
        const AmountFormat format;
        std::printf("imported the save of %s: money %s, %s shops owned, reputation %s\n",
                    SaveCodeTexts::SavedAt(summary).c_str(),
                    SaveCodeTexts::Money(summary, format).c_str(),
                    SaveCodeTexts::Shops(summary).c_str(),
                    SaveCodeTexts::Reputation(summary, format).c_str());
        // With no slot loaded at the start there was no save to replace, so the line is left out.
        if (saves.LoadedSlot() >= 0) {
            std::printf("the save it replaces is kept in %s\n", saves.Slots()->PathOf(1).c_str());
        }
    } catch (const SaveCodeError& refused) {
        std::fprintf(stderr, "rue %s: %s; nothing changed\n", name, refused.what());
        return 1;
    } catch (const SaveFormatError& refused) {
        // SaveCodeError concerns the text of the code, SaveFormatError the save inside it. The
        // latter's message is printed as the end of a sentence that begins with "the save in the
        // code".
        std::fprintf(stderr, "rue %s: the save in the code %s; nothing changed\n", name,
                     refused.what());
        return 1;
    }
    return 0;
}

}  // namespace

int SaveExportCommand(int argc, char** argv) {
    return Run("save-export", SaveExportUsage, false, argc, argv);
}

int SaveImportCommand(int argc, char** argv) {
    return Run("save-import", SaveImportUsage, true, argc, argv);
}

}  // namespace rue::app
