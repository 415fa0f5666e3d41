#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue {

class SaveSystem;
class WelcomeBack;

// Runs the game session around the save file. When the scene starts it
// loads the saved state, logs how long the player was away and greets them
// when that was long enough; on its first frame it starts the ads; then it
// saves every 30 seconds of engine time, when the app loses focus and when
// it quits. It holds no economy state of its own.
class Manager : public engine::Component {
public:
    // What start-up does beyond the save, wired by scene assembly; an empty
    // one is skipped (a scene without ads runs without starting the SDK).
    struct StartUpSteps {
        std::function<void()> spawnFirstPedestrians;
        std::function<void()> publishSpawnUnlocks;
        std::function<void()> initializeMediation;  // just before the first frame
    };

    // `minutesAwayToDisplayPopUp`: minutes of absence above which the
    // welcome-back summary shows.
    Manager(engine::Ref<SaveSystem> saveSystem, engine::Ref<WelcomeBack> welcome,
            StartUpSteps steps, float minutesAwayToDisplayPopUp = 5.0f);

    // Start-up: load, log the time away, greet, spawn, publish.
    void Awake() override;
    // Starts the ads SDK.
    void Start() override;
    // The autosave.
    void Update() override;
    // Saves when the app loses focus (once start-up is done).
    void OnApplicationFocus(bool hasFocus) override;
    // Saves, always.
    void OnApplicationQuit() override;

    bool Loaded() const { return _loaded; }
    float LastSaveTime() const { return _lastSaveTime; }
    float AutoSaveInterval() const { return _autoSaveInterval; }

    // "Elapsed time since last save: 00:01:30".
    static std::string ElapsedMessage(std::int64_t elapsedTicks);

private:
    engine::Ref<SaveSystem> _saveSystem;
    engine::Ref<WelcomeBack> _welcome;
    StartUpSteps _steps;
    float _minutesAwayToDisplayPopUp;
    bool _loaded = false;
    float _lastSaveTime = 0.0f;             // engine time of start-up or of the last autosave
    const float _autoSaveInterval = 30.0f;  // seconds of engine time
};

}  // namespace rue
