#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Core/Clock.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/Ads/AdsSettings.h"
#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Notation.h"
#include "game/SaveSystem/SaveFile.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "tools/Simulation/Bot.h"

namespace rue {

struct SimulationSettings {
    // Simulated seconds of play (of each session when there are several).
    double Seconds = 600.0;
    // The longest frame, in seconds. Frames end earlier when the bot has
    // something to do sooner (see Bot::SecondsToNextTurn), on a grid of
    // 1/60 s, so a long frame time plays the same game with fewer frames.
    float FrameTime = 1.0f / 60.0f;
    // Shorter frames than this would take ages to play any time at all, and
    // below some 1e-29 s the engine time stops moving altogether.
    static constexpr float MinFrameTime = 0.001f;
    std::uint64_t Seed = 1;              // the scene's random numbers
    Bot::Kind Player = Bot::Kind::Idle;  // who plays
    // Points of money kept for a plot, spaced evenly in log time from 1 s.
    int MoneySamples = 600;
    // Sessions of play, each `Seconds` long; between two the game is quit
    // (it saves) and stays closed for `AwaySeconds`, then starts again from
    // its save files with the welcome-back summary. Needs a data folder.
    // Without street life the pedestrians, the cars and the shop-keepers are
    // taken out of the scene before its first frame, for measuring what the
    // crowd costs; nobody then carries a reward bubble.
    bool StreetLife = true;
    int Sessions = 1;
    double AwaySeconds = 0.0;
    // Where the run loads from and saves to; by default a new game that
    // saves nothing.
    SessionSettings Session;
    // When the simulated time ends, in wall-clock ticks; 0: the real time at
    // which the simulation is made. The run's clock starts that long before,
    // so its saves are never dated in the future and the game opened
    // afterwards goes on from them. A save set last played after that start
    // (by a run just before this one) goes on from its newest save instead,
    // as time cannot run back for it, and so ends later.
    std::int64_t EndTicks = 0;
    // Frames between extra saves on top of the game's own (0: none), for
    // runs that prove a crash in the middle of a save loses nothing; and who
    // hears of every save (SaveSystem::Observer).
    std::int64_t SaveEvery = 0;
    std::function<void(const SaveData& data, bool written)> SaveObserver;
    engine::Log* Log = nullptr;  // the scene's log; stderr when none
    // The simulated ads network of the run; none: bubbles offer x1 to x3 only.
    // Videos shown are watched to the end.
    std::optional<AdsSettings> Ads;
    // How the scene writes amounts (its preference store holds it, as the
    // player's settings would), and the run's texts of them too.
    Notation AmountNotation = Notation::Names;
};

// What the welcome-back summary told the player on coming back.
struct WelcomeBackRecord {
    double Seconds = 0.0;      // simulated seconds since the start, when it showed
    double AwaySeconds = 0.0;  // how long the game was closed
    std::string Duration;      // the duration as the panel shows it
    std::string Amount;        // the earnings as the panel shows them
    BigFloat MoneyAtQuit;
    BigFloat MoneyAfter;  // once the summary showed
};

// Something that happened in a run, at simulated seconds since its start.
struct SimulationEvent {
    enum class Kind { ShopOpened, Prestige };
    double Seconds;
    Kind What;
    GeneratorType Shop = GeneratorType::All;  // the shop opened
};

struct MoneySample {
    double Seconds;
    BigFloat Money;
};

// A headless run of the real game scene: a new game, a bot playing between
// frames, and a fake wall clock that moves with the frames, so a run of a
// day takes the time it takes to compute its frames.
class Simulation {
public:
    // The first frame of the game at 60 frames a second; frames of a run
    // are whole multiples of it, or the frame time itself.
    static constexpr double FineFrameSeconds = 1.0 / 60.0;

    // `content` must outlive the simulation.
    Simulation(const GameContent& content, const SimulationSettings& settings);

    // Plays `seconds` more of simulated time; `onProgress` is called with
    // the simulated seconds of this call now and then (every few thousand
    // frames) and once at the end.
    void Play(double seconds, const std::function<void(double seconds)>& onProgress = nullptr);
    // Plays every session of the settings, with the absences between them;
    // `onProgress` gets the simulated seconds since the start (absences
    // included). The last session is left running: Quit ends it.
    void Run(const std::function<void(double seconds)>& onProgress = nullptr);
    // Simulated seconds Run covers: the sessions and the absences between them.
    double TotalSeconds() const;
    // The wall-clock ticks at which the run started and at which Run ends.
    std::int64_t StartTicks() const { return _startTicks; }
    std::int64_t EndTicks() const;

    // Ends the run the way closing the game does: the session saves.
    void Quit();
    // Quits, keeps the game closed for `seconds` of wall-clock time, and
    // starts it again from its save files (a new scene, as a new launch).
    void ComeBackAfter(double seconds);

    GameScene& Game() { return *_game; }
    // The fake wall clock the run's frames move.
    engine::FakeClock& Clock() { return _clock; }
    const GameScene& Game() const { return *_game; }
    const engine::HeadlessRunner& Runner() const { return *_runner; }
    const Bot& GetBot() const { return *_bot; }
    const SimulationSettings& Settings() const { return _settings; }

    std::int64_t Frames() const { return _frames; }
    double SimulatedSeconds() const { return _seconds; }
    // When each shop (type - 1) first owned a unit, in simulated seconds; -1
    // when it never did. The bakery owns one from the start: 0.
    const std::array<double, 12>& FirstOpenedSeconds() const { return _firstOpened; }
    const std::vector<SimulationEvent>& Events() const { return _events; }
    const std::vector<MoneySample>& MoneySamples() const { return _samples; }
    const std::vector<WelcomeBackRecord>& WelcomeBacks() const { return _welcomeBacks; }

    // The run's state at this moment as one JSON object (the amounts'
    // texts in the settings' notation): the settings, the money, the earnings of the previous runs
    // and of this one, the reputation held and pending, the upgrades and managers bought (their
    // indices), every shop's state and opening time, what the bot did, and
    // the frames and simulated seconds.
    nlohmann::ordered_json StateJson() const;

private:
    void Launch();
    void RecordWelcomeBack();
    void Frame(double frameSeconds);
    void Observe();
    double NextFrameSeconds(double left) const;

    SimulationSettings _settings;
    std::int64_t _startTicks = 0;
    engine::FakeClock _clock;
    std::unique_ptr<GameScene> _game;
    std::unique_ptr<engine::HeadlessRunner> _runner;
    std::unique_ptr<Bot> _bot;
    const GameContent& _content;
    std::vector<WelcomeBackRecord> _welcomeBacks;
    // What the last launch loaded: the slot (-1 for a new game), its save
    // time and the fingerprint of the state as it was read.
    int _loadedSlot = -1;
    std::int64_t _loadedSaveTicks = 0;
    std::uint64_t _loadedFingerprint = 0;
    std::int64_t _frames = 0;
    double _seconds = 0.0;
    std::array<double, 12> _firstOpened{};
    std::size_t _opened = 0;  // shops with a first opening time
    std::int32_t _prestiges = 0;
    std::vector<SimulationEvent> _events;
    std::vector<MoneySample> _samples;
    bool _videoShowing = false;  // a rewarded video was on screen last frame
    double _sampleRatio = 1.0;   // between the times of two money samples
    double _nextSample = 0.0;
};

// An amount as JSON: its mantissa, exponent and AmountText in `format`.
nlohmann::ordered_json AmountJson(BigFloat amount, AmountFormat format = {});

// A duration for a person: "45 s", "3 min 05 s", "2.4 h", "3.1 d".
std::string DurationText(double seconds);

}  // namespace rue
