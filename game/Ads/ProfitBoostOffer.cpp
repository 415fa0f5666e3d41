/*
 * Carries the boost's end time between the ProfitBoost object, its files and the rewarded videos.
 * A press only starts a video; the reward comes back later through the ad manager's event, which
 * extends the boost and writes it. Each write goes through Write, which sets or clears the pending
 * flag that the retries look at. The boost is measured in wall clock ticks, the retry spacing in
 * engine time.
 */
#include "game/Ads/ProfitBoostOffer.h"

#include <exception>
#include <string>

#include "engine/Scene/Scene.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/DataAssets/ProfitBoost.h"

namespace rue {

ProfitBoostOffer::ProfitBoostOffer(ProfitBoost& boost, const engine::Files* files)
    : _boost(&boost), _dataFolder(files) {}

void ProfitBoostOffer::Awake() {
    // Without a data folder _files stays empty, and Write then returns at once.
    if (_dataFolder == nullptr) {
        return;
    }
    engine::Log& log = GetScene().GetLog();
    _files.emplace(*_dataFolder, log);
    _files->RemoveLeftovers();
    if (const auto end = _files->Read()) {
        _boost->Restore(*end, WallClock().NowTicks());
        return;
    }
    _boost->Clear();
    log.Info("No profit boost file could be read: no profit boost runs");
}

void ProfitBoostOffer::Start() {
    _adManager = RewardedAdManager::Instance();
    if (RewardedAdManager* ads = _adManager.Get()) {
        const engine::Ref<ProfitBoostOffer> self(*this);
        _rewardListener = ads->OnAdReward.AddListener([self](RewardedAdType type) {
            if (self) {
                self->OnAdReward(type);
            }
        });
    }
}

void ProfitBoostOffer::OnDestroy() {
    if (RewardedAdManager* ads = _adManager.Get()) {
        ads->OnAdReward.RemoveListener(_rewardListener);
    }
}

RewardedAdManager* ProfitBoostOffer::AdManager() const {
    return _adManager.Get();
}

ProfitBoostOffer::State ProfitBoostOffer::GetState() const {
    // Tested before the video, so a boost that cannot be extended reads Full even when a video is
    // ready.
    if (!_boost->CanExtendAt(WallClock().NowTicks())) {
        return State::Full;
    }
    const RewardedAdManager* ads = AdManager();
    return ads != nullptr && ads->IsRewardedAdReady() ? State::Ready : State::NoVideo;
}

bool ProfitBoostOffer::ClickOnBoost() {
    if (GetState() != State::Ready) {
        return false;
    }
    // Ready implies that the manager exists, so it needs no second test here.
    return AdManager()->ShowRewardedAd(RewardedAdType::TwoHoursBonus);
}

void ProfitBoostOffer::OnAdReward(RewardedAdType type) {
    // The manager raises the event for bubble videos too, and those must not extend the boost.
    if (type != RewardedAdType::TwoHoursBonus) {
        return;
    }
    if (_boost->ExtendAt(WallClock().NowTicks())) {
        Write();
    }
}

void ProfitBoostOffer::Write() {
    if (!_files) {
        return;
    }
    // Noted before the attempt, so a failure also starts the wait: after one at 100 seconds,
    // Update tries again on the first frame past 130.
    _lastWriteAttempt = Time();
    try {
        _files->Write(_boost->EndTicks());
        _writePending = false;
    } catch (const std::exception& error) {
        _writePending = true;
        GetScene().GetLog().Error(std::string("Could not write the profit boost's file: ") +
                                  error.what());
    }
}

void ProfitBoostOffer::Update() {
    if (_writePending && Time() > _lastWriteAttempt + RetrySeconds) {
        Write();
    }
}

void ProfitBoostOffer::OnApplicationFocus(bool hasFocus) {
    // Does not wait for the retry interval.
    if (!hasFocus && _writePending) {
        Write();
    }
}

void ProfitBoostOffer::OnApplicationQuit() {
    if (_writePending) {
        Write();
    }
}

}  // namespace rue
