#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Ads/AdsSettings.h"
#include "game/Content/ContentDirectory.h"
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

// The ads settings of a run: ads.json from the content folder, changed by
// `options` in the form of the `--ads` command-line option (see
// engine::ads::ApplyOptions; empty changes nothing). Nothing, with every
// problem in `errors`, when the file or the options are wrong.
std::optional<AdsSettings> LoadAdsSettings(const ContentDirectory& directory,
                                           std::string_view options,
                                           std::vector<std::string>& errors);

}  // namespace rue
