/*
 * Hands a component's state changes and routines to its scene. The scene pointer is set by
 * AddComponent after construction, so a component's constructor cannot use these services.
 */
#include "engine/Scene/Component.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    GetScene().RefreshStepping(*this);
    // Before Awake only the flag and the stepping change; a component being destroyed is not
    // enabled or disabled again.
    if (_destroyed || !_life.awoken) {
        return;
    }
    if (enabled) {
        GetScene().Enable(*this);
    } else {
        GetScene().Disable(*this);
    }
}

void Component::SetResting(bool resting) {
    if (_resting != resting) {
        _resting = resting;
        GetScene().RefreshStepping(*this);
    }
}

Random& Component::Rand() const {
    return GetScene().GetRandom();
}

void Component::StartRoutine(Routine&& routine) {
    GetScene().StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    GetScene().StopRoutines(*this);
}

}  // namespace rue::engine
