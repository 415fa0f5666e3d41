/*
 * Decides which folder the content is read from, and finds the two directories the search can
 * start from. A requested folder is final: if it is missing, the search fails instead of quietly
 * using another.
 */
#include "game/Content/ContentDirectory.h"

#include <system_error>

namespace rue {
namespace {

// The error_code overload does not throw on a file system error, so a path that cannot be examined
// counts as no directory.
bool IsDirectory(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<ContentDirectory> FindContentDirectory(const std::optional<std::string>& requested,
                                                     const std::filesystem::path& executableDir,
                                                     const std::filesystem::path& sourceDir,
                                                     std::string& error) {
    if (requested) {
        if (!IsDirectory(*requested)) {
            error = "content folder " + *requested + " does not exist";
            return std::nullopt;
        }
        std::string display = *requested;
        // DisplayNameOf adds its own slash, so "data//" becomes "data" and messages read
        // "data/economy.json". The size check keeps "/" itself.
        while (display.size() > 1 && display.back() == '/') {
            display.pop_back();
        }
        return ContentDirectory{*requested, display};
    }
    const std::filesystem::path candidates[] = {executableDir / "content", sourceDir / "content"};
    for (const auto& candidate : candidates) {
        if (IsDirectory(candidate)) {
            return ContentDirectory{candidate, "content"};
        }
    }
    error = "no content folder found: looked for " + candidates[0].string() + " and " +
            candidates[1].string() + "; point to one with --content DIR";
    return std::nullopt;
}

std::filesystem::path ExecutableDirectory(const char* argv0) {
    std::error_code error;
    // Where this link can be read, it names the running executable whatever argv[0] holds.
    // Otherwise argv[0] is resolved against the working directory.
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        return self.parent_path();
    }
    const auto fromArgument = std::filesystem::absolute(argv0 == nullptr ? "" : argv0, error);
    return error ? std::filesystem::path() : fromArgument.parent_path();
}

std::filesystem::path SourceDirectory() {
#ifdef RUE_SOURCE_DIR
    return RUE_SOURCE_DIR;
#else
    return {};
#endif
}

}  // namespace rue
