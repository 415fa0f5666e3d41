#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"

namespace rue {

class PedestrianPool;
class Waypoint;

// Keeps the street alive: at random intervals a pedestrian of a random look
// appears at the first waypoint of the network and heads there. The same
// look never comes twice in a row (a draw that repeats the last one waits
// for the next frame), so it needs at least two looks to go on spawning.
// Pedestrians are its children. Given a pool, it sends out pedestrians the
// pool keeps (those whose walk is over) before building new ones.
class PedestrianSpawner : public engine::Component {
public:
    void SetPedestrians(std::vector<engine::Prefab> pedestrians) {
        _pedestrians = std::move(pedestrians);
    }
    void SetFirstWaypoint(Waypoint* waypoint);
    // The pool on this spawner's object that its pedestrians come from and
    // go back to (none: built anew and removed at the end of their walk).
    void SetPool(PedestrianPool* pool);
    // Seconds of game time between spawns, both included (defaults 3 and 8).
    void SetDelays(float minSeconds, float maxSeconds) {
        _minDelayBetweenSpawn = minSeconds;
        _maxDelayBetweenSpawn = maxSeconds;
    }
    float NextSpawnTime() const { return _nextSpawnTime; }
    int LastSpawnIndex() const { return _lastSpawnIndex; }

    void Awake() override;
    void Update() override;

private:
    std::vector<engine::Prefab> _pedestrians;
    engine::Ref<Waypoint> _firstWaypoint;
    engine::Ref<PedestrianPool> _pool;
    float _minDelayBetweenSpawn = 3.0f;
    float _maxDelayBetweenSpawn = 8.0f;
    float _nextSpawnTime = 0.0f;  // seconds of game time
    int _lastSpawnIndex = -1;
};

}  // namespace rue
