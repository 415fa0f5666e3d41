#pragma once

#include <optional>
#include <string>

namespace rue::engine {

// An exclusive lock on a file, held while this object lives, so that two
// running copies of the game never share one data folder (they would rotate
// the same save files under each other). The system releases the lock when
// the process ends, however it ends: a crash leaves no stale lock behind.
class LockFile {
public:
    // Takes the lock on `path` (creating the file), or explains why not in
    // `why`: another process holds it (its process id when known), or the
    // file cannot be opened.
    static std::optional<LockFile> TryAcquire(const std::string& path, std::string& why);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    const std::string& Path() const { return _path; }

private:
    LockFile(int fd, std::string path) : _fd(fd), _path(std::move(path)) {}
    void Release();

    int _fd = -1;
    std::string _path;
};

}  // namespace rue::engine
