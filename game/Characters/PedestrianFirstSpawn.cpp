/*
 * Populates both pavement directions by a coin toss per waypoint. The pedestrians are instantiated
 * directly and given no pool, so each is destroyed when its walk ends.
 */
#include "game/Characters/PedestrianFirstSpawn.h"

#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "game/Characters/Pedestrian.h"
#include "game/Environment/Waypoint.h"

namespace rue {

void PedestrianFirstSpawn::Spawn() {
    SpawnAlong(_leftToRight, 90.0f);
    SpawnAlong(_rightToLeft, -90.0f);
}

void PedestrianFirstSpawn::SpawnAlong(const std::vector<engine::Ref<Waypoint>>& waypoints,
                                      float headingDegrees) {
    // Without a look to choose from, the random index below would have no valid value.
    if (_pedestrians.empty()) {
        return;
    }
    for (const auto& ref : waypoints) {
        Waypoint* waypoint = ref.Get();
        // The draw comes before the null test, so an empty reference uses up a random number too.
        if (Rand().Value() >= 0.5f || waypoint == nullptr) {
            continue;
        }
        const int index = Rand().Range(0, static_cast<int>(_pedestrians.size()));
        engine::GameObject& object = GetScene().Instantiate(
            _pedestrians[static_cast<std::size_t>(index)], &GetTransform(),
            waypoint->GetTransform().Position(), engine::YawRotation(headingDegrees));
        if (Pedestrian* pedestrian = object.GetComponent<Pedestrian>()) {
            pedestrian->SetDestination(*waypoint);
        }
    }
}

}  // namespace rue
