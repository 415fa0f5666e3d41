#pragma once

#include <filesystem>
#include <optional>

#include "game/Ads/AdsSettings.h"
#include "game/Content/ContentReport.h"
#include "game/Content/JsonDocument.h"

namespace rue {

// The file name of the ads settings inside the content folder.
inline constexpr const char* AdsFileName = "ads.json";

// Reads the ads settings from a parsed ads.json: the app key (9 lowercase
// hexadecimal characters), the rewarded ad unit id (16 lowercase letters and
// digits) and every value of the simulated network. Every problem is
// reported; the settings are given only when there was none.
std::optional<AdsSettings> ReadAdsSettings(const Json& document, ContentReport& report);

// Reads and parses the file, then as above.
std::optional<AdsSettings> LoadAdsSettingsFile(const std::filesystem::path& file,
                                               ContentReport& report);

}  // namespace rue
