#include "game/Characters/PedestrianSpawner.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "game/Characters/Pedestrian.h"
#include "game/Environment/Waypoint.h"

namespace rue {

void PedestrianSpawner::SetFirstWaypoint(Waypoint* waypoint) {
    _firstWaypoint = waypoint;
}

void PedestrianSpawner::Awake() {
    _nextSpawnTime = Time();
}

void PedestrianSpawner::Update() {
    Waypoint* first = _firstWaypoint.Get();
    if (Time() < _nextSpawnTime || _pedestrians.empty() || first == nullptr) {
        return;
    }
    const int index = Rand().Range(0, static_cast<int>(_pedestrians.size()));
    if (index == _lastSpawnIndex) {
        return;  // drawn again next frame
    }
    engine::GameObject& object =
        GetScene().Instantiate(_pedestrians[static_cast<std::size_t>(index)], &GetTransform(),
                               first->GetTransform().Position(), engine::IdentityRotation());
    if (Pedestrian* pedestrian = object.GetComponent<Pedestrian>()) {
        pedestrian->SetDestination(*first);
    }
    _nextSpawnTime = Time() + Rand().Range(_minDelayBetweenSpawn, _maxDelayBetweenSpawn);
    _lastSpawnIndex = index;
}

}  // namespace rue
