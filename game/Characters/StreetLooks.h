#pragma once

#include <functional>
#include <vector>

#include "engine/Navigation/NavMesh.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Prefab.h"

namespace rue::engine {
class GameObject;
}

namespace rue {

class Bulle;
class BulleManager;

// The templates of the street's characters and cars, built from simple
// shapes: a body, a head, arms and legs on pivots that CharacterPose moves.

struct PedestrianLook {
    const char* name;
    engine::Color coat;
    engine::Color trousers;
    engine::Color skin;
    engine::Color hair;
    float height = 1.0f;  // scale of the whole figure
};

// Six passers-by of different looks.
const std::vector<PedestrianLook>& PedestrianLooks();

// Adds the reward bubble to a new pedestrian (a child of `pedestrian`) and
// returns it; empty, pedestrians carry no bubble.
using BubbleBuilder = std::function<Bulle*(engine::GameObject& pedestrian)>;

// A passer-by's body on the navigation mesh: a strolling pace, and no
// steering round others ahead of time (the crowd still keeps them apart),
// which holds a street of a hundred within a small share of a frame.
inline engine::NavAgentParams PedestrianAgentParams() {
    engine::NavAgentParams params;
    params.radius = 0.25f;
    params.height = 1.75f;
    params.speed = 1.3f;
    params.acceleration = 6.0f;
    params.avoidOthers = false;
    return params;
}

struct PedestrianTemplateSettings {
    engine::NavAgentParams agent = PedestrianAgentParams();
    float rotationSpeed = 5.0f;
    BulleManager* bulleManager = nullptr;
    BubbleBuilder bubble;
};

// A walking pedestrian: navigation agent, animator, pose, item holder in
// front of the chest, its bubble, and the Pedestrian component.
engine::Prefab PedestrianTemplate(const PedestrianLook& look,
                                  const PedestrianTemplateSettings& settings);

// A shop-keeper standing in a doorway: animator with its waiting poses,
// pose and Vendor component.
engine::Prefab VendorTemplate(const engine::Color& apron, const engine::Color& skin);

// Four cars of different colours and shapes, their length along x.
std::vector<engine::Prefab> CarTemplates();

}  // namespace rue
