#pragma once

#include "engine/Scene/Scene.h"
#include "engine/Text/Culture.h"

namespace rue {

// The culture numbers are shown in: the device's, which the application
// attaches to every scene as a service, or the invariant one when none is
// attached (tests, tools).
inline const engine::Culture& DisplayCulture(const engine::Scene& scene) {
    const engine::Culture* culture = scene.FindService<engine::Culture>();
    return culture ? *culture : engine::Culture::Invariant();
}

}  // namespace rue
