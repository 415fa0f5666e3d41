#include "engine/Prefs/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "engine/Core/Log.h"

namespace rue::engine {
namespace {

// First line of every preference file; a file without it is not ours.
constexpr std::string_view kHeader = "rue-prefs 1";

void CheckKey(std::string_view key) {
    if (key.empty()) {
        throw std::invalid_argument("Preference key must not be empty");
    }
    if (key.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("Preference key must not contain a line break");
    }
}

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

template <typename T>
std::string FormatNumber(T value) {
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Writes `text` to `path` so that readers see the old file or the whole new
// one: temporary file, flushed to the disk, renamed over the target, then the
// folder itself flushed so the rename survives a power cut.
void WriteAtomically(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error(SystemError("cannot create " + temp.string()));
    }
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const std::string message = SystemError("cannot write " + temp.string());
            ::close(fd);
            std::filesystem::remove(temp);
            throw std::runtime_error(message);
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const std::string message = SystemError("cannot flush " + temp.string());
        std::filesystem::remove(temp);
        throw std::runtime_error(message);
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp);
        throw std::runtime_error("cannot replace " + path.string() + ": " + ec.message());
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

Prefs::Prefs(std::filesystem::path file, Log& log) : _file(std::move(file)), _log(&log) {
    std::error_code ec;
    if (!std::filesystem::exists(_file, ec)) {
        return;
    }
    std::ifstream in(_file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    if (!in.good() && !in.eof()) {
        error = "cannot be read";
    } else if (!Parse(text.str(), error)) {
        _values.clear();
    } else {
        return;
    }
    _log->Warning("Preferences file " + _file.string() + " " + error +
                  "; using default preferences");
}

bool Prefs::Parse(std::string_view text, std::string& error) {
    std::map<std::string, Value, std::less<>> values;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            if (line != kHeader) {
                error = "is not a preferences file";
                return false;
            }
            continue;
        }
        if (line.empty()) {
            continue;
        }
        // "<type> <value> <key>": the key is the rest of the line, so it may
        // hold blanks.
        const std::size_t typeEnd = line.find(' ');
        const std::size_t valueEnd =
            typeEnd == std::string_view::npos ? typeEnd : line.find(' ', typeEnd + 1);
        if (valueEnd == std::string_view::npos || valueEnd + 1 >= line.size()) {
            error = "is damaged at line " + std::to_string(lineNumber);
            return false;
        }
        const std::string_view type = line.substr(0, typeEnd);
        const std::string_view value = line.substr(typeEnd + 1, valueEnd - typeEnd - 1);
        std::string key(line.substr(valueEnd + 1));
        if (type == "int") {
            std::int32_t parsed = 0;
            if (!ParseNumber(value, parsed)) {
                error = "is damaged at line " + std::to_string(lineNumber);
                return false;
            }
            values[std::move(key)] = parsed;
        } else if (type == "float") {
            float parsed = 0.0f;
            if (!ParseNumber(value, parsed)) {
                error = "is damaged at line " + std::to_string(lineNumber);
                return false;
            }
            values[std::move(key)] = parsed;
        } else {
            error = "is damaged at line " + std::to_string(lineNumber);
            return false;
        }
    }
    if (lineNumber == 0) {
        error = "is empty";
        return false;
    }
    _values = std::move(values);
    return true;
}

std::string Prefs::Serialize() const {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : _values) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            text += "int " + FormatNumber(*i);
        } else {
            text += "float " + FormatNumber(std::get<float>(value));
        }
        text += ' ';
        text += key;
        text += '\n';
    }
    return text;
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return defaultValue;
    }
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Prefs::Set(std::string_view key, Value value) {
    CheckKey(key);
    const auto it = _values.find(key);
    if (it != _values.end()) {
        if (it->second.index() == value.index() && it->second == value) {
            return;  // unchanged: nothing to write
        }
        it->second = value;
    } else {
        _values.emplace(std::string(key), value);
    }
    Write();
}

bool Prefs::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return;
    }
    _values.erase(it);
    Write();
}

void Prefs::DeleteAll() {
    _values.clear();
    Write();
}

void Prefs::Write() {
    try {
        if (_file.has_parent_path()) {
            std::filesystem::create_directories(_file.parent_path());
        }
        WriteAtomically(_file, Serialize());
    } catch (const std::exception& error) {
        _log->Warning(std::string("Preferences not saved: ") + error.what());
    }
}

}  // namespace rue::engine
