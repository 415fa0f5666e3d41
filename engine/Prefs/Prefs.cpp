/*
 * Holds int and float settings in a map sorted by key and mirrors it to a small text file. The
 * file is read once, when a store with a folder is built; after that the map is the truth, and
 * getters look only there. A change goes through Set or a delete into the map, then Write saves
 * the whole map again through Serialize. Parse is the inverse of Serialize, so the two must change
 * together. An empty _files marks a store that never touches the disk.
 */
#include "engine/Prefs/Prefs.h"

#include <charconv>
#include <cstddef>
#include <new>
#include <span>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Files/Files.h"

namespace rue::engine {
namespace {

// First line of every preference file; a file without it is not ours.
constexpr std::string_view kHeader = "rue-prefs 1";

// A key ends its line in the file, so a line break in it would split the entry in two. An empty
// key would give a line that Parse rejects, and with it every other setting.
void CheckKey(std::string_view key) {
    if (key.empty()) {
        throw std::invalid_argument("Preference key must not be empty");
    }
    if (key.find_first_of("\r\n") != std::string_view::npos) {
        throw std::invalid_argument("Preference key must not contain a line break");
    }
}

// Succeeds only if the number fills the whole text: "12" parses, while "12x" stops short of the
// end and "99999999999" is out of range for an int32. from_chars ignores the locale, so the
// decimal separator is a point everywhere.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Without a precision, to_chars writes the shortest text that reads back as the same value, so a
// float survives saving and loading exactly.
template <typename T>
std::string FormatNumber(T value) {
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

}  // namespace

Prefs::Prefs(const Files& files, Log& log, std::string_view fileName)
    : _files(files), _path(files.PathOf(fileName)), _log(&log) {
    Read();
}

// Read must not run here: it dereferences _files, which stays empty in this store.
Prefs::Prefs(Log& log) : _log(&log) {}

void Prefs::Read() {
    std::vector<std::byte> bytes;
    try {
        if (!_files->Exists(_path)) {
            return;
        }
        const auto file = _files->OpenRead(_path);
        // The size limit is applied while reading, so an oversized file is given up before it can
        // fill the memory.
        if (!ReadAtMost(*file, MaxFileSize, bytes)) {
            _log->Warning("Preferences file " + _path + " is larger than " +
                          std::to_string(MaxFileSize) +
                          " bytes, far more than any settings; using default preferences");
            return;
        }
    } catch (const FileError& error) {
        _log->Warning("Preferences file " + _path + " cannot be read (" + error.what() +
                      "); using default preferences");
        return;
    } catch (const std::bad_alloc&) {
        _log->Warning("Preferences file " + _path +
                      " does not fit in memory; using default preferences");
        return;
    }
    std::string error;
    // Only a view into bytes; Parse copies the keys it keeps, so nothing points into the buffer
    // afterwards.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!Parse(text, error)) {
        _log->Warning("Preferences file " + _path + " " + error + "; using default preferences");
    }
}

// Collects into a local map and moves it into place at the very end, so one bad line rejects the
// whole text without leaving half of it loaded. On failure, error holds the rest of a sentence
// that Read starts with the file's path.
bool Prefs::Parse(std::string_view text, std::string& error) {
    std::map<std::string, Value, std::less<>> values;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its line break; start then lands past the end and the loop stops.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (lineNumber == 1) {
            // The match is exact, so a file saved with CRLF line ends fails here because of the
            // trailing carriage return.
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
        // For "float 0.5 music volume" the blanks found are at 5 and 9, so the key starts at 10
        // and keeps its own blank. A missing first blank carries npos on to the check below.
        const std::size_t valueEnd =
            typeEnd == std::string_view::npos ? typeEnd : line.find(' ', typeEnd + 1);
        // The second test refuses a line that ends right after the value's blank, which would mean
        // an empty key.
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
            // If a key appears twice, the later line wins, even when its type differs.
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
    // Only a text of zero length gets here with no line counted; a file with just the header is a
    // valid empty store.
    if (lineNumber == 0) {
        error = "is empty";
        return false;
    }
    _values = std::move(values);
    return true;
}

// Writes the header, then one line per value such as "int 3 lives". The map's order makes equal
// contents give equal text, whatever order the keys were set in.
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

// The map's transparent comparison lets find take the string_view without building a string. The
// stored type must match: a float is not converted but yields the default.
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

// The key is checked before the map is touched, so a throw leaves the store as it was.
void Prefs::Set(std::string_view key, Value value) {
    CheckKey(key);
    const auto it = _values.find(key);
    if (it != _values.end()) {
        // Skipping equal values saves a disk flush when a setting is stored repeatedly. A NaN
        // never equals itself, so storing one writes every time.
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

// Deleting an absent key costs no write.
void Prefs::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return;
    }
    _values.erase(it);
    Write();
}

// The file is not removed but rewritten with the header alone.
void Prefs::DeleteAll() {
    _values.clear();
    Write();
}

// Any error other than missing support for folder syncing goes on to Write, which logs it.
void Prefs::SyncFolder() {
    try {
        _files->SyncDataFolder();
    } catch (const FileError& error) {
        // Renamed in place already; a file system without folder sync makes
        // it as durable as it can.
        if (!IsFolderSyncUnsupported(error.ErrorCode())) {
            throw;
        }
    }
}

// Never lets a FileError out: the caller's change is already in the map and stays there.
void Prefs::Write() {
    if (!_files) {
        return;
    }
    // Temporary file, flushed to the disk, renamed over the old one, then the
    // folder flushed so the rename itself survives a power cut.
    const std::string temp = _path + ".tmp";
    const std::string text = Serialize();
    try {
        _files->CreateDataFolder();
        const auto file = _files->CreateTruncate(temp);
        file->Write(std::as_bytes(std::span(text.data(), text.size())));
        // The contents must be on the disk before the rename, or a crash could leave the final
        // name on an incomplete file. A failure up to this point jumps to the handler with the old
        // file still in place.
        file->Sync();
        file->Close();
        _files->Rename(temp, _path);
        SyncFolder();
    } catch (const FileError& error) {
        _log->Warning(std::string("Preferences not saved: ") + error.what());
        try {
            // The temporary file may be gone already, when the rename worked and the folder sync
            // failed, or may never have been created.
            if (_files->Exists(temp)) {
                _files->Delete(temp);
            }
        } catch (const FileError&) {
            // The next write truncates it anyway.
        }
    }
}

}  // namespace rue::engine
