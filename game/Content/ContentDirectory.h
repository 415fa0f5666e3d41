#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rue {

// Where the content files are, and how to name them in messages.
struct ContentDirectory {
    std::filesystem::path Path;
    // The folder as the designer knows it ("content"), so messages read
    // "content/economy.json: ...".
    std::string DisplayName;

    std::filesystem::path FileNamed(const std::string& fileName) const { return Path / fileName; }
    std::string DisplayNameOf(const std::string& fileName) const {
        return DisplayName + "/" + fileName;
    }
};

// Finds the content folder: `requested` when given (the --content option),
// else content/ beside the executable, else content/ in the source tree the
// game was built from. Gives nothing, with `error` set, when none exists.
std::optional<ContentDirectory> FindContentDirectory(const std::optional<std::string>& requested,
                                                     const std::filesystem::path& executableDir,
                                                     const std::filesystem::path& sourceDir,
                                                     std::string& error);

// The directory of the running executable (from /proc/self/exe, else argv[0]).
std::filesystem::path ExecutableDirectory(const char* argv0);

// The source tree the game was built from.
std::filesystem::path SourceDirectory();

}  // namespace rue
