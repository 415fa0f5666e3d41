#pragma once

#include <memory>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"

namespace rue::engine {

class Clock;

// Writes every line of the log to a file, stamped with the local time:
// "2024-05-01 14:03:07.250 [info] message". The file of the previous run is
// kept beside it under `previousPath`, so a crash can be looked into after
// the next start. Logging never fails the game: when the file cannot be
// written, the failure is reported once on stderr and the file is dropped.
class FileLog final : public Log {
public:
    FileLog(FileSystem& fileSystem, const Clock& clock, std::string path, std::string previousPath);
    ~FileLog() override;

    // Whether lines still reach the file.
    bool IsOpen() const { return _file != nullptr; }

    void Write(Level level, std::string_view message) override;

private:
    void Drop(const std::exception& error);

    const Clock* _clock;
    std::string _path;
    std::unique_ptr<WritableFile> _file;
};

}  // namespace rue::engine
