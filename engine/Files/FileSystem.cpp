#include "engine/Files/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace rue::engine {
namespace {

std::string Describe(const std::string& operation, const std::string& path, int errorCode) {
    return operation + " '" + path + "': " + std::strerror(errorCode);
}

[[noreturn]] void Fail(const char* operation, const std::string& path, int errorCode = errno) {
    throw FileError(operation, path, errorCode);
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
    : std::runtime_error(Describe(operation, path, errorCode)),
      _operation(std::move(operation)),
      _path(std::move(path)),
      _errorCode(errorCode) {}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail("open", path);
    }
    return std::make_unique<PosixReadableFile>(fd, path);
}

std::unique_ptr<WritableFile> PosixFileSystem::CreateTruncate(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("create", path);
    }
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
