#include "engine/Files/Files.h"

#include <filesystem>
#include <utility>

namespace rue::engine {

Files::Files(FileSystem& fileSystem, std::string dataFolder)
    : _fileSystem(&fileSystem), _dataFolder(std::move(dataFolder)) {}

std::string Files::Join(std::string_view a, std::string_view b) {
    // The platform's rule: an absolute `b` stands on its own.
    return (std::filesystem::path(a) / std::filesystem::path(b)).string();
}

}  // namespace rue::engine
