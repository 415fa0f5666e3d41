#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/Scene/Scene.h"

namespace rue::engine {

// The scene's service of type T; a component that cannot work without it
// calls this from Awake, and a scene assembled without it fails there with a
// clear message on the log instead of a null dereference later.
template <typename T>
T& RequireService(const Scene& scene, const char* serviceName) {
    if (T* found = scene.FindService<T>()) {
        return *found;
    }
    throw std::logic_error(std::string("The scene has no ") + serviceName);
}

}  // namespace rue::engine
