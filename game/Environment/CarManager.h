#pragma once

#include <memory>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"
#include "game/Environment/Parking.h"

namespace rue::engine {
class Transform;
class DetailLevels;
}  // namespace rue::engine

namespace rue {

// Sends cars through the street: at random intervals a car of a random look
// appears at the spawn point, drives at constant speed along its own -x
// (created unturned, that is the world's -x) and is removed once its x is
// below the removal position. The cars are the manager's children. Reusing
// cars, a car past the removal position is parked (hidden, see Parking)
// and kept to be sent again when its look comes up, instead of built anew
// every time.
// At Detail::Off (no view at all), a car's drive is only counted: its
// object moves the whole stretch at once when a view looks again, and it
// leaves when the counted drive takes it past the removal position.
class CarManager : public engine::Component {
public:
    // The car templates (none: no cars) and where they appear (none: the
    // manager's own position).
    void SetCars(std::vector<engine::Prefab> cars) { _cars = std::move(cars); }
    void SetSpawnPoint(engine::Transform* spawnPoint);
    // World units per second (default 5).
    void SetCarSpeed(float speed) { _carSpeed = speed; }
    // Seconds of game time between two cars, both bounds included (3 and 8).
    void SetDelays(float minSeconds, float maxSeconds) {
        _minDelayBetweenSpawn = minSeconds;
        _maxDelayBetweenSpawn = maxSeconds;
    }
    // A car whose world x drops below this is removed (default -15).
    void SetMinPositionX(float x) { _minPositionX = x; }
    // Keep removed cars parked and send them again (default off).
    void SetReuseCars(bool reuse) { _reuseCars = reuse; }
    // Cars ever built, for diagnostics.
    std::size_t Built() const { return _built; }

    const std::vector<engine::Ref<engine::Transform>>& CurrentCars() const { return _currentCars; }
    float NextSpawnTime() const { return _nextSpawnTime; }

    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Prefab> _cars;
    engine::Ref<engine::Transform> _spawnPoint;
    float _carSpeed = 5.0f;
    float _minDelayBetweenSpawn = 3.0f;
    float _maxDelayBetweenSpawn = 8.0f;
    float _minPositionX = -15.0f;
    std::vector<engine::Ref<engine::Transform>> _currentCars;  // in order of creation
    std::vector<int> _currentLooks;                            // the look of each
    // Of each current car: its world x when its object last moved, how far
    // its own x axis takes it along the world's x, and the drive counted
    // since (unwatched).
    struct Drive {
        float syncedX = 0.0f;
        float rightX = 1.0f;
        float pending = 0.0f;
    };
    std::vector<Drive> _drives;
    const engine::DetailLevels* _detail = nullptr;
    void Catch(std::size_t index, engine::Transform& car);
    // Reused cars wait parked (hidden, see Parking) rather than switched off.
    struct Kept {
        engine::Ref<engine::Transform> car;
        Parking* parking = nullptr;
    };
    std::vector<std::vector<Kept>> _parked;           // per look
    std::vector<Parking*> _currentParkings;           // of each current car (reused: its own)
    std::vector<std::unique_ptr<Parking>> _parkings;  // one per car built to be reused
    float _nextSpawnTime = 0.0f;                      // seconds of game time
    bool _reuseCars = false;
    std::size_t _built = 0;

    engine::Transform& Send(int look, const engine::Vector3& position, Parking*& parking);
    void Remove(std::size_t index);
};

}  // namespace rue
