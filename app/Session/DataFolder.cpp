#include "app/Session/DataFolder.h"

#include <csignal>

#include <SDL.h>

#include <exception>

namespace rue::app {

bool DefaultToTemporaryFolder(std::optional<std::string>& dataDir,
                              std::optional<engine::TemporaryFolder>& temporary,
                              std::string_view prefix, std::string& error) {
    if (dataDir) {
        return true;
    }
    try {
        temporary.emplace(prefix);
    } catch (const engine::FileError& failure) {
        error = std::string("no temporary data folder: ") + failure.what();
        return false;
    }
    dataDir = temporary->Path();
    return true;
}

std::optional<std::string> DataFolder::PlatformFolder() {
    // With an empty organisation the folder is the game's own, e.g.
    // ~/.local/share/rue-marchande/ on Linux. SDL creates it.
    char* path = SDL_GetPrefPath("", "rue-marchande");
    if (path == nullptr) {
        return std::nullopt;
    }
    std::string folder(path);
    SDL_free(path);
    return folder;
}

std::unique_ptr<DataFolder> DataFolder::Open(const std::optional<std::string>& overridePath,
                                             const engine::Clock& clock, std::string& error) {
    const std::optional<std::string> path = overridePath ? overridePath : PlatformFolder();
    if (!path || path->empty()) {
        error = "no data folder: the system offers none; choose one with --data-dir";
        return nullptr;
    }
    // A file size limit (ulimit -f) met by a write would stop the game with
    // SIGXFSZ in the middle of a save; ignored, the write fails with EFBIG
    // instead, the save fails and is logged like any full disk, and the
    // saves already made stay as they were.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        engine::PosixFileSystem fileSystem;
        fileSystem.CreateFolders(*path);
    } catch (const std::exception& failure) {
        error = std::string("cannot use the data folder: ") + failure.what();
        return nullptr;
    }
    std::string why;
    auto lock = engine::LockFile::TryAcquire(*path, LockFileName, why);
    if (!lock) {
        error = "cannot use the data folder '" + *path + "': " + why;
        return nullptr;
    }
    return std::unique_ptr<DataFolder>(new DataFolder(*path, std::move(*lock), clock));
}

DataFolder::DataFolder(const std::string& path, engine::LockFile lock, const engine::Clock& clock)
    : _files(_fileSystem, path),
      _lock(std::move(lock)),
      _fileLog(_fileSystem, clock, _files.PathOf(LogFileName), _files.PathOf(PreviousLogFileName)),
      _limited(_log, clock) {
    _log.Add(_stderr);
    _log.Add(_fileLog);
}

}  // namespace rue::app
