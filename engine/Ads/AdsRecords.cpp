/*
 * Turns the ad records into short brace-wrapped text for logs, with numbers written in forms that
 * do not depend on the locale.
 */
#include "engine/Ads/AdsRecords.h"

#include <charconv>
#include <system_error>

namespace rue::engine::ads {
namespace {

// Fixed four decimals, independent of the process locale.
std::string Money(double value) {
    char buffer[64];
    // `to_chars` sets `ec` when the digits do not fit the 64 characters, as with 1e60, and the
    // text falls back to "0.0000". A revenue of 0.01234 becomes "0.0123".
    const auto [ptr, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0.0000");
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Interstitial:
            return "INTERSTITIAL";
        case AdFormat::Banner:
            return "BANNER";
    }
    // Reached when `format` holds a value outside the three enumerators, so callers still get a
    // valid string.
    return "REWARDED";
}

std::string Configuration::ToString() const {
    return std::string("{appKey: ") + appKey +
           ", isAdQualityEnabled: " + (isAdQualityEnabled ? "true" : "false") + "}";
}

std::string InitError::ToString() const {
    return "{errorCode: " + std::to_string(errorCode) + ", errorMessage: " + errorMessage + "}";
}

std::string AdInfo::ToString() const {
    return "{adUnitId: " + adUnitId + ", adFormat: " + adFormat + ", adNetwork: " + adNetwork +
           ", instanceId: " + instanceId + ", revenue: " + Money(revenue) + "}";
}

std::string AdError::ToString() const {
    return "{adUnitId: " + adUnitId + ", errorCode: " + std::to_string(errorCode) +
           ", errorMessage: " + errorMessage + "}";
}

std::string AdDisplayInfoError::ToString() const {
    // Both records keep their own braces inside the outer pair, so an ad unit id can appear twice
    // in the text.
    return "{adInfo: " + adInfo.ToString() + ", error: " + error.ToString() + "}";
}

std::string Reward::ToString() const {
    return "{name: " + name + ", amount: " + std::to_string(amount) + "}";
}

}  // namespace rue::engine::ads
