/*
 * Turns a command's arguments into checked content. ParseContentOption extracts the folder option,
 * FindCommandContentDirectory settles which folder that means, and LoadCommandContent loads the
 * game's files and then the ads settings from it. Failures travel as an empty result plus one line
 * in `error`, while the detailed list from a loader goes to stderr.
 */
#include "app/Session/CommandContent.h"

#include <cstdio>
#include <vector>

#include "game/Ads/AdsSettingsLoader.h"

namespace rue::app {
namespace {

void PrintAll(const std::vector<std::string>& errors) {
    for (const std::string& line : errors) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

bool ParseContentOption(int argc, const char* const* argv, std::optional<std::string>& contentDir,
                        std::string& error) {
    constexpr std::string_view Inline = "--content=";
    // Starts at 2 because argv[0] is the program and argv[1] the command's name.
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--content") {
            if (i + 1 >= argc) {
                error = "--content needs a folder: --content DIR";
                return false;
            }
            // The increment consumes the folder too, so the loop does not take it for a stray
            // argument. When the option is repeated the last one wins: "--content a --content=b"
            // gives "b".
            contentDir = argv[++i];
        } else if (argument.starts_with(Inline)) {
            contentDir = std::string(argument.substr(Inline.size()));
        } else {
            error = (argument.starts_with("-") ? "unknown option " : "unexpected argument ") +
                    std::string(argument);
            return false;
        }
    }
    return true;
}

std::optional<ContentDirectory> FindCommandContentDirectory(
    const std::optional<std::string>& contentDir, const char* argv0, std::string& error) {
    return FindContentDirectory(contentDir, ExecutableDirectory(argv0), SourceDirectory(), error);
}

std::optional<CommandContent> LoadCommandContent(const std::optional<std::string>& contentDir,
                                                 std::string_view ads, const char* argv0,
                                                 std::string& error) {
    auto directory = FindCommandContentDirectory(contentDir, argv0, error);
    if (!directory) {
        return std::nullopt;
    }
    std::vector<std::string> errors;
    auto game = LoadGameContent(*directory, errors);
    if (!game) {
        PrintAll(errors);
        error = "the content has errors (rue check-content lists them)";
        return std::nullopt;
    }
    auto settings = LoadAdsSettings(*directory, ads, errors);
    if (!settings) {
        PrintAll(errors);
        error = "the ads settings cannot be used";
        return std::nullopt;
    }
    // The directory is moved out only here, since both loaders above still read it.
    return CommandContent{std::move(*directory), std::move(*game), std::move(*settings)};
}

}  // namespace rue::app
