#pragma once

#include <string>

#include "engine/Ads/ProviderSettings.h"

namespace rue {

// The game's account with the ads provider and how the simulated network
// behaves, as read from content/ads.json (and adjusted by `--ads`).
struct AdsSettings {
    // 9 lowercase hexadecimal characters.
    std::string AppKey;
    // The rewarded ad unit: 16 lowercase letters and digits.
    std::string RewardedAdUnitId;
    engine::ads::ProviderSettings Network;
};

}  // namespace rue
