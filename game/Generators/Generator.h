#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Event.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/WakeList.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Notation.h"
#include "game/DataAssets/Enums.h"

namespace rue {

class BuyableBonuses;
class Currency;
class GeneratorData;
class GeneratorsData;
class LightmapSwapper;
class ProfitBoost;
class Reputation;
class Waypoint;

// One of the twelve shops of the street. It owns a number of units and earns
// money in timed cycles against the local wall clock:
//   - manually, a cycle starts when the player taps the shop (`Launch`), pays
//     once when its time is up and stops, however long it waited;
//   - automatically (once a manager is bought), cycles start by themselves and
//     `Step` pays every whole cycle elapsed, counted by one division, so the
//     first step after a long absence pays for all of it at the same cost.
// While the timed profit boost runs, every cycle pays its production times
// the boost's multiplier: a cycle is boosted when it ends at or before the
// boost's end on the wall clock, so a step that spans the end (the catch-up
// after an absence) pays boosted exactly the cycles the boost covered and the
// rest at the usual rate, with the same cost whatever the absence.
// The shop is also where the player buys units, and it opens or closes itself
// in the street: its entry waypoints and its baked lighting.
//
// Date-times (`now`, `LastUpdate`) are local wall-clock ticks of 100 ns since
// 0001-01-01 (engine::Clock). Every operation but `Init` and the accessors
// needs the economy bound by `Init`; the game initialises every shop before
// its first frame.
class Generator : public engine::Component {
public:
    // `type` must be a shop (Bakery to Jewelry). `generatorsData` is the
    // shared economy; it outlives the scene.
    Generator(GeneratorType type, const GeneratorsData& generatorsData);

    // --- Authored values (set by scene assembly) ---

    // The entry waypoints that opening and closing switch on and off.
    void SetEntries(std::vector<engine::Ref<Waypoint>> entries) { _entries = std::move(entries); }
    // The lighting switches that opening and closing swap.
    void SetLightmaps(std::vector<engine::Ref<LightmapSwapper>> lightmaps) {
        _lightmaps = std::move(lightmaps);
    }
    const std::vector<engine::Ref<Waypoint>>& Entries() const { return _entries; }
    const std::vector<engine::Ref<LightmapSwapper>>& Lightmaps() const { return _lightmaps; }

    // --- Events (listeners are bound with the scene) ---

    engine::Event<>& OnShopOpen() { return _onShopOpen; }
    engine::Event<>& OnShopClose() { return _onShopClose; }
    // After every successful `Buy`.
    engine::Event<>& OnBuy() { return _onBuy; }
    // At most one of these three after a `Buy`, chosen by which milestone
    // products grew.
    engine::Event<>& OnProfitUnlock() { return _onProfitUnlock; }
    engine::Event<>& OnSpeedUnlock() { return _onSpeedUnlock; }
    engine::Event<>& OnProfitAndSpeedUnlock() { return _onProfitAndSpeedUnlock; }

    // --- Properties ---

    std::int32_t Owned() const { return _owned; }
    bool IsAuto() const { return _isAuto; }
    bool IsRunning() const { return _isRunning; }
    void SetIsRunning(bool isRunning) { SetRunning(isRunning); }
    // Start of the current cycle (or end of the last one), in ticks.
    std::int64_t LastUpdate() const { return _lastUpdate; }
    GeneratorType Type() const { return _type; }
    // This shop's tuning, looked up in the economy on every call.
    const GeneratorData* Data() const;
    // The pedestrian heading into the shop, if any (and still in the street).
    engine::Component* Customer() const { return _customer.Get(); }

    // --- Production cycle ---

    // Steps the cycle against the scene's wall clock, every frame.
    void Update() override;
    // Wakes those that follow the shop: it is gone.
    void OnDestroy() override { _watchers.Wake(); }

    // (Re)starts the shop from saved or default state: removes the customer
    // heading in, opens the shop when it owns a unit and closes it otherwise,
    // binds the economy, takes the given state and refreshes the cached
    // production and cycle time.
    void Init(std::int32_t owned, bool isRunning, bool isAuto, std::int64_t lastUpdateTicks);

    // Advances the cycle to `now`; called every frame. Pays into the money
    // and moves `LastUpdate` as cycles complete. Allocates nothing. A clock
    // set back pays nothing until it has passed `LastUpdate` again.
    void Step(std::int64_t now);

    // Starts a manual cycle at `now`, if the shop owns a unit and is not running.
    void Launch(std::int64_t now);

    // Money per cycle now, times the profit boost while it runs (as of the
    // last Step); also records the milestone profit product.
    BigFloat GetCurrentProduction();
    // Cycle duration in seconds now; also records the milestone speed product.
    BigFloat GetCurrentTimer();
    void RefreshCurrentProduction();
    void RefreshCurrentTimer();
    // The cycle duration in seconds the shop runs at: GetCurrentTimer as of
    // the last change of units or upgrades, what Step and the progress use.
    const BigFloat& CycleSeconds() const { return _currentTimer; }

    // Share of the current cycle elapsed, in [0, 1]; 0 when stopped.
    float GetProgress(std::int64_t now) const {
        if (!_isRunning) {
            return 0.0f;
        }
        const double elapsed = engine::Clock::SecondsBetween(_lastUpdate, now);
        const auto cycleSeconds = static_cast<double>(CycleSecondsAsFloat());
        const auto share = static_cast<float>(elapsed / cycleSeconds);
        if (share < 0.0f) {
            return 0.0f;
        }
        return std::min(share, 1.0f);
    }
    // Seconds left in the current cycle: the whole cycle when stopped,
    // negative when overdue, above the cycle time when the clock went back.
    float GetRemainingSeconds(std::int64_t now) const {
        const float cycleSeconds = CycleSecondsAsFloat();
        if (!_isRunning) {
            return cycleSeconds;
        }
        return cycleSeconds - static_cast<float>(engine::Clock::SecondsBetween(_lastUpdate, now));
    }

    // Whole cycles in `elapsed` (>= 0) seconds, exactly as
    // `static_cast<std::uint64_t>(BigFloat(elapsed) / CycleSeconds())` counts
    // them, mostly without its arithmetic. Public for its tests.
    std::uint64_t CompletedCycles(double elapsed) const;

    // Production cycles this shop has paid since it was created, the ones a
    // single step pays for an absence included; for the statistics (never
    // saved, never reset).
    std::uint64_t CyclesPaid() const { return _cyclesPaid; }

    // A manager was bought: cycles restart by themselves from now on.
    void SetIsAuto() {
        _isAuto = true;
        ++_revision;
        Changed();
    }
    // Moves on with every change of the units owned, of automatic, of the
    // tuning bound (Init, BuyOne, Buy, SetIsAuto) and of whether the profit
    // boost runs, so a reader can tell the shop's prices and income may have
    // changed without recomputing them.
    std::uint64_t Revision() const { return _revision; }

    // --- The shop in the street ---

    // Lets pedestrians in, shows the open lighting and fires OnShopOpen.
    void OpenShop();
    // Keeps pedestrians out, shows the closed lighting and fires OnShopClose.
    void CloseShop();
    // Activates / deactivates the entry waypoints.
    void AllowAccess();
    void DenyAccess();
    // The pedestrian now heading into the shop (Init removes it from the street).
    void RegisterCustomer(engine::Component& customer) { _customer = &customer; }
    void ClearCustomer() { _customer.Reset(); }

    // --- Purchasing (money is the shared Currency's Value) ---

    // Prices as the (real, unit) text pair the player reads, written in
    // `format` where one is given.
    BigFloatStrings GetCostNext(AmountFormat format = {}) const;
    BigFloatStrings GetCostTen() const;
    BigFloatStrings GetCostHundred() const;
    BigFloatStrings GetCostThousand() const;
    BigFloatStrings GetCostMax() const;
    BigFloatStrings GetCostFor(std::int32_t count, AmountFormat format = {}) const;

    // Units the money buys now (single precision: may be one short when the
    // money equals a batch price exactly).
    std::int32_t GetMaxCountToBuy() const;
    // The same formula for any values (mind the argument order).
    static std::int32_t GetMaxCountToBuy(BigFloat initialCost, BigFloat rate, BigFloat currency,
                                         std::int32_t owned);
    // Price of the next unit.
    BigFloat GetCurrentCost() const;
    // Whether the money covers the next unit / a batch of `count` units.
    bool CanBuy() const;
    bool CanBuy(std::int32_t count) const;

    // Buys one unit if the money covers it; fires no event and neither starts
    // a cycle nor opens the shop (the first-unit button does both).
    void BuyOne();
    // Buys `count` units if the money covers them, then fires OnBuy and at
    // most one milestone event. A count below 1 buys nothing, takes nothing
    // and fires nothing.
    void Buy(std::int32_t count);

    // --- Milestones ---

    // Whether a milestone lies ahead (false at 0 units and at or past the last).
    bool IsNextBonusExists() const;
    // The next milestone level, or -1 when none lies ahead.
    std::int32_t GetNextBonusLevel() const;
    // Units to the next milestone: 1 at 0 units, -Owned past the last one.
    std::int32_t GetCountToNextBonus() const;
    // Price of the units to the next milestone.
    BigFloat GetCostToNextBonus() const;
    // Share of the way from the previous milestone to the next; 1 when none lies
    // ahead.
    float GetProgressToNextBonus() const;

    // --- Gains ---

    // Money per second now, with the profit boost while it runs; 0 with no
    // unit, whatever the caches hold. Worked out again only after the
    // production, the cycle time or the boost's phase changed.
    BigFloat GetProductionPerSeconds() const;
    // Moves on whenever what GetProductionPerSeconds returns or whether the
    // shop earns (automatic, or a manual cycle running) may have changed, so
    // a sum over the shops can tell it still holds.
    std::uint64_t IncomeRevision() const { return _incomeRevision; }
    // Wakes `watcher` (see engine::WakeList) whenever the income revision
    // moves or the units owned change: for the shop's views, which show
    // nothing else of it that can change within a frame.
    void WakeOnChange(engine::Component& watcher) { _watchers.Add(watcher); }
    // Whether the profit boost ran at the last Step.
    bool IsBoosted() const { return _boosted; }
    // Money per second one more unit would add (with the boost, as above).
    BigFloat GetProductionGainPerSecondsIfUpgrade() const;
    // That gain divided by the price of the next unit.
    BigFloat GetGainCostRatioIfUpgrade() const;

private:
    BigFloat Money() const;
    void SetRunning(bool running) {
        if (running != _isRunning) {
            _isRunning = running;
            Changed();
        }
    }
    // The production per second no longer holds.
    void ForgetPerSecond() {
        _perSecondKnown = false;
        Changed();
    }
    void Changed() {
        ++_incomeRevision;
        _watchers.Wake();
    }
    // The production per cycle without the boost: what the cache holds.
    BigFloat BaseProduction();
    // The production per cycle the boost's phase pays now.
    const BigFloat& ProductionNow() const {
        return _boosted ? _boostedProduction : _currentProduction;
    }
    // Follows the boost's start and end at `now`.
    void UpdateBoostPhase(std::int64_t now);
    // How many of the next `cycles` cycles from the last update, each
    // `cycleSeconds` long, end at or before the boost's end: the largest i
    // whose end, as the last update would move to it after i cycles, is no
    // later. A binary search of at most 64 steps, whatever the count.
    std::uint64_t BoostedCycles(std::uint64_t cycles, float cycleSeconds) const;
    // Takes a new cycle duration with the figures derived from it.
    void SetCycleSeconds(BigFloat seconds);
    // The cycle duration as a float, as the cycle's arithmetic uses it.
    float CycleSecondsAsFloat() const {
        return _cycleSecondsFits ? _cycleSecondsFloat : ConvertedCycleSeconds();
    }
    // The conversion itself, which raises for a cycle beyond the float range.
    float ConvertedCycleSeconds() const;
    BigFloat CostOf(std::int32_t count) const;
    void Pay(BigFloat amount);
    // Takes a new money per cycle (without the boost).
    void SetProduction(BigFloat production);
    // What `count` cycles pay: the production (boosted or not) times the
    // count, kept for the last two counts (a cycle shorter than a frame
    // completes the same few counts frame after frame).
    BigFloat PayFor(float count, bool boosted);

    GeneratorType _type;
    const GeneratorsData* _generatorsData;
    std::int32_t _owned = 1;
    bool _isRunning = false;
    bool _isAuto = false;
    std::uint64_t _revision = 0;
    std::uint64_t _incomeRevision = 0;
    engine::WakeList _watchers;
    std::uint64_t _cyclesPaid = 0;
    std::vector<engine::Ref<Waypoint>> _entries;
    std::vector<engine::Ref<LightmapSwapper>> _lightmaps;
    engine::Event<> _onShopOpen;
    engine::Event<> _onShopClose;
    engine::Event<> _onBuy;
    engine::Event<> _onProfitUnlock;
    engine::Event<> _onSpeedUnlock;
    engine::Event<> _onProfitAndSpeedUnlock;
    const GeneratorData* _generatorData = nullptr;
    Currency* _currency = nullptr;
    const BuyableBonuses* _buyableBonuses = nullptr;
    const Reputation* _reputation = nullptr;
    const ProfitBoost* _profitBoost = nullptr;  // none: never boosted
    // A pedestrian: the shop only stores it and removes it in Init, so it
    // needs nothing of the pedestrian beyond its being a scene component.
    engine::Ref<engine::Component> _customer;
    std::int64_t _lastUpdate = 0;  // ticks
    BigFloat _currentTimer;        // seconds per cycle, cached
    // Derived from _currentTimer whenever it changes (SetCycleSeconds), as
    // Step, the progress and the remaining time read them every frame: the
    // cycle as a float, whether it fits one, and how long into a cycle Step
    // need not look.
    float _cycleSecondsFloat = 0.0f;
    bool _cycleSecondsFits = true;
    std::uint64_t _quietTicks = 0;
    double _cycleSecondsDouble = 0.0;   // 0 where Step always divides exactly
    BigFloat _currentProduction;        // money per cycle, cached, without the boost
    BigFloat _boostedProduction;        // the same times the boost's multiplier
    bool _boosted = false;              // the boost ran at the last Step
    std::array<float, 2> _payCounts{};  // 0: none kept
    std::array<bool, 2> _payBoosted{};
    std::array<BigFloat, 2> _payAmounts{};
    std::size_t _payNext = 0;
    // The milestone products at the last production and timer computations:
    // what a purchase compares against to tell which milestone it reached.
    BigFloat _currentUnlockedProfitMultiplier;
    BigFloat _currentUnlockedSpeedMultiplier;
    // The last batch price computed, for its count and the units owned then
    // (both may be negative, so a flag says whether one is kept).
    struct CachedCost {
        bool known = false;
        std::int32_t count = 0;
        std::int32_t owned = 0;
        BigFloat price;
    };
    mutable CachedCost _cost;
    // GetProductionPerSeconds' last answer, while it holds.
    mutable bool _perSecondKnown = false;
    mutable BigFloat _perSecond;
};

}  // namespace rue
