#include "engine/Files/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/Files/Files.h"

namespace rue::engine {
namespace {

// The process id the holder wrote into the file, or an empty text.
std::string HolderOf(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    struct stat info {};
    char buffer[32] = {};
    ssize_t got = 0;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        got = ::pread(fd, buffer, sizeof buffer - 1, 0);
    }
    ::close(fd);
    if (got <= 0) {
        return {};
    }
    std::string text(buffer, static_cast<std::size_t>(got));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text.find_first_not_of("0123456789") == std::string::npos ? text : std::string();
}

// Opens the lock file without following a link and only when it is a
// regular file; -1 otherwise.
int OpenLockFile(const std::string& path) {
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string HeldBy(const std::string& path) {
    const std::string holder = HolderOf(path);
    return "another copy of the game is already running on this data folder" +
           (holder.empty() ? std::string() : " (process " + holder + ")");
}

}  // namespace

std::optional<LockFile> LockFile::TryAcquire(const std::string& folder, const std::string& fileName,
                                             std::string& why) {
    const std::string path = Files::Join(folder, fileName);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        why = "cannot open the data folder '" + folder + "': " + std::strerror(errno);
        return std::nullopt;
    }
    if (::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(folderFd);
        why = error == EWOULDBLOCK ? HeldBy(path)
                                   : "cannot lock '" + folder + "': " + std::strerror(error);
        return std::nullopt;
    }
    const int fileFd = OpenLockFile(path);
    if (fileFd >= 0) {
        if (::flock(fileFd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // An earlier version of the game, which locks the file alone.
            why = HeldBy(path);
            ::close(fileFd);
            ::close(folderFd);
            return std::nullopt;
        }
        // The holder's process id, for the message a second copy prints. A
        // failure here only makes that message less precise.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fileFd, 0) == 0) {
            [[maybe_unused]] const ssize_t put = ::pwrite(fileFd, pid.data(), pid.size(), 0);
        }
    }
    return LockFile(folderFd, fileFd, path);
}

LockFile::LockFile(LockFile&& other) noexcept
    : _folderFd(std::exchange(other._folderFd, -1)),
      _fileFd(std::exchange(other._fileFd, -1)),
      _path(std::move(other._path)) {}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
    if (this != &other) {
        Release();
        _folderFd = std::exchange(other._folderFd, -1);
        _fileFd = std::exchange(other._fileFd, -1);
        _path = std::move(other._path);
    }
    return *this;
}

LockFile::~LockFile() {
    Release();
}

void LockFile::Release() {
    // The file stays: deleting it would race with a copy that just opened it.
    for (int* fd : {&_fileFd, &_folderFd}) {
        if (*fd >= 0) {
            ::flock(*fd, LOCK_UN);
            ::close(*fd);
            *fd = -1;
        }
    }
}

}  // namespace rue::engine
