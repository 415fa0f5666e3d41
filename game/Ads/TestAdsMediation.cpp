/*
 * Drives one rewarded ad through loading, showing and reloading, with each step started by an SDK
 * notification. Awake wires the button, the ad object and the start notifications, and only then
 * starts the SDK. A successful start sets the shared flag and requests the first ad. Update and
 * the click handler both test that flag together with the ad's readiness, and a closed or
 * undisplayable ad leads to the next load request.
 */
#include "game/Ads/TestAdsMediation.h"

#include <stdexcept>
#include <utility>

#include "engine/Ads/Sdk.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"

namespace rue {
namespace {

// Gives callers a reference they can use unchecked: a scene without an SDK raises std::logic_error
// here, so Awake stops with a clear message instead of going on with a null pointer.
engine::ads::Sdk& SceneSdk(const engine::Scene& scene) {
    if (engine::ads::Sdk* sdk = engine::ads::FindSdk(scene)) {
        return *sdk;
    }
    throw std::logic_error("The scene has no ads SDK");
}

}  // namespace

TestAdsMediation::TestAdsMediation(engine::Ref<engine::Button> button, std::string appKey,
                                   std::string adUnitId)
    : _button(std::move(button)), _adUnitId(std::move(adUnitId)), _appKey(std::move(appKey)) {}

void TestAdsMediation::Log(const std::string& message) const {
    GetScene().GetLog().Info(message);
}

void TestAdsMediation::Awake() {
    // The button and SDK listeners capture this reference rather than a bare pointer, because they
    // are attached to objects this component does not own. Each listener asks for the component
    // first and does nothing once it is gone.
    engine::Ref<TestAdsMediation> self(this);
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener([self] {
            if (TestAdsMediation* screen = self.Get()) {
                screen->OnClickOnButton();
            }
        });
    }
    // The ad object has to exist before Init is called, since OnInitSuccess uses _rewardedAd
    // without a null check. The start listeners are likewise attached first, so that a
    // notification raised during Init itself would still be heard.
    CreateRewardedAd(_adUnitId);
    engine::ads::Sdk& sdk = SceneSdk(GetScene());
    sdk.OnInitSuccess.AddListener([self](const engine::ads::Configuration& configuration) {
        if (TestAdsMediation* screen = self.Get()) {
            screen->OnInitSuccess(configuration);
        }
    });
    sdk.OnInitFailed.AddListener([self](const engine::ads::InitError& error) {
        if (TestAdsMediation* screen = self.Get()) {
            screen->OnInitFailed(error);
        }
    });
    Log("<color=#00ff00>Calling Init</color>");
    sdk.Init(_appKey);
}

// Only creates the ad and subscribes to it; nothing is loaded until LoadAd is called. A second
// call replaces the held ad object and so destroys the earlier one, and the new one needs its own
// LoadAd.
void TestAdsMediation::CreateRewardedAd(const std::string& adUnitId) {
    _rewardedAd = SceneSdk(GetScene()).CreateRewardedAd(adUnitId);
    // The ad object belongs to this component, so its handlers never outlive it.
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

// Reads as not ready while no ad object has been created, so Update and the click handler can ask
// at any time. It does not look at _isInitialized, which both callers test themselves.
bool TestAdsMediation::IsAdReady() const {
    return _rewardedAd && _rewardedAd->IsAdReady();
}

// Asks for the state every frame instead of switching the button in the notifications, so no
// handler has to keep the button up to date.
void TestAdsMediation::Update() {
    if (engine::Button* button = _button.Get()) {
        button->SetInteractable(_isInitialized && IsAdReady());
    }
}

// Tests the same condition as Update again, because the ad may have stopped being ready since the
// button was last refreshed. A click at such a moment does nothing.
void TestAdsMediation::OnClickOnButton() {
    if (_isInitialized && IsAdReady()) {
        _rewardedAd->ShowAd();
    }
}

// The first load request waits for this notification; after it, OnAdClosed and OnAdDisplayFailed
// keep the requests going.
void TestAdsMediation::OnInitSuccess(const engine::ads::Configuration& /*configuration*/) {
    Log("On Init success");
    _isInitialized = true;
    _rewardedAd->LoadAd();
}

// With the flag down, Update keeps the button disabled and OnClickOnButton shows nothing.
void TestAdsMediation::OnInitFailed(const engine::ads::InitError& error) {
    Log("On Init Failed : " + error.errorMessage);
    _isInitialized = false;
}

void TestAdsMediation::OnAdLoaded(const engine::ads::AdInfo& info) {
    Log("Rewarded ad loaded with ad info " + info.ToString());
}

void TestAdsMediation::OnAdLoadFailed(const engine::ads::AdError& error) {
    Log("Rewarded ad failed to load with ad error " + error.ToString());
}

void TestAdsMediation::OnAdDisplayed(const engine::ads::AdInfo& info) {
    Log("Rewarded ad displayed with ad info " + info.ToString());
}

// An ad that could not be shown is replaced at once by a new request, just as a closed one is.
void TestAdsMediation::OnAdDisplayFailed(const engine::ads::AdDisplayInfoError& error) {
    Log("Rewarded ad failed to display with ad info and error " + error.ToString());
    _rewardedAd->LoadAd();
}

// Requests no new ad: that is left to OnAdClosed, so a rewarded viewing does not ask twice.
void TestAdsMediation::OnAdRewarded(const engine::ads::AdInfo& info,
                                    const engine::ads::Reward& reward) {
    Log("Rewarded ad gained reward with adInfo " + info.ToString() + " and reward " +
        reward.ToString());
}

void TestAdsMediation::OnAdClicked(const engine::ads::AdInfo& info) {
    Log("Rewarded ad clicked with ad info " + info.ToString());
}

// The next ad is requested as soon as this one is closed. Until it is ready, IsAdReady decides
// whether the button can be pressed.
void TestAdsMediation::OnAdClosed(const engine::ads::AdInfo& info) {
    Log("Rewarded ad closed with ad info " + info.ToString());
    _rewardedAd->LoadAd();
}

void TestAdsMediation::OnAdInfoChanged(const engine::ads::AdInfo& info) {
    Log("Rewarded ad info changed with ad info " + info.ToString());
}

}  // namespace rue
