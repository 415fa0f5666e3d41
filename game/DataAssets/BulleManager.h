#pragma once

#include <cstdint>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/BigFloat.h"

namespace rue::engine {
class AudioClip;
class Clock;
class Random;
}  // namespace rue::engine

namespace rue {

class BonusDisplay;
class Currency;
class GeneratorsManager;
class RewardedAdManager;

// The reward bubble's rules: at most one bubble is out at a time, a new one
// may be offered once `_delayBetweenSpawn` seconds of wall-clock time have
// passed since the last reference point, and tapping it pays seconds of the
// whole street's production times the factor of its badge (x1, x2, x3, or x5
// and x10 after a rewarded video when one can be shown).
//
// A data asset: one shared instance for the game scene. Its state is set at
// run time and never saved. The shop registry, the rewarded-ad manager and
// the bonus popup register themselves with it when they are created.
class BulleManager {
public:
    // Multiplier indexes 0 to 4 pay these factors.
    static constexpr int FactorCount = 5;
    static constexpr int Factors[FactorCount] = {1, 2, 3, 5, 10};
    // How far a tap pushes the reference point into the future, seconds.
    static constexpr double HoldAfterTapSeconds = 90.0;

    // `delayBetweenSpawn` and `baseBonusInSeconds`: seconds (defaults 30);
    // `currency`: the money credited. The asset is usable once attached to
    // a scene (see Attach). `currency` must outlive the asset.
    BulleManager(float delayBetweenSpawn, float baseBonusInSeconds, Currency& currency);
    // As above, attached at once.
    BulleManager(float delayBetweenSpawn, float baseBonusInSeconds, Currency& currency,
                 const engine::AudioClip* clip, const engine::Clock& clock, engine::Random& random);

    // Wires what the asset reaches at run time, as scene assembly does:
    // `clock`, the local wall clock of the pacing; `random`, the draw of the
    // multiplier; `clip`, played once per reward (null: silent). They must
    // outlive every use; until attached, the pacing and the draw raise
    // std::logic_error.
    void Attach(const engine::Clock& clock, engine::Random& random, const engine::AudioClip* clip);

    void RegisterAdManager(RewardedAdManager* adManager);
    void RegisterGeneratorsManager(GeneratorsManager* manager);
    void RegisterBonusDisplay(BonusDisplay* display);

    // Sets the reference point to now; the save system calls it at load, so
    // the first bubble comes `_delayBetweenSpawn` seconds after start-up.
    void InitTimer();

    // No bubble is carried and now is strictly later than the reference
    // point plus the delay.
    bool IsBulleReady() const;

    // Offers the bubble to `pedestrian` (who leaves a shop exit) when it is
    // ready: draws the multiplier index into `multiplierIndex` (0 to 2, or 0
    // to 4 while the ad manager has a video ready), makes the pedestrian the
    // carrier and sets the reference point to now. Otherwise writes 0 and
    // returns false. Any scene component may stand for the pedestrian.
    bool CanDisplayBulle(engine::Component* pedestrian, int& multiplierIndex);

    // Empties the bubble slot and sets the reference point to now.
    void DeleteCurrentPedestrian();

    // A tap on the bubble: empties the slot, holds the next bubble back for
    // 90 seconds more, and pays (x5 and x10 through a video when one starts).
    void ClickOnBulle(int multiplierIndex);

    // Pays seconds of the street's production now, times the index's factor:
    // credits it, shows it in the popup and plays the sound. Indexes outside
    // 0 to 4 raise std::out_of_range.
    void GiveReward(int multiplierIndex);

    // Adds `amount` to the spendable money and to this run's earnings.
    void AddMoney(BigFloat amount);

    // Developer command: ends the wait for the next bubble now, so the next
    // pedestrian to leave a shop gets one. Does nothing while one is carried.
    void SkipSpawnDelay();

    // Bubbles tapped since the asset was made (ClickOnBulle calls), for the
    // statistics.
    std::uint64_t Taps() const { return _taps; }

    float DelayBetweenSpawn() const { return _delayBetweenSpawn; }
    float BaseBonusInSeconds() const { return _baseBonusInSeconds; }
    // The carrier of the bubble, or nullptr (also once it was destroyed).
    engine::Component* CurrentBulle() const { return _currentBulle.Get(); }
    // The reference point of the spawn delay, in wall-clock ticks.
    std::int64_t LastSpawnTime() const { return _lastSpawnTime; }
    RewardedAdManager* AdManager() const { return _adManager.Get(); }
    GeneratorsManager* GetGeneratorsManager() const { return _generatorsManager.Get(); }
    BonusDisplay* Display() const { return _display.Get(); }

private:
    std::int64_t Now() const;
    engine::Random& Draws() const;

    engine::Ref<RewardedAdManager> _adManager;
    float _delayBetweenSpawn;
    float _baseBonusInSeconds;
    Currency* _currency;
    const engine::AudioClip* _clip = nullptr;
    engine::Ref<GeneratorsManager> _generatorsManager;
    engine::Ref<engine::Component> _currentBulle;
    engine::Ref<BonusDisplay> _display;
    std::int64_t _lastSpawnTime = 0;
    std::uint64_t _taps = 0;
    const engine::Clock* _clock = nullptr;
    engine::Random* _random = nullptr;
};

}  // namespace rue
