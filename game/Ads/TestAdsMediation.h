#pragma once

#include <memory>
#include <string>

#include "engine/Ads/AdsRecords.h"
#include "engine/Ads/RewardedAd.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Button;
}

namespace rue {

// The ads test screen: starts the ads SDK on its own, keeps a rewarded ad
// loaded, lets the one button show it while one is ready, and writes every
// SDK notification to the engine log. It pays nothing and never retries a
// failed start. Needs an ads SDK in the scene.
class TestAdsMediation final : public engine::Component {
public:
    // `button`: shows an ad; `appKey` and `adUnitId`: the game's own values
    // (from the ads settings).
    TestAdsMediation(engine::Ref<engine::Button> button, std::string appKey, std::string adUnitId);

    // Attaches the button, creates the ad object, subscribes to the start
    // notifications and starts the SDK.
    void Awake() override;
    // The button is interactable exactly while the SDK has started and an ad
    // is ready.
    void Update() override;

    void OnClickOnButton();
    void CreateRewardedAd(const std::string& adUnitId);

    void OnAdLoaded(const engine::ads::AdInfo& info);
    void OnAdLoadFailed(const engine::ads::AdError& error);
    void OnAdDisplayed(const engine::ads::AdInfo& info);
    void OnAdDisplayFailed(const engine::ads::AdDisplayInfoError& error);
    void OnAdRewarded(const engine::ads::AdInfo& info, const engine::ads::Reward& reward);
    void OnAdClicked(const engine::ads::AdInfo& info);
    void OnAdClosed(const engine::ads::AdInfo& info);
    void OnAdInfoChanged(const engine::ads::AdInfo& info);
    void OnInitSuccess(const engine::ads::Configuration& configuration);
    void OnInitFailed(const engine::ads::InitError& error);

    bool IsInitialized() const { return _isInitialized; }
    const std::string& AdUnitId() const { return _adUnitId; }

private:
    bool IsAdReady() const;
    void Log(const std::string& message) const;

    engine::Ref<engine::Button> _button;
    bool _isInitialized = false;
    std::unique_ptr<engine::ads::RewardedAd> _rewardedAd;
    std::string _adUnitId;
    std::string _appKey;
};

}  // namespace rue
