/*
 * Limits the street to one bubble at a time and pays a tapped one as seconds of current global
 * production times a factor. CanDisplayBulle claims the single slot for a pedestrian and draws the
 * multiplier index, which the caller hands back through ClickOnBulle; that frees the slot and
 * either starts a rewarded video or pays at once. One timestamp, _lastSpawnTime, drives all the
 * pacing and may lie in the future. Attach must come before any call that reads the clock or draws
 * a number, and a generators manager must be registered before a reward is paid.
 */
#include "game/DataAssets/BulleManager.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Core/Clock.h"
#include "engine/Core/Random.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/Audio/SFXPlayer.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/BonusDisplay.h"
#include "game/UI/DisplayNotation.h"

namespace rue {
namespace {

std::int64_t SecondsToTicks(double seconds) {
    return static_cast<std::int64_t>(
        std::llround(seconds * static_cast<double>(engine::Clock::TicksPerSecond)));
}

}  // namespace

// Keeps the address of the currency, which must therefore outlive this object. Clock and random
// numbers stay unset until Attach.
BulleManager::BulleManager(float delayBetweenSpawn, float baseBonusInSeconds, Currency& currency)
    : _delayBetweenSpawn(delayBetweenSpawn),
      _baseBonusInSeconds(baseBonusInSeconds),
      _currency(&currency) {}

BulleManager::BulleManager(float delayBetweenSpawn, float baseBonusInSeconds, Currency& currency,
                           const engine::AudioClip* clip, const engine::Clock& clock,
                           engine::Random& random)
    : BulleManager(delayBetweenSpawn, baseBonusInSeconds, currency) {
    Attach(clock, random, clip);
}

void BulleManager::Attach(const engine::Clock& clock, engine::Random& random,
                          const engine::AudioClip* clip) {
    _clock = &clock;
    _random = &random;
    _clip = clip;
}

void BulleManager::RegisterAdManager(RewardedAdManager* adManager) {
    _adManager = adManager;
}

void BulleManager::RegisterGeneratorsManager(GeneratorsManager* manager) {
    _generatorsManager = manager;
}

void BulleManager::RegisterBonusDisplay(BonusDisplay* display) {
    _display = display;
}

std::int64_t BulleManager::Now() const {
    if (_clock == nullptr) {
        throw std::logic_error("BulleManager: not attached to a scene's clock");
    }
    return _clock->NowTicks();
}

engine::Random& BulleManager::Draws() const {
    if (_random == nullptr) {
        throw std::logic_error("BulleManager: not attached to a scene's random numbers");
    }
    return *_random;
}

void BulleManager::InitTimer() {
    _lastSpawnTime = Now();
}

// The comparison is strict: with a delay of 100 ticks and a last spawn at 1000, tick 1100 is still
// too early and 1101 is ready.
bool BulleManager::IsBulleReady() const {
    if (_currentBulle) {
        return false;
    }
    return Now() > _lastSpawnTime + SecondsToTicks(static_cast<double>(_delayBetweenSpawn));
}

// More than a query: a true result occupies the slot and restarts the delay, so the caller must
// show the bubble and later release it through DeleteCurrentPedestrian or ClickOnBulle.
bool BulleManager::CanDisplayBulle(engine::Component* pedestrian, int& multiplierIndex) {
    if (!IsBulleReady()) {
        multiplierIndex = 0;
        return false;
    }
    RewardedAdManager* adManager = _adManager.Get();
    // Indices 3 and 4 are the video multipliers in ClickOnBulle, so the wider range is used only
    // while an ad is ready.
    const int upper = adManager != nullptr && adManager->IsRewardedAdReady() ? 5 : 3;
    multiplierIndex = Draws().Range(0, upper);
    _currentBulle = pedestrian;
    _lastSpawnTime = Now();
    return true;
}

void BulleManager::DeleteCurrentPedestrian() {
    _currentBulle.Reset();
    _lastSpawnTime = Now();
}

void BulleManager::ClickOnBulle(int multiplierIndex) {
    ++_taps;
    DeleteCurrentPedestrian();
    // Must follow DeleteCurrentPedestrian, which sets the timestamp to now. Moving it into the
    // future makes the next bubble wait for the hold plus the normal spawn delay.
    _lastSpawnTime = Now() + SecondsToTicks(HoldAfterTapSeconds);
    if (multiplierIndex >= 0 && multiplierIndex <= 2) {
        GiveReward(multiplierIndex);
        return;
    }
    if (multiplierIndex == 3 || multiplierIndex == 4) {
        // The reward comes later from the ad manager, once the video's reward
        // is granted; without a video it is paid now.
        RewardedAdManager* instance = RewardedAdManager::Instance();
        const RewardedAdType adType =
            multiplierIndex == 3 ? RewardedAdType::Times5 : RewardedAdType::Times10;
        // If the ad is no longer ready or fails to show, control falls through and the full factor
        // is paid without a video.
        if (instance != nullptr && instance->IsRewardedAdReady() &&
            instance->ShowRewardedAd(adType)) {
            return;
        }
        GiveReward(multiplierIndex);
    }
}

void BulleManager::GiveReward(int multiplierIndex) {
    if (multiplierIndex < 0 || multiplierIndex >= FactorCount) {
        throw std::out_of_range("multiplierIndex " + std::to_string(multiplierIndex) +
                                " is outside 0 to 4");
    }
    // Checked before any money is added, so a throw here leaves the currency unchanged.
    GeneratorsManager* generators = _generatorsManager.Get();
    if (generators == nullptr) {
        throw std::logic_error("No shop registry is registered with the bubble manager");
    }
    const BigFloat amount = generators->GetCurrentGlobalProductionPerSecond()
                                .Multiply(BigFloat(_baseBonusInSeconds))
                                .Multiply(BigFloat(static_cast<float>(Factors[multiplierIndex])));
    AddMoney(amount);
    BonusDisplay* display = _display.Get();
    const BigFloatStrings strings = AmountStrings(
        amount, false, display ? UIAmountFormat(display->GetScene()) : AmountFormat{});
    if (display != nullptr) {
        display->Show(strings.real, strings.unit);
    }
    if (SFXPlayer* player = SFXPlayer::Player()) {
        player->PlayOneShot(_clip);
    }
}

void BulleManager::SkipSpawnDelay() {
    if (_currentBulle) {
        return;
    }
    // The extra tick satisfies the strict comparison in IsBulleReady: at tick 1000 with a delay of
    // 100 this stores 899, and 1000 > 999 holds. It also cancels a hold left by a tap.
    _lastSpawnTime = Now() - SecondsToTicks(static_cast<double>(_delayBetweenSpawn)) - 1;
}

// Balance and current-run total grow by the same amount and must be updated together.
void BulleManager::AddMoney(BigFloat amount) {
    _currency->SetValue(_currency->Value().Add(amount));
    _currency->SetCurrentRun(_currency->CurrentRun().Add(amount));
}

}  // namespace rue
