/*
 * Turns levels into words and carries lines to stderr, to memory or on to other logs. The repeat
 * filter remembers lines by level and text together, so the same text at another level counts as a
 * different line. A line goes straight through at first sight; repeats inside the window only
 * raise a counter, which leaves with a later write, a flush or the destructor.
 */
#include "engine/Core/Log.h"

#include <cstdio>

namespace rue::engine {

const char* LevelName(Log::Level level) {
    switch (level) {
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "info";
}

void StderrLog::Write(Level level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
}

void MemoryLog::Write(Level level, std::string_view message) {
    _lines.push_back({level, std::string(message)});
}

bool MemoryLog::Contains(std::string_view text) const {
    for (const auto& line : _lines) {
        if (line.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void TeeLog::Write(Level level, std::string_view message) {
    for (Log* sink : _sinks) {
        sink->Write(level, message);
    }
}

RepeatLimitingLog::RepeatLimitingLog(Log& sink, const Clock& clock, std::int64_t windowTicks)
    : _sink(&sink), _clock(&clock), _windowTicks(windowTicks) {}

RepeatLimitingLog::~RepeatLimitingLog() {
    Flush();
}

void RepeatLimitingLog::Write(Level level, std::string_view message) {
    const std::int64_t now = _clock->NowTicks();
    auto key = std::make_pair(level, std::string(message));
    const auto it = _seen.find(key);
    if (it == _seen.end()) {
        // A full map is emptied whole, after its pending counts are written, since clearing alone
        // would lose them.
        if (_seen.size() >= MaxRemembered) {
            Flush();
            _seen.clear();
        }
        _sink->Write(level, message);
        _seen.emplace(std::move(key), Seen{now, 0});
        return;
    }
    // The window runs from the last written line, not the last repeat: with a window of 100, a
    // line at 0, 40, 80 and 120 is written at 0 and again at 120 with a count of 2.
    Seen& seen = it->second;
    // A clock set back counts as the window being over.
    if (now - seen.writtenAt < _windowTicks && now >= seen.writtenAt) {
        ++seen.unwritten;
        return;
    }
    if (seen.unwritten > 0) {
        _sink->Write(level, std::string(message) + " (and " + std::to_string(seen.unwritten) +
                                " more times before this one, not written)");
    } else {
        _sink->Write(level, message);
    }
    seen = {now, 0};
}

void RepeatLimitingLog::Flush() {
    for (auto& [key, seen] : _seen) {
        if (seen.unwritten > 0) {
            _sink->Write(key.first, key.second + " (" + std::to_string(seen.unwritten) +
                                        " more times, not written)");
            // Zeroed so that the next write does not report these again; `writtenAt` stays, so the
            // window runs on.
            seen.unwritten = 0;
        }
    }
}

}  // namespace rue::engine
