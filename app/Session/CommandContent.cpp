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
    return CommandContent{std::move(*directory), std::move(*game), std::move(*settings)};
}

}  // namespace rue::app
