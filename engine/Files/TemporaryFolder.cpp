/*
 * Makes a uniquely named folder when constructed and deletes it with its contents when destroyed.
 */
#include "engine/Files/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/Files/FileSystem.h"

namespace rue::engine {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    const std::string name = std::string(prefix) + "-XXXXXX";
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::temp_directory_path(error);
    if (error) {
        throw FileError("create", name, error.value());
    }
    std::string pattern = (parent / name).string();
    // mkdtemp fills in the X's in place, so `pattern` must be writable and then holds the real
    // path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw FileError("create", pattern, errno);
    }
    _path = std::move(pattern);
}

TemporaryFolder::~TemporaryFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace rue::engine
