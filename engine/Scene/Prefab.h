#pragma once

#include <functional>
#include <string>

namespace rue::engine {

class GameObject;

// A template that `Scene::Instantiate` copies under a parent. The build
// function fills a fresh object (components, children); every copy is an
// independent object, and Awake runs only once the whole copy is built, so
// components may refer to each other from their Awake.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace rue::engine
