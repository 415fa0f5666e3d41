#include "game/Ads/RewardedAdManager.h"

#include <stdexcept>
#include <utility>

#include "engine/Ads/Sdk.h"
#include "engine/Scene/Scene.h"
#include "game/DataAssets/BulleManager.h"

namespace rue {

engine::Ref<RewardedAdManager> RewardedAdManager::_instance;

RewardedAdManager::RewardedAdManager(std::string adUnitId, BulleManager* bulleManager)
    : _adUnitId(std::move(adUnitId)), _bulleManager(bulleManager) {}

RewardedAdManager::~RewardedAdManager() = default;

void RewardedAdManager::Awake() {
    _instance = this;
    CreateRewardedAd(_adUnitId);
    _loadAdFailCount = 0;
    if (_bulleManager != nullptr) {
        _bulleManager->RegisterAdManager(this);
    }
}

void RewardedAdManager::OnDestroy() {
    if (_instance == this) {
        _instance.Reset();
    }
    // The ad object goes with its owner, and so do its queued notifications.
    _rewardedAd.reset();
}

void RewardedAdManager::CreateRewardedAd(const std::string& adUnitId) {
    engine::ads::Sdk* sdk = engine::ads::FindSdk(GetScene());
    if (sdk == nullptr) {
        throw std::logic_error("The scene has no ads SDK");
    }
    _rewardedAd = sdk->CreateRewardedAd(adUnitId);
    // The ad object belongs to this component and dies with it, so the
    // handlers never outlive it.
    engine::ads::RewardedAd& ad = *_rewardedAd;
    ad.OnAdLoaded.AddListener([this](const engine::ads::AdInfo& info) { OnAdLoaded(info); });
    ad.OnAdLoadFailed.AddListener(
        [this](const engine::ads::AdError& error) { OnAdLoadFailed(error); });
    ad.OnAdDisplayed.AddListener([this](const engine::ads::AdInfo& info) { OnAdDisplayed(info); });
    ad.OnAdDisplayFailed.AddListener(
        [this](const engine::ads::AdDisplayInfoError& error) { OnAdDisplayFailed(error); });
    ad.OnAdRewarded.AddListener(
        [this](const engine::ads::AdInfo& info, const engine::ads::Reward& reward) {
            OnAdRewarded(info, reward);
        });
    ad.OnAdClicked.AddListener([this](const engine::ads::AdInfo& info) { OnAdClicked(info); });
    ad.OnAdClosed.AddListener([this](const engine::ads::AdInfo& info) { OnAdClosed(info); });
    ad.OnAdInfoChanged.AddListener(
        [this](const engine::ads::AdInfo& info) { OnAdInfoChanged(info); });
}

void RewardedAdManager::LoadRewardedAd() {
    if (_isLoading || !_rewardedAd) {
        return;
    }
    _isLoading = true;
    _rewardedAd->LoadAd();
}

bool RewardedAdManager::ShowRewardedAd(RewardedAdType adType) {
    if (!IsRewardedAdReady()) {
        return false;
    }
    _currentAdType = adType;
    _isAdLoaded = false;
    _rewardedAd->ShowAd();
    return true;
}

bool RewardedAdManager::IsRewardedAdReady() const {
    return _rewardedAd && _rewardedAd->IsAdReady();
}

void RewardedAdManager::OnAdLoaded(const engine::ads::AdInfo& /*info*/) {
    _isAdLoaded = true;
    _isLoading = false;
    _loadAdFailCount = 0;
}

void RewardedAdManager::OnAdLoadFailed(const engine::ads::AdError& /*error*/) {
    _isAdLoaded = false;
    _isLoading = false;
    ++_loadAdFailCount;
    if (_loadAdFailCount <= MaxReloads) {
        StartRoutine(TryReloadAd());
    }
}

engine::Routine RewardedAdManager::TryReloadAd() {
    co_await engine::WaitForSeconds{ReloadDelaySeconds};
    LoadRewardedAd();
}

void RewardedAdManager::OnAdDisplayed(const engine::ads::AdInfo& /*info*/) {
    // Straight to the ad object: this load is not guarded and not counted.
    _rewardedAd->LoadAd();
}

void RewardedAdManager::OnAdDisplayFailed(const engine::ads::AdDisplayInfoError& /*error*/) {}

void RewardedAdManager::OnAdRewarded(const engine::ads::AdInfo& /*info*/,
                                     const engine::ads::Reward& /*reward*/) {
    OnAdReward.Invoke(_currentAdType);
    // The bubble's videos (x5 and x10) are paid here, through the bubble
    // manager; the profit boost and the doubled earnings of an absence are
    // paid by the OnAdReward listeners that asked for them. The SDK's own
    // reward data is not used.
    if (_currentAdType != RewardedAdType::Times5 && _currentAdType != RewardedAdType::Times10) {
        return;
    }
    const int multiplierIndex = _currentAdType == RewardedAdType::Times5 ? 3 : 4;
    if (_bulleManager != nullptr) {
        _bulleManager->GiveReward(multiplierIndex);
    }
}

void RewardedAdManager::OnAdClicked(const engine::ads::AdInfo& /*info*/) {}

void RewardedAdManager::OnAdClosed(const engine::ads::AdInfo& /*info*/) {}

void RewardedAdManager::OnAdInfoChanged(const engine::ads::AdInfo& /*info*/) {}

}  // namespace rue
