#include "game/Generators/Generator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/Core/Clock.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/BigFloat/Conversions.h"
#include "game/BigFloat/Incremental.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorData.h"
#include "game/DataAssets/GeneratorsData.h"
#include "game/DataAssets/ProfitBoost.h"
#include "game/DataAssets/Reputation.h"
#include "game/Environment/Waypoint.h"
#include "game/Lighting/LightmapSwapper.h"

namespace rue {
namespace {

using engine::Clock;

// A time advance in seconds as whole milliseconds of ticks, halves rounded
// away from zero: a cycle moves the last update by what a date-time that
// counts in milliseconds would add.
// Only a damaged save's far-off last update asks for more ticks than 64 bits
// hold: those wrap as two's complement, as they always did, instead of being
// undefined (a count of milliseconds past the 64-bit range reads as its
// lowest value, as the processor's conversion gives it).
std::int64_t MillisecondTicks(double seconds) {
    const double milliseconds = std::round(seconds * 1000.0);
    constexpr double kRange = 9.2e18;
    const std::int64_t whole = std::fabs(milliseconds) < kRange
                                   ? static_cast<std::int64_t>(milliseconds)
                                   : std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(whole) *
                                     static_cast<std::uint64_t>(Clock::TicksPerMillisecond));
}

// `ticks` later than `when`, wrapping as two's complement like the advance.
std::int64_t TicksAfter(std::int64_t when, std::int64_t ticks) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(when) +
                                     static_cast<std::uint64_t>(ticks));
}

// Ticks from the start of a cycle of `seconds` during which it certainly has
// not completed: a thousandth short of the cycle, far more than the few
// single-precision roundings of the exact test, so skipping the test there
// changes no outcome. 0 (never skip) for a cycle that is not a positive
// number; a cycle of millennia is capped, still far short of it.
std::uint64_t QuietTicksFor(const BigFloat& seconds) {
    constexpr std::int32_t kLongestExponent = 10;  // 10^10 s and more: capped
    constexpr double kCap = 1.0e17;                // ticks, about 317 years
    if (!(seconds.Value() > 0.0f)) {
        return 0;
    }
    if (seconds.Exponent() > kLongestExponent) {
        return static_cast<std::uint64_t>(kCap);
    }
    const double ticks = ToDouble(seconds) * static_cast<double>(Clock::TicksPerSecond) * 0.999;
    if (!(ticks >= 1.0)) {
        return 0;
    }
    return static_cast<std::uint64_t>(std::min(ticks, kCap));
}

}  // namespace

Generator::Generator(GeneratorType type, const GeneratorsData& generatorsData)
    : _type(type), _generatorsData(&generatorsData) {
    const auto value = static_cast<std::int32_t>(type);
    if (value < static_cast<std::int32_t>(GeneratorType::Bakery) ||
        value > static_cast<std::int32_t>(GeneratorType::Jewelry)) {
        throw std::invalid_argument("Generator: type " + std::to_string(value) +
                                    " is not a shop (1 to 12)");
    }
}

const GeneratorData* Generator::Data() const {
    return _generatorsData->GetDataFor(_type);
}

// --- Production cycle ---

void Generator::Init(std::int32_t owned, bool isRunning, bool isAuto,
                     std::int64_t lastUpdateTicks) {
    if (engine::Component* customer = _customer.Get()) {
        GetScene().Destroy(customer->GetGameObject());
    }
    _customer.Reset();

    if (owned < 1) {
        CloseShop();
    } else {
        OpenShop();
    }

    _generatorData = _generatorsData->GetDataFor(_type);
    _cost.known = false;  // the price cache belongs to the data bound before
    _currency = &_generatorsData->Currency();
    _buyableBonuses = &_generatorsData->BuyableBonuses();
    _reputation = &_generatorsData->Reputation();
    _profitBoost = _generatorsData->ProfitBoost();

    _owned = owned;
    _isRunning = isRunning;
    _isAuto = isAuto;
    ++_revision;
    ForgetPerSecond();
    _lastUpdate = lastUpdateTicks;

    SetProduction(BaseProduction());
    SetCycleSeconds(GetCurrentTimer());
}

void Generator::Update() {
    Step(WallClock().NowTicks());
}

void Generator::Step(std::int64_t now) {
    UpdateBoostPhase(now);
    if (_isAuto) {
        if (!_isRunning) {
            if (_owned < 1) {
                return;
            }
            _lastUpdate = now;
            SetRunning(true);
        }
    } else if (!_isRunning) {
        return;
    }
    // Most frames fall well inside the cycle: there the full test below
    // cannot find a cycle complete, so it is skipped.
    if (now < _lastUpdate ||
        static_cast<std::uint64_t>(now) - static_cast<std::uint64_t>(_lastUpdate) < _quietTicks) {
        return;
    }

    const double elapsed = Clock::SecondsBetween(_lastUpdate, now);
    if (_isAuto) {
        if (elapsed < 0.0) {
            return;  // the clock went back: wait until it passes _lastUpdate again
        }
        const std::uint64_t cycles = CompletedCycles(elapsed);
        if (cycles == 0) {
            return;
        }
        _cyclesPaid += cycles;
        const float cycleSeconds = CycleSecondsAsFloat();
        // The cycles that ended while the boost ran come first, as they did.
        const std::uint64_t boosted = BoostedCycles(cycles, cycleSeconds);
        if (boosted > 0) {
            Pay(PayFor(static_cast<float>(static_cast<double>(boosted)), true));
        }
        if (cycles > boosted) {
            Pay(PayFor(static_cast<float>(static_cast<double>(cycles - boosted)), false));
        }
        _lastUpdate = TicksAfter(_lastUpdate, MillisecondTicks(static_cast<double>(cycles) *
                                                               static_cast<double>(cycleSeconds)));
        return;
    }

    if (BigFloat(elapsed) >= _currentTimer) {
        const bool boosted = BoostedCycles(1, CycleSecondsAsFloat()) == 1;
        Pay(boosted ? _boostedProduction : _currentProduction);
        ++_cyclesPaid;
        _lastUpdate =
            TicksAfter(_lastUpdate, MillisecondTicks(static_cast<double>(CycleSecondsAsFloat())));
        SetRunning(false);
    }
}

void Generator::SetProduction(BigFloat production) {
    _currentProduction = production;
    _boostedProduction =
        _profitBoost != nullptr ? production * _profitBoost->MultiplierAmount() : production;
    _payCounts = {};  // the amounts kept belong to the production before
    ForgetPerSecond();
}

BigFloat Generator::PayFor(float count, bool boosted) {
    for (std::size_t i = 0; i < _payCounts.size(); ++i) {
        if (_payCounts[i] == count && _payBoosted[i] == boosted) {
            return _payAmounts[i];
        }
    }
    const std::size_t slot = _payNext;
    _payNext = (_payNext + 1) % _payCounts.size();
    _payAmounts[slot] = (boosted ? _boostedProduction : _currentProduction) * BigFloat(count);
    _payCounts[slot] = count;
    _payBoosted[slot] = boosted;
    return _payAmounts[slot];
}

void Generator::UpdateBoostPhase(std::int64_t now) {
    const bool boosted = _profitBoost != nullptr && _profitBoost->IsActiveAt(now);
    if (boosted != _boosted) {
        _boosted = boosted;
        ++_revision;
        ForgetPerSecond();
    }
}

std::uint64_t Generator::BoostedCycles(std::uint64_t cycles, float cycleSeconds) const {
    if (_profitBoost == nullptr) {
        return 0;
    }
    const std::int64_t end = _profitBoost->EndTicks();
    if (end <= _lastUpdate) {
        return 0;  // ended before this cycle began, or never ran
    }
    // Where the last update would move after `i` cycles, exactly as the
    // step moves it: the end of the i-th cycle.
    auto endOf = [this, cycleSeconds](std::uint64_t i) {
        return TicksAfter(_lastUpdate, MillisecondTicks(static_cast<double>(i) *
                                                        static_cast<double>(cycleSeconds)));
    };
    if (endOf(cycles) <= end) {
        return cycles;
    }
    // endOf(low) <= end < endOf(high).
    std::uint64_t low = 0;
    std::uint64_t high = cycles;
    while (high - low > 1) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (endOf(middle) <= end) {
            low = middle;
        } else {
            high = middle;
        }
    }
    return low;
}

void Generator::Pay(BigFloat amount) {
    _currency->SetValue(_currency->Value() + amount);
    _currency->SetCurrentRun(_currency->CurrentRun() + amount);
}

void Generator::Launch(std::int64_t now) {
    if (!_isRunning && _owned != 0) {
        SetRunning(true);
        _lastUpdate = now;
    }
}

BigFloat Generator::GetCurrentProduction() {
    const BigFloat base = BaseProduction();
    return _boosted ? base * _profitBoost->MultiplierAmount() : base;
}

BigFloat Generator::BaseProduction() {
    const BigFloat milestones =
        _generatorData->LevelMultipliers().GetProfitMultiplierForLevel(_owned);
    _currentUnlockedProfitMultiplier = milestones;
    const BigFloat upgrades = _buyableBonuses->GetProfitMultiplierForGenerator(_type);
    const BigFloat reputation = _reputation->GetProfitMultiplier();
    return Incremental::Production(_generatorData->InitialProduction(), _owned,
                                   (milestones * upgrades) * reputation);
}

BigFloat Generator::GetCurrentTimer() {
    const BigFloat milestones =
        _generatorData->LevelMultipliers().GetSpeedMultiplierForLevel(_owned);
    _currentUnlockedSpeedMultiplier = milestones;
    const BigFloat upgrades = _buyableBonuses->GetSpeedMultiplierForGenerator(_type);
    return _generatorData->InitialTimer() / (milestones * upgrades);
}

void Generator::RefreshCurrentProduction() {
    SetProduction(BaseProduction());
}

void Generator::RefreshCurrentTimer() {
    SetCycleSeconds(GetCurrentTimer());
}

void Generator::SetCycleSeconds(BigFloat seconds) {
    _currentTimer = seconds;
    ForgetPerSecond();
    // The conversion raises for a cycle beyond the float range: that case
    // keeps converting on every call, so it raises where it always did.
    try {
        _cycleSecondsFloat = static_cast<float>(seconds);
        _cycleSecondsFits = true;
    } catch (const OverflowError&) {
        _cycleSecondsFits = false;
    }
    _quietTicks = QuietTicksFor(seconds);
    _cycleSecondsDouble = 0.0;  // no shortcut for cycles beyond the usual range
    if (seconds.Value() > 0.0f && seconds.Exponent() >= -30 && seconds.Exponent() <= 30) {
        _cycleSecondsDouble = ToDouble(seconds);
    }
}

std::uint64_t Generator::CompletedCycles(double elapsed) const {
    // The exact count is single-precision arithmetic, off the true quotient by
    // a few parts in ten million at most. Wherever the quotient, taken in
    // double precision, lies clearly between two whole numbers, both give its
    // whole part; only near a whole number, or for counts where single
    // precision no longer tells whole numbers apart, is the exact count worked.
    if (_cycleSecondsDouble > 0.0) {
        const double quotient = elapsed / _cycleSecondsDouble;
        if (quotient >= 0.0 && quotient < 1048576.0) {
            const double whole = std::floor(quotient);
            const double margin = quotient * 1e-5 + 1e-6;
            if (quotient - whole > margin && whole + 1.0 - quotient > margin) {
                return static_cast<std::uint64_t>(whole);
            }
        }
    }
    return static_cast<std::uint64_t>(BigFloat(elapsed) / _currentTimer);
}

float Generator::ConvertedCycleSeconds() const {
    return static_cast<float>(_currentTimer);
}

// --- The shop in the street ---

void Generator::OpenShop() {
    AllowAccess();
    for (const auto& lightmap : _lightmaps) {
        if (LightmapSwapper* swapper = lightmap.Get()) {
            swapper->Open();
        }
    }
    _onShopOpen.Invoke();
}

void Generator::CloseShop() {
    DenyAccess();
    for (const auto& lightmap : _lightmaps) {
        if (LightmapSwapper* swapper = lightmap.Get()) {
            swapper->Close();
        }
    }
    _onShopClose.Invoke();
}

void Generator::AllowAccess() {
    for (const auto& entry : _entries) {
        if (Waypoint* waypoint = entry.Get()) {
            waypoint->SetIsActive(true);
        }
    }
}

void Generator::DenyAccess() {
    for (const auto& entry : _entries) {
        if (Waypoint* waypoint = entry.Get()) {
            waypoint->SetIsActive(false);
        }
    }
}

// --- Purchasing ---

BigFloat Generator::Money() const {
    return _currency->Value();
}

BigFloat Generator::CostOf(std::int32_t count) const {
    // The panel asks for the same batch price every frame until the count
    // or the units change.
    if (!_cost.known || count != _cost.count || _owned != _cost.owned) {
        _cost = {true, count, _owned,
                 Incremental::Cost(count, _generatorData->InitialCost(), _generatorData->Rate(),
                                   _owned)};
    }
    return _cost.price;
}

BigFloatStrings Generator::GetCostNext(AmountFormat format) const {
    return AmountStrings(GetCurrentCost(), false, format);
}

BigFloatStrings Generator::GetCostTen() const {
    return CostOf(10).GetStrings(false);
}

BigFloatStrings Generator::GetCostHundred() const {
    return CostOf(100).GetStrings(false);
}

BigFloatStrings Generator::GetCostThousand() const {
    return CostOf(1000).GetStrings(false);
}

BigFloatStrings Generator::GetCostMax() const {
    return CostOf(GetMaxCountToBuy()).GetStrings(false);
}

BigFloatStrings Generator::GetCostFor(std::int32_t count, AmountFormat format) const {
    return AmountStrings(CostOf(count), false, format);
}

std::int32_t Generator::GetMaxCountToBuy() const {
    return Incremental::MaxToBuy(_generatorData->InitialCost(), _generatorData->Rate(), _owned,
                                 Money());
}

std::int32_t Generator::GetMaxCountToBuy(BigFloat initialCost, BigFloat rate, BigFloat currency,
                                         std::int32_t owned) {
    return Incremental::MaxToBuy(initialCost, rate, owned, currency);
}

BigFloat Generator::GetCurrentCost() const {
    return Incremental::CostNext(_generatorData->InitialCost(), _generatorData->Rate(), _owned);
}

bool Generator::CanBuy() const {
    return Money() >= GetCurrentCost();
}

bool Generator::CanBuy(std::int32_t count) const {
    return Money() >= CostOf(count);
}

void Generator::BuyOne() {
    const BigFloat price = GetCurrentCost();
    if (!(price <= Money())) {
        return;
    }
    _currency->SetValue(Money() - price);
    _owned += 1;
    ++_revision;
    SetProduction(BaseProduction());
    SetCycleSeconds(GetCurrentTimer());
}

void Generator::Buy(std::int32_t count) {
    // Zero units cost nothing and a negative batch has a negative price: left
    // to the formula, either would fire the purchase events for no purchase,
    // or pay the player for selling units back.
    if (count < 1) {
        return;
    }
    const BigFloat price = CostOf(count);
    if (!(price <= Money())) {
        return;
    }
    const BigFloat oldProfit = _currentUnlockedProfitMultiplier;
    const BigFloat oldSpeed = _currentUnlockedSpeedMultiplier;

    _currency->SetValue(Money() - price);
    _owned += count;
    ++_revision;
    SetProduction(BaseProduction());
    SetCycleSeconds(GetCurrentTimer());

    _onBuy.Invoke();
    const bool profitGrew = _currentUnlockedProfitMultiplier > oldProfit;
    const bool speedGrew = _currentUnlockedSpeedMultiplier > oldSpeed;
    if (profitGrew && speedGrew) {
        _onProfitAndSpeedUnlock.Invoke();
    } else if (profitGrew) {
        _onProfitUnlock.Invoke();
    } else if (speedGrew) {
        _onSpeedUnlock.Invoke();
    }
}

// --- Milestones ---

bool Generator::IsNextBonusExists() const {
    std::int32_t next = 0;
    return _generatorData->LevelMultipliers().GetNextBonusLevel(_owned, next);
}

std::int32_t Generator::GetNextBonusLevel() const {
    std::int32_t next = 0;
    if (!_generatorData->LevelMultipliers().GetNextBonusLevel(_owned, next)) {
        return -1;
    }
    return next;
}

std::int32_t Generator::GetCountToNextBonus() const {
    std::int32_t next = 0;
    _generatorData->LevelMultipliers().GetNextBonusLevel(_owned, next);
    return next - _owned;
}

BigFloat Generator::GetCostToNextBonus() const {
    return CostOf(GetCountToNextBonus());
}

float Generator::GetProgressToNextBonus() const {
    const auto& milestones = _generatorData->LevelMultipliers();
    std::int32_t previous = 0;
    milestones.GetPreviousBonusLevel(_owned, previous);
    std::int32_t next = 0;
    if (!milestones.GetNextBonusLevel(_owned, next)) {
        return 1.0f;
    }
    const std::int32_t done = _owned - previous;
    const std::int32_t span = next - previous;
    return static_cast<float>(done) / static_cast<float>(span);
}

// --- Gains ---

BigFloat Generator::GetProductionPerSeconds() const {
    if (_owned == 0) {
        return BigFloat(0.0f);
    }
    if (!_perSecondKnown) {
        _perSecond = ProductionNow() / _currentTimer;
        _perSecondKnown = true;
    }
    return _perSecond;
}

BigFloat Generator::GetProductionGainPerSecondsIfUpgrade() const {
    const std::int32_t more = _owned + 1;
    const auto& milestones = _generatorData->LevelMultipliers();
    const BigFloat unboosted =
        Incremental::Production(_generatorData->InitialProduction(), more,
                                (milestones.GetProfitMultiplierForLevel(more) *
                                 _buyableBonuses->GetProfitMultiplierForGenerator(_type)) *
                                    _reputation->GetProfitMultiplier());
    const BigFloat production = _boosted ? unboosted * _profitBoost->MultiplierAmount() : unboosted;
    const BigFloat timer =
        _generatorData->InitialTimer() / (milestones.GetSpeedMultiplierForLevel(more) *
                                          _buyableBonuses->GetSpeedMultiplierForGenerator(_type));
    return production / timer - GetProductionPerSeconds();
}

BigFloat Generator::GetGainCostRatioIfUpgrade() const {
    return GetProductionGainPerSecondsIfUpgrade() / GetCurrentCost();
}

}  // namespace rue
