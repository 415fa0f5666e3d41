#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Files/FileSystem.h"
#include "game/SaveSystem/SaveFile.h"

namespace rue {

// One save file decoded for a person to read (`rue save-info`): every field
// as stored, plus what the game would show of it.
struct SaveReport {
    std::string name;  // how the file was named on the command line
    std::int64_t fileSize = 0;
    SaveData data;
    FooterState footer = FooterState::None;
    std::int64_t trailingBytes = 0;  // after the save time (and before a footer); ignored

    // Reads `path` whole. Raises SaveReportError when the file cannot be
    // opened or read, is no regular file, is larger than any save, or is not
    // a save. A damaged footer is reported, not raised.
    static SaveReport Read(engine::FileSystem& fileSystem, const std::string& path,
                           const std::string& name);

    // The report as lines of text.
    std::string ToText() const;
    // The report as one JSON object.
    nlohmann::ordered_json ToJson() const;
};

// Why a file cannot be reported on, as one line that starts with the file's
// name and, for bytes that are no save, says so first: "data_0.qel: not a
// save file: ends at byte 140, inside shop record 8 of 12".
class SaveReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rue
