#pragma once

#include <filesystem>
#include <optional>

#include "game/Content/ContentReport.h"
#include "game/Content/EconomyContent.h"
#include "game/Content/JsonDocument.h"

namespace rue {

// The file name of the economy inside the content folder.
inline constexpr const char* EconomyFileName = "economy.json";

// Reads the economy from a parsed economy.json. Every problem is reported
// (not only the first); the content is given only when there was none.
// With `contentFolder`, the pictures it names must also be files there.
std::optional<EconomyContent> ReadEconomy(const Json& document, ContentReport& report,
                                          const std::filesystem::path& contentFolder = {});

// Reads and parses the file, then as above.
std::optional<EconomyContent> LoadEconomyFile(const std::filesystem::path& file,
                                              ContentReport& report);

}  // namespace rue
