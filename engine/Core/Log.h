#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Core/Clock.h"

namespace rue::engine {

// The engine log. The game writes at information level; the engine also
// reports errors that escape a component's callback here. Whoever builds a
// scene hands it a log; nothing logs through a global.
class Log {
public:
    enum class Level { Info, Warning, Error };

    virtual ~Log() = default;
    virtual void Write(Level level, std::string_view message) = 0;

    void Info(std::string_view message) { Write(Level::Info, message); }
    void Warning(std::string_view message) { Write(Level::Warning, message); }
    void Error(std::string_view message) { Write(Level::Error, message); }
};

// Writes every line to stderr, prefixed by its level.
class StderrLog final : public Log {
public:
    void Write(Level level, std::string_view message) override;
};

// Keeps every line in memory: for tests and for screens that show the log.
class MemoryLog final : public Log {
public:
    struct Line {
        Level level;
        std::string text;
    };
    void Write(Level level, std::string_view message) override;
    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
};

// Sends every line to several logs (stderr and a file, for example).
class TeeLog final : public Log {
public:
    void Add(Log& log) { _sinks.push_back(&log); }
    void Write(Level level, std::string_view message) override;

private:
    std::vector<Log*> _sinks;
};

// Passes every line on to another log, except that a line that repeats
// within a window of its last written appearance is counted instead of
// written. The count goes out with the line's next appearance after the
// window, "... (and 3599 more times before this one, not written)", and with
// `Flush` or the end of this object. A value that fails every frame then
// costs a line a minute, not sixty a second.
class RepeatLimitingLog final : public Log {
public:
    static constexpr std::int64_t DefaultWindowTicks = 60LL * 10'000'000;  // a minute

    // `sink` and `clock` must outlive this object.
    RepeatLimitingLog(Log& sink, const Clock& clock, std::int64_t windowTicks = DefaultWindowTicks);
    ~RepeatLimitingLog() override;

    void Write(Level level, std::string_view message) override;
    // Writes the count of every line repeated since it was last written.
    void Flush();

private:
    struct Seen {
        std::int64_t writtenAt;
        long long unwritten;
    };
    // More distinct lines than this, and the oldest counts are flushed.
    static constexpr std::size_t MaxRemembered = 256;

    Log* _sink;
    const Clock* _clock;
    std::int64_t _windowTicks;
    std::map<std::pair<Level, std::string>, Seen> _seen;
};

const char* LevelName(Log::Level level);

}  // namespace rue::engine
