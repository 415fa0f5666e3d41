#pragma once

#include <string_view>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace rue::testing {

// The first object named `name` under `root` (not `root` itself), depth
// first; nullptr when there is none.
inline engine::GameObject* FindUnder(const engine::GameObject& root, std::string_view name) {
    for (engine::Transform* child : root.GetTransform().Children()) {
        engine::GameObject& object = child->GetGameObject();
        if (object.Name() == name) {
            return &object;
        }
        if (engine::GameObject* found = FindUnder(object, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace rue::testing
