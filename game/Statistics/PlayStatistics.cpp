/*
 * Counts play by comparing the game's running totals with those seen on the previous frame, and
 * adds the differences to a run record and an all-time record. Awake loads the stored record,
 * Start then takes the loaded game's totals as baselines, and Update turns later growth into
 * counts. Money is handled differently: it is recomputed from the currency when the record is read
 * or saved, on top of what earlier runs earned. Growth of the earlier runs' money marks a reset,
 * which clears the run's figures and leaves the all-time ones.
 */
#include "game/Statistics/PlayStatistics.h"

#include <exception>
#include <utility>

#include "game/Ads/RewardedAdManager.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"

namespace rue {
namespace {

// Adds to a figure of both periods.
template <typename Field>
void AddToBoth(StatisticsRecord& record, Field PeriodFigures::*field, Field amount) {
    record.run.*field += amount;
    record.allTime.*field += amount;
}

}  // namespace

PlayStatistics::PlayStatistics(Sources sources, const engine::Files* files, engine::Log& log)
    : _sources(std::move(sources)), _log(&log) {
    if (files != nullptr) {
        _store.emplace(*files, log);
    }
}

void PlayStatistics::Awake() {
    Load();
}

// Fills the record with the present time first, so each way out leaves usable dates; only a copy
// that decodes replaces it and clears _startedAfresh.
void PlayStatistics::Load() {
    const std::int64_t now = WallClock().NowTicks();
    _record = {};
    _record.firstPlayTicks = now;
    _record.lastPlayTicks = now;
    _record.runStartTicks = now;
    _startedAfresh = true;
    if (!_store) {
        return;
    }
    _store->RemoveLeftovers();
    const StatisticsStore::Loaded loaded = _store->Load();
    for (const std::string& problem : loaded.problems) {
        _log->Warning("Statistics file " + problem);
    }
    if (loaded.record) {
        _record = *loaded.record;
        _startedAfresh = false;
        if (!loaded.problems.empty()) {
            _log->Warning("Statistics read from the older copy, " + _store->PathOf(loaded.slot));
        }
        return;
    }
    if (loaded.problems.empty()) {
        _log->Info("No statistics file yet: the figures start afresh");
    } else {
        _log->Warning("No statistics file could be read: the figures start afresh");
    }
}

void PlayStatistics::Start() {
    const Currency& currency = *_sources.currency;
    if (_startedAfresh) {
        // The save knows what was earned before; everything else is unknown.
        _earnedBeforeRun = currency.PreviousRuns();
    } else if (_record.allTime.moneyEarned >= _record.run.moneyEarned) {
        // With 1000 of all time and 300 in the run on file, earlier runs earned 700; if the loaded
        // save's run stands at 320, UpdateMoney then gives 1020. The test above keeps the
        // difference from going below zero.
        _earnedBeforeRun = _record.allTime.moneyEarned - _record.run.moneyEarned;
    }
    // Baselines must be taken before the first Update: counters still at zero would make 40 units
    // already owned count as 40 bought.
    TakeBaselines();
    _started = true;
    UpdateMoney();
    if (RewardedAdManager* ads = _sources.adManager.Get()) {
        const engine::Ref<PlayStatistics> self(this);
        ads->OnAdReward.AddListener([self](RewardedAdType) {
            if (PlayStatistics* statistics = self.Get()) {
                // The type is spelled out because the literal 1 is an int and would clash with the
                // field's type in deduction.
                AddToBoth<std::int64_t>(statistics->_record, &PeriodFigures::videosWatched, 1);
                ++statistics->_revision;
            }
        });
    }
}

void PlayStatistics::TakeBaselines() {
    _previousRuns = _sources.currency->PreviousRuns();
    _heldReputation = _sources.reputation->GetCurrentReputation();
    _taps = _sources.bubbles != nullptr ? _sources.bubbles->Taps() : 0;
    if (const GeneratorsManager* generators = _sources.generators.Get()) {
        const auto& shops = generators->Generators();
        for (std::size_t i = 0; i < shops.size(); ++i) {
            _owned[i] = shops[i]->Owned();
            _cycles[i] = shops[i]->CyclesPaid();
        }
    }
}

void PlayStatistics::Update() {
    const std::int64_t now = WallClock().NowTicks();
    // Added before the reset check, so the frame that ends a run still counts towards all time.
    AddToBoth<double>(_record, &PeriodFigures::secondsPlayed, static_cast<double>(DeltaTime()));
    _record.lastPlayTicks = now;

    const BigFloat& previousRuns = _sources.currency->PreviousRuns();
    // Earlier runs' money going from 500 to 800 adds 300 to _earnedBeforeRun. EndRun must come
    // before the two assignments below, since it measures the reputation gain against last frame's
    // value.
    if (previousRuns > _previousRuns) {
        _earnedBeforeRun = _earnedBeforeRun + (previousRuns - _previousRuns);
        EndRun(now);
    }
    _previousRuns = previousRuns;
    _heldReputation = _sources.reputation->GetCurrentReputation();

    CountShops();
    if (_sources.bubbles != nullptr && _sources.bubbles->Taps() != _taps) {
        const std::uint64_t taps = _sources.bubbles->Taps();
        AddToBoth(_record, &PeriodFigures::bubblesTapped, static_cast<std::int64_t>(taps - _taps));
        _taps = taps;
        ++_revision;
    }
    if (const GeneratorsManager* generators = _sources.generators.Get()) {
        const BigFloat income = generators->GetIncomePerSecond();
        for (PeriodFigures* period : {&_record.run, &_record.allTime}) {
            if (income > period->bestIncomePerSecond) {
                period->bestIncomePerSecond = income;
                ++_revision;
            }
        }
    }
}

void PlayStatistics::EndRun(std::int64_t now) {
    const BigFloat held = _sources.reputation->GetCurrentReputation();
    if (held > _heldReputation) {
        _record.reputationGained = _record.reputationGained + (held - _heldReputation);
    }
    ++_record.resets;
    _record.run = {};
    _record.runStartTicks = now;
    // The shops start again with the units a new run gives: none was bought.
    if (const GeneratorsManager* generators = _sources.generators.Get()) {
        // CountShops runs later in this same frame and would otherwise take given units above the
        // old count for purchases.
        const auto& shops = generators->Generators();
        for (std::size_t i = 0; i < shops.size(); ++i) {
            _owned[i] = shops[i]->Owned();
        }
    }
    ++_revision;
}

void PlayStatistics::CountShops() {
    const GeneratorsManager* generators = _sources.generators.Get();
    if (generators == nullptr) {
        return;
    }
    const auto& shops = generators->Generators();
    for (std::size_t i = 0; i < shops.size(); ++i) {
        const Generator& shop = *shops[i];
        const std::int32_t owned = shop.Owned();
        // Going from 10 units to 25 adds 15. A drop adds nothing but still moves the baseline, so
        // purchases are counted from the lower number.
        if (owned > _owned[i]) {
            const std::int64_t bought = owned - _owned[i];
            _record.run.shops[i].unitsBought += bought;
            _record.allTime.shops[i].unitsBought += bought;
            ++_revision;
        }
        _owned[i] = owned;
        const std::uint64_t cycles = shop.CyclesPaid();
        // Both counters are unsigned: without this test a lower value would wrap to a huge count.
        if (cycles > _cycles[i]) {
            const auto paid = static_cast<std::int64_t>(cycles - _cycles[i]);
            _record.run.shops[i].cyclesPaid += paid;
            _record.allTime.shops[i].cyclesPaid += paid;
            ++_revision;
        }
        _cycles[i] = cycles;
    }
}

void PlayStatistics::UpdateMoney() {
    // Until Start has set _earnedBeforeRun the loaded money figures stay as they are, rather than
    // being overwritten with a sum that lacks earlier runs.
    if (!_started) {
        return;
    }
    const BigFloat& run = _sources.currency->CurrentRun();
    _record.run.moneyEarned = run;
    _record.allTime.moneyEarned = _earnedBeforeRun + run;
}

const StatisticsRecord& PlayStatistics::Record() {
    UpdateMoney();
    return _record;
}

bool PlayStatistics::Save() {
    if (!_store) {
        return true;
    }
    UpdateMoney();
    _record.lastPlayTicks = WallClock().NowTicks();
    try {
        _store->Save(_record);
        return true;
    } catch (const std::exception& error) {
        // The save that asked goes on: the figures are written again with the next one.
        _log->Error(std::string("Statistics not saved, the previous copy is kept: ") +
                    error.what());
        return false;
    }
}

}  // namespace rue
