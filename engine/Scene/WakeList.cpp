/*
 * Drops entries whose component is gone, then ends the rest of the others, which stay listed for
 * later changes.
 */
#include "engine/Scene/WakeList.h"

#include "engine/Scene/Component.h"

namespace rue::engine {

void WakeList::Add(Component& component) {
    _components.emplace_back(&component);
}

void WakeList::WakeAll() {
    // Must come first: the loop below calls through each reference unchecked.
    std::erase_if(_components, [](const Ref<Component>& component) { return !component; });
    for (const Ref<Component>& component : _components) {
        component->SetResting(false);
    }
}

}  // namespace rue::engine
