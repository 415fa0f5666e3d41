#include "engine/Render/ViewWatch.h"

#include "engine/Scene/Component.h"

namespace rue::engine {

void ViewWatch::WakeOnView(Component& owner, Sleeper& sleeper) {
    _sleepers.emplace_back(Ref<Component>(&owner), &sleeper);
}

void ViewWatch::WakeSleepers() {
    // A sleeper told may ask again at once: it goes on the next list.
    _waking.swap(_sleepers);
    for (const auto& [owner, sleeper] : _waking) {
        if (owner.Get() != nullptr) {
            sleeper->OnViewLooks();
        }
    }
    _waking.clear();
}

}  // namespace rue::engine
