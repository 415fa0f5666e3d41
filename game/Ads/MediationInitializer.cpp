/*
 * Drives the SDK's start as a loop of request and answer. Awake subscribes the two handlers,
 * Initialize sends the first request, and a failure starts a routine that waits and sends another.
 * The pending flag is true from a request until its answer, so it reads false during the wait
 * between two attempts.
 */
#include "game/Ads/MediationInitializer.h"

#include <stdexcept>
#include <utility>

#include "engine/Ads/Sdk.h"
#include "engine/Scene/Scene.h"
#include "game/Ads/RewardedAdManager.h"

namespace rue {
namespace {

engine::ads::Sdk& SceneSdk(const engine::Scene& scene) {
    if (engine::ads::Sdk* sdk = engine::ads::FindSdk(scene)) {
        return *sdk;
    }
    throw std::logic_error("The scene has no ads SDK");
}

}  // namespace

MediationInitializer::MediationInitializer(std::string appKey,
                                           engine::Ref<RewardedAdManager> rewardedAdManager)
    : _appKey(std::move(appKey)), _rewardedAdManager(std::move(rewardedAdManager)) {}

void MediationInitializer::Awake() {
    engine::ads::Sdk& sdk = SceneSdk(GetScene());
    // The subscriptions stay for the SDK's life; a handler whose initializer
    // has gone does nothing.
    engine::Ref<MediationInitializer> self(this);
    sdk.OnInitSuccess.AddListener([self](const engine::ads::Configuration& configuration) {
        if (MediationInitializer* initializer = self.Get()) {
            initializer->OnInitSuccess(configuration);
        }
    });
    sdk.OnInitFailed.AddListener([self](const engine::ads::InitError& error) {
        if (MediationInitializer* initializer = self.Get()) {
            initializer->OnInitFailed(error);
        }
    });
}

void MediationInitializer::StartSdk() {
    SceneSdk(GetScene()).Init(_appKey);
}

void MediationInitializer::Initialize() {
    _initCounter = 0;
    // Set before the request, so that an answer arriving during Init would not be overwritten.
    _isInitPending = true;
    StartSdk();
}

void MediationInitializer::OnInitFailed(const engine::ads::InitError& /*error*/) {
    _isInitialized = false;
    _isInitPending = false;
    ++_initCounter;
    // The count is raised before this test: failures 1 to 4 each start a retry, and the fifth
    // makes it 5 and ends the chain until Initialize is called again.
    if (_initCounter <= MaxRetries) {
        StartRoutine(TryReInit());
    }
}

engine::Routine MediationInitializer::TryReInit() {
    co_await engine::WaitForSeconds{RetryDelaySeconds};
    _isInitPending = true;
    StartSdk();
}

void MediationInitializer::OnInitSuccess(const engine::ads::Configuration& /*configuration*/) {
    _isInitialized = true;
    _isInitPending = false;
    if (RewardedAdManager* manager = _rewardedAdManager.Get()) {
        manager->LoadRewardedAd();
    }
    SceneSdk(GetScene()).LaunchTestSuite();
}

}  // namespace rue
