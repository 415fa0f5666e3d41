/*
 * Appends stamped lines to one file and moves it aside when it is full. The constructor, `Write`
 * and the rotation it starts share one way out: an exception ends in `Drop`, which releases
 * `_file`, and a null `_file` turns later writes into no-ops.
 */
#include "engine/Files/FileLog.h"

#include <cstdio>
#include <span>
#include <string>

#include "engine/Core/Clock.h"
#include "engine/Core/DateTime.h"

namespace rue::engine {
namespace {

std::string Stamp(std::int64_t ticks) {
    const auto when = DateTime::FromTicks(ticks);
    if (!when) {
        return "(clock out of range: " + std::to_string(ticks) + " ticks)";
    }
    char millis[8];
    std::snprintf(millis, sizeof millis, ".%03d",
                  static_cast<int>(when->fractionTicks / Clock::TicksPerMillisecond));
    return when->ToString() + millis;
}

}  // namespace

FileLog::FileLog(FileSystem& fileSystem, const Clock& clock, std::string path,
                 std::string previousPath, std::size_t maxBytes)
    : _fileSystem(&fileSystem), _clock(&clock), _path(std::move(path)), _maxBytes(maxBytes) {
    try {
        // If the rename fails, the file is not created, so the earlier log is not truncated.
        if (fileSystem.Exists(_path)) {
            fileSystem.Rename(_path, previousPath);
        }
        _file = fileSystem.CreateTruncate(_path);
    } catch (const std::exception& error) {
        Drop(error);
    }
}

FileLog::~FileLog() {
    if (_file) {
        try {
            _file->Close();
        } catch (const std::exception&) {
            // Nothing is left to report it to.
        }
    }
}

void FileLog::Write(Level level, std::string_view message) {
    if (!_file) {
        return;
    }
    std::string line = Stamp(_clock->NowTicks());
    line += " [";
    line += LevelName(level);
    line += "] ";
    line += message;
    line += '\n';
    try {
        // With a limit of 100 and 90 written, a line of 10 bytes fits and one of 11 rotates first.
        // An empty file is not rotated, as that would gain no room.
        if (_written > 0 && _written + line.size() > _maxBytes) {
            Rotate();
        }
        _file->Write(std::as_bytes(std::span(line.data(), line.size())));
        _written += line.size();
    } catch (const std::exception& error) {
        Drop(error);
    }
}

void FileLog::Rotate() {
    _file->Close();
    // Released before the rename; if that or the creation raises, `Write` catches it and drops the
    // log.
    _file.reset();
    _fileSystem->Rename(_path, _path + ".1");
    _file = _fileSystem->CreateTruncate(_path);
    _written = 0;
}

void FileLog::Drop(const std::exception& error) {
    std::fprintf(stderr, "[warning] the log file '%s' is no longer written: %s\n", _path.c_str(),
                 error.what());
    _file.reset();
}

}  // namespace rue::engine
