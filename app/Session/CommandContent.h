#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/Ads/AdsSettings.h"
#include "game/Content/ContentDirectory.h"
#include "game/Scenes/GameContent.h"

namespace rue::app {

// Exit status of a run refused because its content is missing or broken.
inline constexpr int ContentErrorStatus = 2;

// The content folder a command reads: --content DIR when given, else the
// game's own (beside the executable, or in the source tree). Nothing, with
// `error` saying why in one line, when there is none.
std::optional<ContentDirectory> FindCommandContentDirectory(
    const std::optional<std::string>& contentDir, const char* argv0, std::string& error);

// Reads the options of a command that takes the content folder alone:
// --content DIR or --content=DIR, after the command's name. False, with
// `error` saying what is wrong, for anything else.
bool ParseContentOption(int argc, const char* const* argv, std::optional<std::string>& contentDir,
                        std::string& error);

// What a command runs on: the content folder, its files loaded and checked,
// and the ads settings with the command's --ads changes applied.
struct CommandContent {
    ContentDirectory Directory;
    GameContent Game;
    AdsSettings Ads;
};

// Loads it. On failure prints every error of the files on stderr (each names
// its file and place), sets `error` to one line saying what is wrong, and
// gives nothing: the command then stops with ContentErrorStatus.
std::optional<CommandContent> LoadCommandContent(const std::optional<std::string>& contentDir,
                                                 std::string_view ads, const char* argv0,
                                                 std::string& error);

}  // namespace rue::app
