#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/Content/ContentReport.h"

namespace rue {

// Content files keep their keys in the order the designer wrote them, so that
// errors come out in reading order.
using Json = nlohmann::ordered_json;

// Content nests a handful of levels; a deeper document is refused with a
// clear message before it costs memory or time.
inline constexpr int MaxJsonDepth = 64;
// No content file comes near this; a larger one is refused unread.
inline constexpr std::size_t MaxJsonFileSize = 16 * 1024 * 1024;

// Parses JSON text. A syntax error is reported with its line and column and
// gives nothing; a key written twice in one object is reported (the parser
// would otherwise keep one of the two values without a word) but the
// document is still returned so the rest of it can be checked.
std::optional<Json> ParseJson(std::string_view text, ContentReport& report);

// Reads and parses a whole file; a missing or unreadable file is reported.
std::optional<Json> ReadJsonFile(const std::filesystem::path& path, ContentReport& report);

}  // namespace rue
