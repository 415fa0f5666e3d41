#pragma once

#include <memory>

#include "engine/Animation/AnimatorController.h"

namespace rue {

// The animation set-ups of the street's characters, shared by every copy.
//
// Pedestrian: "IsTalking" (bool) switches the base layer between "Walk" and
// "Talk"; "IsCarrying" (bool) switches the arms layer from "Free" to
// "Carry".
std::shared_ptr<const engine::AnimatorController> PedestrianAnimatorController();

// Shop-keeper: the "Waiting" state machine plays one of "Wait0", "Wait1"
// and "Wait2" by "WaitIndex" (int), which VendorBehaviour draws each time
// the machine is entered, and goes round again when the pose ends; "Talk"
// (bool) interrupts any pose with "Talking".
std::shared_ptr<const engine::AnimatorController> VendorAnimatorController();

}  // namespace rue
