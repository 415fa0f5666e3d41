#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace rue::engine {

// A file operation that the system refused: which operation, on which path,
// and the system's error number (ENOSPC for a full disk, EIO for a failing
// device...). Every file operation of the engine reports failures this way.
class FileError : public std::runtime_error {
public:
    FileError(std::string operation, std::string path, int errorCode);
    // Something other than a regular file stands at `path`: `obstacle` says
    // what ("is a folder"), in place of the system's text.
    FileError(std::string operation, std::string path, int errorCode, std::string obstacle);

    const std::string& Operation() const { return _operation; }
    const std::string& Path() const { return _path; }
    int ErrorCode() const { return _errorCode; }
    // What stands in the way at `Path` ("is a folder", "is a named pipe"), or
    // empty when the system refused for another reason.
    const std::string& Obstacle() const { return _obstacle; }

private:
    std::string _operation;
    std::string _path;
    int _errorCode;
    std::string _obstacle;
};

// Whether a folder sync failed only because the file system cannot sync
// folders (some network and FUSE file systems answer EINVAL, ENOTSUP or
// EBADF): the renames are then as durable as that file system makes them,
// and there is nothing better to do.
bool IsFolderSyncUnsupported(int errorCode);

// A file open for reading, positioned at its start.
class ReadableFile {
public:
    virtual ~ReadableFile() = default;
    // Reads up to `buffer.size()` bytes and returns how many were read; 0
    // means the end of the file. Raises FileError when the device fails.
    virtual std::size_t Read(std::span<std::byte> buffer) = 0;
};

// Reads what is left of `file` into `bytes`, but never more than `limit`
// bytes: returns false (with `bytes` holding the first `limit + 1`) when the
// file holds more, so a huge or endless file costs no more than the limit.
bool ReadAtMost(ReadableFile& file, std::size_t limit, std::vector<std::byte>& bytes);

// A file open for writing. Nothing is durable until `Sync` returns; closing
// does not imply it.
class WritableFile {
public:
    // Closes the file if `Close` was not called, ignoring any error.
    virtual ~WritableFile() = default;
    // Writes every byte or raises FileError (a full disk, an I/O error). After
    // a failure some of the bytes may be in the file.
    virtual void Write(std::span<const std::byte> data) = 0;
    // Makes the content and size durable (fsync). A failed sync leaves the
    // content unknown: never retry it on the same file, write a new one.
    virtual void Sync() = 0;
    // Closes the file; later calls do nothing. Raises FileError when the
    // system reports a deferred write error on close.
    virtual void Close() = 0;
};

// Every file operation of the engine and the game goes through this
// interface, so tests can swap the real one for one that fails on purpose.
// Paths are full paths (see `Files` for the data folder and path join).
class FileSystem {
public:
    virtual ~FileSystem() = default;

    enum class EntryKind { Missing, File, Folder, Other };

    // Whether a regular file exists at `path` (a folder does not count).
    virtual bool Exists(const std::string& path) = 0;
    // What stands at `path` itself: nothing, a regular file, a folder, or
    // something else (a symbolic link, a named pipe, a device, a socket).
    // Used to say what blocks a file the game needs.
    virtual EntryKind KindOf(const std::string& path) {
        return Exists(path) ? EntryKind::File : EntryKind::Missing;
    }
    // Deletes the file at `path`.
    virtual void Delete(const std::string& path) = 0;
    // Renames `from` to `to` atomically, replacing `to` if it exists. Both
    // must be in the same folder for the rename to be atomic.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Opens an existing regular file for reading (a symbolic link to one is
    // followed). Anything else (a folder, a named pipe, a device) is refused
    // with a FileError saying what it is, without waiting on it.
    virtual std::unique_ptr<ReadableFile> OpenRead(const std::string& path) = 0;
    // Creates the file, or truncates it to size 0 if it exists, for writing.
    // A symbolic link is never followed, and anything but a regular file at
    // `path` is refused with a FileError saying what it is.
    virtual std::unique_ptr<WritableFile> CreateTruncate(const std::string& path) = 0;
    // Makes the renames and deletions inside the folder durable (fsync of
    // the folder itself). See IsFolderSyncUnsupported for the errors that
    // mean the file system cannot do it at all.
    virtual void SyncFolder(const std::string& path) = 0;
    // Creates the folder and any missing parent; an existing folder is fine.
    virtual void CreateFolders(const std::string& path) = 0;
};

// The operating system's files.
class PosixFileSystem final : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    EntryKind KindOf(const std::string& path) override;
    void Delete(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::unique_ptr<ReadableFile> OpenRead(const std::string& path) override;
    std::unique_ptr<WritableFile> CreateTruncate(const std::string& path) override;
    void SyncFolder(const std::string& path) override;
    void CreateFolders(const std::string& path) override;
};

}  // namespace rue::engine
