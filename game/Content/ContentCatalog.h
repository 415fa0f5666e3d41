#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/Content/ContentDirectory.h"
#include "game/Content/JsonDocument.h"

namespace rue {

// One content file and the reader that validates it.
struct ContentFileKind {
    std::string FileName;  // inside the content folder, e.g. "economy.json"
    // Validates the parsed file; `folder` is the content folder it lies in,
    // for the files it names.
    void (*Check)(const Json& document, const std::filesystem::path& folder, ContentReport& report);
};

// Every content file the game reads. A new file gets a line here, and with it
// `rue check-content` and the start-up check.
const std::vector<ContentFileKind>& ContentFiles();

// Reads and validates every content file, giving every error of every file
// (none when all is well).
std::vector<std::string> CheckAllContent(const ContentDirectory& directory);

}  // namespace rue
