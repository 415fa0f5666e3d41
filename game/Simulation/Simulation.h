#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Core/Clock.h"
#include "engine/Scene/HeadlessRunner.h"
#include "game/BigFloat/BigFloat.h"
#include "game/Scenes/GameContent.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/Simulation/Bot.h"

namespace rue {

struct SimulationSettings {
    double Seconds = 600.0;              // simulated time to run
    float FrameTime = 1.0f / 60.0f;      // seconds per frame
    std::uint64_t Seed = 1;              // the scene's random numbers
    Bot::Kind Player = Bot::Kind::None;  // who plays
    double ReportEvery = 60.0;           // seconds between progress lines
    // Where the run loads from and saves to; by default a new game that
    // saves nothing.
    SessionSettings Session;
    engine::Log* Log = nullptr;  // the scene's log; stderr when none
};

// A headless run of the real game scene: a new game (or, with a data folder,
// the saved game, loaded and saved by the session as in play), a bot playing
// between frames, and a wall clock that moves with the frames, so a run of
// an hour takes the time it takes to compute its frames.
class Simulation {
public:
    // `content` must outlive the simulation.
    Simulation(const GameContent& content, const SimulationSettings& settings);

    // Runs to the end; `onProgress` is called with the simulated seconds
    // after every `ReportEvery` seconds and once at the end.
    void Run(const std::function<void(double seconds)>& onProgress = nullptr);

    GameScene& Game() { return _game; }
    const engine::HeadlessRunner& Runner() const { return _runner; }
    const Bot& GetBot() const { return _bot; }

    // Ends the run the way closing the game does: the session saves.
    void Quit();

    // The run's state at this moment as one JSON object: the settings, the
    // money, previous and current run (mantissa, exponent and the text the
    // player reads), every shop's type, units, running and automatic state in
    // type order, the purchased upgrade and manager indices, and the held and
    // pending reputation.
    nlohmann::ordered_json StateJson() const;

private:
    SimulationSettings _settings;
    engine::FakeClock _clock;
    GameScene _game;
    engine::HeadlessRunner _runner;
    Bot _bot;
};

// An amount as the money display shows it: the number, and the unit name
// after one blank when there is one ("250.00", "12.345 thousand").
std::string AmountText(BigFloat amount);
// An amount as JSON: its mantissa, exponent and AmountText.
nlohmann::ordered_json AmountJson(BigFloat amount);

}  // namespace rue
