#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/Ads/AdsRecords.h"
#include "engine/Core/Event.h"

namespace rue::engine::ads {

// A rewarded-video ad unit, as an ads SDK hands it out: it loads one video at
// a time, says whether a video is ready and shows it. Every outcome comes
// back through the eight notifications below, queued by the SDK and raised
// from its own per-frame step on the main thread, never from inside the call
// that caused them. Whoever creates the object owns it; destroying it drops
// the notifications still queued for it.
class RewardedAd {
public:
    explicit RewardedAd(std::string adUnitId) : _adUnitId(std::move(adUnitId)) {}
    virtual ~RewardedAd() = default;

    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& AdUnitId() const { return _adUnitId; }

    // Asks the network for a video; answered by OnAdLoaded or OnAdLoadFailed.
    virtual void LoadAd() = 0;
    // Whether a loaded video can be shown now.
    virtual bool IsAdReady() const = 0;
    // Shows the loaded video full screen, under an optional placement name;
    // answered by OnAdDisplayed (then OnAdRewarded when it is watched to the
    // end, and OnAdClosed) or by OnAdDisplayFailed.
    virtual void ShowAd(const std::optional<std::string>& placementName = std::nullopt) = 0;

    Event<const AdInfo&> OnAdLoaded;
    Event<const AdError&> OnAdLoadFailed;
    Event<const AdInfo&> OnAdDisplayed;
    Event<const AdDisplayInfoError&> OnAdDisplayFailed;
    Event<const AdInfo&, const Reward&> OnAdRewarded;
    Event<const AdInfo&> OnAdClicked;
    Event<const AdInfo&> OnAdClosed;
    Event<const AdInfo&> OnAdInfoChanged;

private:
    std::string _adUnitId;
};

}  // namespace rue::engine::ads
