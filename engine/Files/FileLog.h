#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"

namespace rue::engine {

class Clock;

// Writes every line of the log to a file, stamped with the local time:
// "2024-05-01 14:03:07.250 [info] message". The file of the previous run is
// kept beside it under `previousPath`, so a crash can be looked into after
// the next start. The file never grows past `maxBytes`: a line that would
// take it further first moves the file to `path` + ".1" (replacing the one
// there) and starts it afresh, so a run keeps at most twice that much.
// Logging never fails the game: when the file cannot be written, the failure
// is reported once on stderr and the file is dropped.
class FileLog final : public Log {
public:
    static constexpr std::size_t DefaultMaxBytes = 4 * 1024 * 1024;

    FileLog(FileSystem& fileSystem, const Clock& clock, std::string path, std::string previousPath,
            std::size_t maxBytes = DefaultMaxBytes);
    ~FileLog() override;

    // Whether lines still reach the file.
    bool IsOpen() const { return _file != nullptr; }

    void Write(Level level, std::string_view message) override;

private:
    void Drop(const std::exception& error);
    // Moves the full file aside and starts a new one.
    void Rotate();

    FileSystem* _fileSystem;
    const Clock* _clock;
    std::string _path;
    std::size_t _maxBytes;
    std::size_t _written = 0;
    std::unique_ptr<WritableFile> _file;
};

}  // namespace rue::engine
