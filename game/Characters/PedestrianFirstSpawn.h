#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"

namespace rue {

class Waypoint;

// Fills the street once at start-up: each listed waypoint receives, with
// probability one half, a pedestrian of a random look standing on it and
// facing along its list's direction (+x or -x), heading for that waypoint.
// Pedestrians are its children.
class PedestrianFirstSpawn : public engine::Component {
public:
    void SetPedestrians(std::vector<engine::Prefab> pedestrians) {
        _pedestrians = std::move(pedestrians);
    }
    void SetWaypoints(std::vector<engine::Ref<Waypoint>> leftToRight,
                      std::vector<engine::Ref<Waypoint>> rightToLeft) {
        _leftToRight = std::move(leftToRight);
        _rightToLeft = std::move(rightToLeft);
    }

    // Called once by the session manager, after the game state is loaded.
    void Spawn();

private:
    void SpawnAlong(const std::vector<engine::Ref<Waypoint>>& waypoints, float headingDegrees);

    std::vector<engine::Prefab> _pedestrians;
    std::vector<engine::Ref<Waypoint>> _leftToRight;  // facing +x
    std::vector<engine::Ref<Waypoint>> _rightToLeft;  // facing -x
};

}  // namespace rue
