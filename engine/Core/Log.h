#pragma once

#include <string>
#include <string_view>
#include <vector>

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

const char* LevelName(Log::Level level);

}  // namespace rue::engine
