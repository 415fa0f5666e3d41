#include "engine/Files/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace rue::engine {
namespace {

// The process id the holder wrote into the file, or an empty text.
std::string HolderOf(int fd) {
    char buffer[32] = {};
    const ssize_t got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (got <= 0) {
        return {};
    }
    std::string text(buffer, static_cast<std::size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

}  // namespace

std::optional<LockFile> LockFile::TryAcquire(const std::string& path, std::string& why) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot open the lock file '" + path + "': " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK) {
            const std::string holder = HolderOf(fd);
            why = "another copy of the game is already running on this data folder" +
                  (holder.empty() ? std::string() : " (process " + holder + ")");
        } else {
            why = "cannot lock '" + path + "': " + std::strerror(error);
        }
        ::close(fd);
        return std::nullopt;
    }
    // The holder's process id, for the message a second copy prints. A
    // failure here only makes that message less precise.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] const ssize_t put = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return LockFile(fd, path);
}

LockFile::LockFile(LockFile&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _path(std::move(other._path)) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
    if (this != &other) {
        Release();
        _fd = std::exchange(other._fd, -1);
        _path = std::move(other._path);
    }
    return *this;
}

LockFile::~LockFile() {
    Release();
}

void LockFile::Release() {
    if (_fd >= 0) {
        // The file stays: deleting it would race with a copy that just opened it.
        ::flock(_fd, LOCK_UN);
        ::close(_fd);
        _fd = -1;
    }
}

}  // namespace rue::engine
