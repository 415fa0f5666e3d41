#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Files/Files.h"

namespace rue::engine {

class Log;

// The key-value preference store: small int and float settings (terms
// accepted, volumes) that outlive a launch. Values live in memory and every
// change is written through to one file in the data folder, atomically: the
// new contents go to a temporary file beside it, which is flushed to disk and
// then renamed over the old one, so a crash leaves either the old or the new
// file, never half of one.
//
// A key holds one value of one type; reading it as the other type gives the
// caller's default, and setting it with the other type replaces it.
//
// A missing file is an empty store. A file that cannot be read or parsed, or
// is larger than MaxFileSize, is treated as empty too and reported once on the log; it is replaced
// at the next change. A failed write is reported on the log and the value is kept in memory for the
// rest of the run.
class Prefs {
public:
    // The usual name of the file in the data folder.
    static constexpr const char* DefaultFileName = "prefs";
    // A larger file is not read (a few settings take some hundred bytes), so
    // a huge file costs no more than this.
    static constexpr std::size_t MaxFileSize = 1024 * 1024;

    // Reads the file `fileName` of the data folder if it exists. The file
    // system behind `files` and `log` must outlive the store.
    Prefs(const Files& files, Log& log, std::string_view fileName = DefaultFileName);
    // A store kept in memory only, never written: for headless runs, which
    // must leave the player's settings alone.
    explicit Prefs(Log& log);

    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The int under `key`, or `defaultValue` when absent or stored as a float.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    // The float under `key`, or `defaultValue` when absent or stored as an int.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    // Stores a value and writes the file. A key must be non-empty and fit on
    // one line (no line breaks); anything else is a programmer error and
    // throws std::invalid_argument.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Full path of the file ("" for a store in memory).
    const std::string& Path() const { return _path; }

    // The file's text for the current values (also what is written).
    std::string Serialize() const;

private:
    using Value = std::variant<std::int32_t, float>;

    // Parses `text` into `_values`; false (and `_values` untouched) when the
    // text is not a well-formed preference file.
    bool Parse(std::string_view text, std::string& error);
    void Set(std::string_view key, Value value);
    void Read();
    void Write();
    void SyncFolder();

    std::optional<Files> _files;  // none: in memory only
    std::string _path;
    Log* _log;
    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace rue::engine
