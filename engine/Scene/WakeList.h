#pragma once

#include <vector>

#include "engine/Scene/Ref.h"

namespace rue::engine {

class Component;

// The components that follow something (a pose, a shop's state) and rest
// until it changes (see Component::SetResting): whatever changes it calls
// Wake, which ends their rest, so they see the change at the next step of
// the frame's loop that reaches them, as if they had looked every frame.
// A component destroyed since it was added is passed over.
class WakeList {
public:
    void Add(Component& component);
    void Wake() {
        if (!_components.empty()) {
            WakeAll();
        }
    }

private:
    void WakeAll();

    std::vector<Ref<Component>> _components;
};

}  // namespace rue::engine
