#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace rue::app {

// A fresh folder under the system's temporary directory, named after
// `prefix` and removed with everything in it at the end: a data folder for
// a run that must not read or change the player's saves.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~TemporaryFolder() {
        if (!_path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(_path, ignored);
        }
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    // Empty when no folder could be made.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace rue::app
