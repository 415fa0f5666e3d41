/*
 * Ties the save system to the life of the session. Start-up loads first, because the time away is
 * worked out from the tick count that the load fills in; the greeting, the first spawns and the
 * unlocks follow in that order. After that, a timer in engine time drives the autosave, while
 * losing focus and quitting save at once.
 */
#include "game/Manager/Manager.h"

#include <string>
#include <utility>

#include "engine/Core/Clock.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Format.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/UI/WelcomeBack.h"

namespace rue {
namespace {
constexpr double TicksPerMinute = 60.0 * static_cast<double>(engine::Clock::TicksPerSecond);
}

Manager::Manager(engine::Ref<SaveSystem> saveSystem, engine::Ref<WelcomeBack> welcome,
                 StartUpSteps steps, float minutesAwayToDisplayPopUp)
    : _saveSystem(std::move(saveSystem)),
      _welcome(std::move(welcome)),
      _steps(std::move(steps)),
      _minutesAwayToDisplayPopUp(minutesAwayToDisplayPopUp) {}

std::string Manager::ElapsedMessage(std::int64_t elapsedTicks) {
    return engine::Format::Composite("Elapsed time since last save: {0}",
                                     {engine::Format::Duration(elapsedTicks)});
}

void Manager::Awake() {
    std::int64_t saveTicks = 0;
    _saveSystem->Load(saveTicks);
    // Negative when the clock was set back since the save.
    const std::int64_t elapsed = WallClock().NowTicks() - saveTicks;
    GetScene().GetLog().Info(ElapsedMessage(elapsed));
    // The test is strict: with a threshold of 5, exactly five minutes away shows nothing.
    if (static_cast<double>(elapsed) / TicksPerMinute >
        static_cast<double>(_minutesAwayToDisplayPopUp)) {
        if (WelcomeBack* welcome = _welcome.Get()) {
            welcome->Show(elapsed);
        }
    }
    if (_steps.spawnFirstPedestrians) {
        _steps.spawnFirstPedestrians();
    }
    _loaded = true;
    _lastSaveTime = Time();
    if (_steps.publishSpawnUnlocks) {
        _steps.publishSpawnUnlocks();
    }
}

void Manager::Start() {
    if (_steps.initializeMediation) {
        _steps.initializeMediation();
    }
}

void Manager::Update() {
    // With a last save at 10 s, the next falls on the first frame after 40 s.
    if (Time() > _lastSaveTime + _autoSaveInterval) {
        // A failed save is logged by the save system and tried again at the
        // next interval, never in a loop.
        _saveSystem->Save();
        _lastSaveTime = Time();
    }
}

void Manager::OnApplicationFocus(bool hasFocus) {
    // Before start-up has loaded the save, a focus loss must not write state. This save leaves the
    // autosave timer as it was.
    if (!hasFocus && _loaded) {
        _saveSystem->Save();
    }
}

void Manager::OnApplicationQuit() {
    _saveSystem->Save();
}

}  // namespace rue
