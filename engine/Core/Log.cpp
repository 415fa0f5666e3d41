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

}  // namespace rue::engine
