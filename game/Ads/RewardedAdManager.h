#pragma once

#include <memory>
#include <string>

#include "engine/Ads/RewardedAd.h"
#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "game/DataAssets/Enums.h"

namespace rue {

class BulleManager;

// Owns the game's one rewarded-ad object: keeps a video loaded, shows it when
// a x5 or x10 bubble is tapped (or the profit boost or the doubling of an
// absence's earnings is asked for), remembers which reward was asked for, and
// when the SDK says the video was watched raises OnAdReward with it and pays
// a bubble's reward through the bubble manager.
// A failed load is retried 5 seconds later, up to 4 times in a row; a
// successful load starts a fresh run of retries. Needs an ads SDK in the scene.
class RewardedAdManager final : public engine::Component {
public:
    static constexpr int MaxReloads = 4;
    static constexpr float ReloadDelaySeconds = 5.0f;

    // `adUnitId`: the rewarded ad unit (16 lowercase letters and digits, from
    // the ads settings); `bulleManager`: pays the rewards (may be null: the
    // ads then run without paying anything).
    RewardedAdManager(std::string adUnitId, BulleManager* bulleManager);
    ~RewardedAdManager() override;

    // The single instance: the manager created last, while it lives.
    static RewardedAdManager* Instance() { return _instance.Get(); }

    // Becomes the instance, creates the ad object and registers with the
    // bubble manager. No ad is loaded before the SDK has started.
    void Awake() override;
    void OnDestroy() override;

    void CreateRewardedAd(const std::string& adUnitId);
    // Asks for a video unless a load asked for here is already under way.
    void LoadRewardedAd();
    // Shows the video if the SDK has one ready, remembering `adType` for the
    // reward; false (and nothing changed) when none is ready.
    bool ShowRewardedAd(RewardedAdType adType);
    // The SDK's answer: whether a video can be shown now.
    bool IsRewardedAdReady() const;

    // Handlers of the ad object's notifications, in subscription order.
    void OnAdLoaded(const engine::ads::AdInfo& info);
    void OnAdLoadFailed(const engine::ads::AdError& error);
    void OnAdDisplayed(const engine::ads::AdInfo& info);
    void OnAdDisplayFailed(const engine::ads::AdDisplayInfoError& error);
    void OnAdRewarded(const engine::ads::AdInfo& info, const engine::ads::Reward& reward);
    void OnAdClicked(const engine::ads::AdInfo& info);
    void OnAdClosed(const engine::ads::AdInfo& info);
    void OnAdInfoChanged(const engine::ads::AdInfo& info);

    // Waits, then loads again.
    engine::Routine TryReloadAd();

    // Raised with the reward asked for when the SDK grants a video's reward,
    // before a bubble's money is credited; the listeners pay the rewards that
    // are not a bubble's.
    engine::Event<RewardedAdType> OnAdReward;

    bool IsAdLoaded() const { return _isAdLoaded; }
    bool IsLoading() const { return _isLoading; }
    RewardedAdType CurrentAdType() const { return _currentAdType; }
    int LoadAdFailCount() const { return _loadAdFailCount; }
    const std::string& AdUnitId() const { return _adUnitId; }

private:
    std::string _adUnitId;
    BulleManager* _bulleManager;
    std::unique_ptr<engine::ads::RewardedAd> _rewardedAd;
    bool _isAdLoaded = false;
    bool _isLoading = false;
    RewardedAdType _currentAdType = RewardedAdType::TwoHoursBonus;
    // Reads empty once the instance has been destroyed.
    static engine::Ref<RewardedAdManager> _instance;
    int _loadAdFailCount = 0;
};

}  // namespace rue
