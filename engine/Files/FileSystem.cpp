#include "engine/Files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace rue::engine {
namespace {

std::string Describe(const std::string& operation, const std::string& path, int errorCode,
                     const std::string& obstacle) {
    return operation + " '" + path +
           "': " + (obstacle.empty() ? std::string(std::strerror(errorCode)) : obstacle);
}

[[noreturn]] void Fail(const char* operation, const std::string& path, int errorCode = errno) {
    throw FileError(operation, path, errorCode);
}

// What a file of this mode is, for a player reading why a file is refused;
// empty for a regular file.
std::string ObstacleOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return "is a folder, not a file";
    }
    if (S_ISLNK(mode)) {
        return "is a symbolic link, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "is a named pipe, not a file";
    }
    if (S_ISSOCK(mode)) {
        return "is a socket, not a file";
    }
    return "is a device, not a file";
}

// Refuses what stands at `path` when it is no regular file, naming it.
void RefuseUnlessRegular(const char* operation, const std::string& path, mode_t mode) {
    const std::string obstacle = ObstacleOf(mode);
    if (!obstacle.empty()) {
        throw FileError(operation, path, S_ISDIR(mode) ? EISDIR : EINVAL, obstacle);
    }
}

// After a failed open: says what stands at `path` when that is the reason.
[[noreturn]] void FailOpen(const char* operation, const std::string& path, int errorCode) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        RefuseUnlessRegular(operation, path, info.st_mode);
    }
    Fail(operation, path, errorCode);
}

// Checks what an open descriptor is; closes it and raises when it is no
// regular file.
void RequireRegular(int fd, const char* operation, const std::string& path) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        Fail(operation, path, error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        RefuseUnlessRegular(operation, path, info.st_mode);
    }
}

class PosixReadableFile final : public ReadableFile {
public:
    PosixReadableFile(int fd, std::string path) : _fd(fd), _path(std::move(path)) {}
    ~PosixReadableFile() override { ::close(_fd); }

    std::size_t Read(std::span<std::byte> buffer) override {
        for (;;) {
            const ssize_t got = ::read(_fd, buffer.data(), buffer.size());
            if (got >= 0) {
                return static_cast<std::size_t>(got);
            }
            if (errno != EINTR) {
                Fail("read", _path);
            }
        }
    }

private:
    int _fd;
    std::string _path;
};

class PosixWritableFile final : public WritableFile {
public:
    PosixWritableFile(int fd, std::string path) : _fd(fd), _path(std::move(path)) {}
    ~PosixWritableFile() override {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }

    void Write(std::span<const std::byte> data) override {
        RequireOpen("write");
        while (!data.empty()) {
            const ssize_t put = ::write(_fd, data.data(), data.size());
            if (put < 0) {
                if (errno == EINTR) {
                    continue;
                }
                Fail("write", _path);
            }
            if (put == 0) {
                Fail("write", _path, ENOSPC);
            }
            data = data.subspan(static_cast<std::size_t>(put));
        }
    }

    void Sync() override {
        RequireOpen("sync");
        if (::fsync(_fd) != 0) {
            Fail("sync", _path);
        }
    }

    void Close() override {
        if (_fd < 0) {
            return;
        }
        const int fd = _fd;
        _fd = -1;
        // The descriptor is released even when close reports an error; EINTR
        // after close on Linux means it is already gone, so never retry.
        if (::close(fd) != 0 && errno != EINTR) {
            Fail("close", _path);
        }
    }

private:
    void RequireOpen(const char* operation) const {
        if (_fd < 0) {
            Fail(operation, _path, EBADF);
        }
    }

    int _fd;
    std::string _path;
};

}  // namespace

FileError::FileError(std::string operation, std::string path, int errorCode)
    : FileError(std::move(operation), std::move(path), errorCode, std::string()) {}

FileError::FileError(std::string operation, std::string path, int errorCode, std::string obstacle)
    : std::runtime_error(Describe(operation, path, errorCode, obstacle)),
      _operation(std::move(operation)),
      _path(std::move(path)),
      _errorCode(errorCode),
      _obstacle(std::move(obstacle)) {}

bool IsFolderSyncUnsupported(int errorCode) {
    // ENOTSUP and EOPNOTSUPP are one number on Linux and two elsewhere.
    return errorCode == EINVAL || errorCode == ENOTSUP || errorCode == EOPNOTSUPP ||
           errorCode == EBADF;
}

bool ReadAtMost(ReadableFile& file, std::size_t limit, std::vector<std::byte>& bytes) {
    constexpr std::size_t Chunk = 64 * 1024;
    for (;;) {
        const std::size_t have = bytes.size();
        if (have > limit) {
            bytes.resize(limit + 1);
            return false;
        }
        const std::size_t room = std::min(Chunk, limit + 1 - have);
        bytes.resize(have + room);
        const std::size_t got = file.Read(std::span(bytes).subspan(have, room));
        bytes.resize(have + got);
        if (got == 0) {
            return true;
        }
    }
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

FileSystem::EntryKind PosixFileSystem::KindOf(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return EntryKind::Missing;
        }
        Fail("look at", path);
    }
    if (S_ISREG(info.st_mode)) {
        return EntryKind::File;
    }
    return S_ISDIR(info.st_mode) ? EntryKind::Folder : EntryKind::Other;
}

void PosixFileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        Fail("delete", path);
    }
}

void PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        Fail("rename", from + "' to '" + to);
    }
}

std::unique_ptr<ReadableFile> PosixFileSystem::OpenRead(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe waits for a writer forever.
    // On a regular file the flag changes nothing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail("open", path);
    }
    RequireRegular(fd, "open", path);
    return std::make_unique<PosixReadableFile>(fd, path);
}

std::unique_ptr<WritableFile> PosixFileSystem::CreateTruncate(const std::string& path) {
    // Looked at first so that nothing but a regular file is ever opened for
    // writing (opening a device can have effects of its own); the descriptor
    // is checked again in case the path changed in between.
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        RefuseUnlessRegular("create", path, info.st_mode);
    }
    const int fd = ::open(path.c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        FailOpen("create", path, errno);
    }
    RequireRegular(fd, "create", path);
    return std::make_unique<PosixWritableFile>(fd, path);
}

void PosixFileSystem::SyncFolder(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Fail("open folder", path);
    }
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0) {
        Fail("sync folder", path, error);
    }
}

void PosixFileSystem::CreateFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Fail("create folder", path, error.value());
    }
}

}  // namespace rue::engine
