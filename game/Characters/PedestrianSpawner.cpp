/*
 * Brings pedestrians onto the street one at a time, timed by the game clock. Update works out a
 * look and a place, sends the pedestrian towards the first waypoint, and sets the next spawn time
 * last. A frame that returns early therefore leaves the spawn due, and the next frame tries again.
 */
#include "game/Characters/PedestrianSpawner.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/PedestrianPool.h"
#include "game/Environment/Waypoint.h"

namespace rue {

void PedestrianSpawner::SetFirstWaypoint(Waypoint* waypoint) {
    _firstWaypoint = waypoint;
}

void PedestrianSpawner::SetPool(PedestrianPool* pool) {
    _pool = pool;
}

void PedestrianSpawner::Awake() {
    // Due at once, so the first pedestrian does not wait out a delay.
    _nextSpawnTime = Time();
}

void PedestrianSpawner::Update() {
    Waypoint* first = _firstWaypoint.Get();
    if (Time() < _nextSpawnTime || _pedestrians.empty() || first == nullptr) {
        return;
    }
    // The result is used as a subscript unchanged, so Range has to leave its upper bound out.
    const int index = Rand().Range(0, static_cast<int>(_pedestrians.size()));
    if (index == _lastSpawnIndex) {
        return;  // drawn again next frame
    }
    const engine::Prefab& look = _pedestrians[static_cast<std::size_t>(index)];
    const engine::Vector3 at = first->Position();
    if (PedestrianPool* pool = _pool.Get()) {
        pool->Take(look, at, engine::IdentityRotation()).SetDestination(*first);
    } else {
        engine::GameObject& object =
            GetScene().Instantiate(look, &GetTransform(), at, engine::IdentityRotation());
        if (Pedestrian* pedestrian = object.GetComponent<Pedestrian>()) {
            pedestrian->SetDestination(*first);
        }
    }
    _nextSpawnTime = Time() + Rand().Range(_minDelayBetweenSpawn, _maxDelayBetweenSpawn);
    _lastSpawnIndex = index;
}

}  // namespace rue
