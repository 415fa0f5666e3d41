#pragma once

#include <string>

namespace rue::engine::ads {

// The data objects an ads SDK hands to its notifications. The game ignores
// their contents; the ads test screen logs their text forms, which the SDK
// defines (`ToString`).

// The kinds of ad an SDK start may be limited to (an empty list means all).
enum class AdFormat { Rewarded, Interstitial, Banner };

const char* AdFormatName(AdFormat format);

// What a successful start reports: the account it started for.
struct Configuration {
    std::string appKey;
    bool isAdQualityEnabled = false;

    std::string ToString() const;
};

// Why a start failed.
struct InitError {
    int errorCode = 0;
    std::string errorMessage;

    std::string ToString() const;
};

// Which ad a notification is about: its unit, format, the network that
// served it and what it was worth.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string adNetwork;
    std::string instanceId;
    double revenue = 0.0;

    std::string ToString() const;
};

// Why a load failed.
struct AdError {
    std::string adUnitId;
    int errorCode = 0;
    std::string errorMessage;

    std::string ToString() const;
};

// Why a show failed, with the ad that could not be shown.
struct AdDisplayInfoError {
    AdInfo adInfo;
    AdError error;

    std::string ToString() const;
};

// What watching a video to the end earned.
struct Reward {
    std::string name;
    int amount = 0;

    std::string ToString() const;
};

// The error codes the simulated network reports.
namespace errors {
inline constexpr int InvalidAppKey = 1001;
inline constexpr int StartFailed = 1002;
inline constexpr int NotStarted = 600;
inline constexpr int NoFill = 509;
inline constexpr int LoadFailed = 510;
inline constexpr int NoAdToShow = 521;
inline constexpr int ShowFailed = 520;
}  // namespace errors

}  // namespace rue::engine::ads
