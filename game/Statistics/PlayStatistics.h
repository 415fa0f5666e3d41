#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/Statistics/StatisticsRecord.h"
#include "game/Statistics/StatisticsStore.h"

namespace rue {

class BulleManager;
class Currency;
class GeneratorsManager;
class Reputation;
class RewardedAdManager;

// Keeps the player's statistics: this run's and all time's figures, read
// from the statistics file when the scene starts and written back with
// every save (SaveSystem::AddCompanion). It watches the game rather than
// being told: each frame it compares what it last saw of the money, the
// reputation, the shops' units and paid cycles and the bubbles tapped, so
// no part of the game changes for it; rewarded videos are counted from the
// ad manager's reward event.
//
// A reset for reputation is told by the money of earlier runs growing: it
// ends the run, counts a reset and the reputation it gave, and this run's
// figures start again from zero.
//
// A missing or damaged file starts the figures afresh, said in the log; the
// money earned then comes from the loaded save. Nothing here can stop the
// game from loading or saving.
class PlayStatistics : public engine::Component {
public:
    // What the statistics watch; the data assets must outlive the scene.
    // `adManager` may be empty (a scene without ads). Without `files`
    // nothing is read or written.
    struct Sources {
        const Currency* currency = nullptr;
        const Reputation* reputation = nullptr;
        engine::Ref<GeneratorsManager> generators;
        const BulleManager* bubbles = nullptr;
        engine::Ref<RewardedAdManager> adManager;
    };
    PlayStatistics(Sources sources, const engine::Files* files, engine::Log& log);

    // Reads the statistics file.
    void Awake() override;
    // Takes what it sees after the save was loaded as its starting point.
    void Start() override;
    // Counts what happened since the last frame.
    void Update() override;

    // Writes the figures as they are now as the newest copy of the file.
    // Returns false when that failed (logged; the copies are as they were).
    // Without a data folder does nothing and returns true.
    bool Save();

    // The figures as of the last frame, the money earned as of now.
    const StatisticsRecord& Record();
    // Whether the figures started afresh (no readable file) this session.
    bool StartedAfresh() const { return _startedAfresh; }
    // Moves on with every change of a figure the screen shows, the time
    // played aside.
    std::uint64_t Revision() const { return _revision; }

private:
    void Load();
    // Takes the money, reputation, units and counters as they are now as
    // what later frames compare against.
    void TakeBaselines();
    // The run ended with a reset: counts it and starts this run's figures.
    void EndRun(std::int64_t now);
    void CountShops();
    void UpdateMoney();

    Sources _sources;
    engine::Log* _log;
    std::optional<StatisticsStore> _store;
    StatisticsRecord _record;
    bool _startedAfresh = true;
    bool _started = false;
    std::uint64_t _revision = 0;
    // All time's money before this run: the money this run earned is the
    // currency's own figure, added to it whenever it is read.
    BigFloat _earnedBeforeRun;
    // What the last frame saw.
    BigFloat _previousRuns;
    BigFloat _heldReputation;
    std::uint64_t _taps = 0;
    std::array<std::int32_t, PeriodFigures::ShopCount> _owned{};
    std::array<std::uint64_t, PeriodFigures::ShopCount> _cycles{};
};

}  // namespace rue
