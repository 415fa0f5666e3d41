#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Files/FileLog.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Files/LockFile.h"
#include "engine/Files/TemporaryFolder.h"

namespace rue::engine {
class Clock;
}

namespace rue::app {

// Points `dataDir` at a fresh temporary folder, kept in `temporary`, when it
// names none: a run that must not read or change the player's saves. False,
// with `error` set, when no folder can be made.
bool DefaultToTemporaryFolder(std::optional<std::string>& dataDir,
                              std::optional<engine::TemporaryFolder>& temporary,
                              std::string_view prefix, std::string& error);

// The folder where the game keeps its saves, preferences and log, opened for
// one run: created if missing, locked so a second copy of the game cannot
// use it at the same time, and with the engine log going to stderr and to
// `rue.log` inside it (at most 4 MiB, then moved to `rue.log.1`).
class DataFolder {
public:
    static constexpr const char* LockFileName = "rue.lock";
    static constexpr const char* LogFileName = "rue.log";
    static constexpr const char* PreviousLogFileName = "rue.previous.log";

    // The platform's per-user data folder for the game, or nothing when the
    // platform has none.
    static std::optional<std::string> PlatformFolder();

    // Opens `overridePath` (from --data-dir) or else the platform's folder.
    // On failure returns nothing and says why in `error`, in one line. The
    // clock stamps the log lines and must outlive the folder.
    static std::unique_ptr<DataFolder> Open(const std::optional<std::string>& overridePath,
                                            const engine::Clock& clock, std::string& error);

    const std::string& Path() const { return _files.DataFolder(); }
    const engine::Files& GetFiles() const { return _files; }
    engine::FileSystem& GetFileSystem() { return _fileSystem; }
    // stderr and the log file, a line that repeats within a minute counted
    // instead of written again.
    engine::Log& GetLog() { return _limited; }

    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

private:
    DataFolder(const std::string& path, engine::LockFile lock, const engine::Clock& clock);

    engine::PosixFileSystem _fileSystem;
    engine::Files _files;
    engine::LockFile _lock;
    engine::StderrLog _stderr;
    engine::FileLog _fileLog;
    engine::TeeLog _log;
    engine::RepeatLimitingLog _limited;  // last: its counts go out before the others close
};

}  // namespace rue::app
