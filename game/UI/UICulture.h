#pragma once

#include "engine/Scene/Scene.h"
#include "engine/Text/Culture.h"

namespace rue {

// The culture the interface writes numbers in: the scene's Culture service
// when the application attached one, else the invariant culture.
inline const engine::Culture& UICulture(const engine::Scene& scene) {
    if (const engine::Culture* culture = scene.FindService<engine::Culture>()) {
        return *culture;
    }
    return engine::Culture::Invariant();
}

}  // namespace rue
