#pragma once

#include <optional>
#include <string>

namespace rue::engine {

// An exclusive lock on a data folder, held while this object lives, so that
// two running copies of the game never share one folder (they would rotate
// the same save files under each other). The system releases the lock when
// the process ends, however it ends: a crash leaves no stale lock behind.
//
// The lock is taken on the folder itself, which cannot be deleted from under
// the game while it holds files there, and also on a lock file inside it
// (as earlier versions of the game did, so they are kept out too). The lock
// file names the holder's process id for the message a second copy prints.
// It is never followed through a symbolic link, so it cannot be made to
// write over another file; when it cannot be used, the folder's lock alone
// keeps other copies out.
class LockFile {
public:
    // Takes the lock on `folder` and its file `fileName`, or explains why
    // not in `why`: another process holds it (its process id when known), or
    // the folder cannot be opened.
    static std::optional<LockFile> TryAcquire(const std::string& folder,
                                              const std::string& fileName, std::string& why);

    LockFile(LockFile&& other) noexcept;
    LockFile& operator=(LockFile&& other) noexcept;
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile();

    // The lock file's path.
    const std::string& Path() const { return _path; }

private:
    LockFile(int folderFd, int fileFd, std::string path)
        : _folderFd(folderFd), _fileFd(fileFd), _path(std::move(path)) {}
    void Release();

    int _folderFd = -1;
    int _fileFd = -1;  // -1 when the lock file could not be used
    std::string _path;
};

}  // namespace rue::engine
