/*
 * Gather flattens the object tree into one list, and Park and Unpark then walk that list instead
 * of the tree. Each entry remembers whether the last Park really changed its component, which is
 * what Unpark goes by. Gather must therefore come before the first Park; with an empty list,
 * parking only sets the flag.
 */
#include "game/Environment/Parking.h"

#include "engine/Render/Renderer.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"

namespace rue {

void Parking::Gather(engine::GameObject& root, const engine::Component* keep,
                     const engine::Transform* skipBelow) {
    // Gathering again starts afresh and drops the marks Unpark needs, so it belongs to a time when
    // the tree is not parked.
    _switches.clear();
    GatherFrom(root, keep, skipBelow);
    _gathered = true;
}

void Parking::GatherFrom(engine::GameObject& object, const engine::Component* keep,
                         const engine::Transform* skipBelow) {
    if (!object.ActiveSelf() || object.IsDestroyed()) {
        return;  // off on its own: it stays off
    }
    for (const auto& owned : object.Components()) {
        engine::Component* component = owned.get();
        if (component != keep) {
            // Settled once here, so Park and Unpark can use a plain static_cast.
            const bool renderer = dynamic_cast<engine::Renderer*>(component) != nullptr;
            _switches.push_back({component, renderer, false});
        }
    }
    // Tested after the components were added: the object at skipBelow is itself switched, only its
    // children are left out.
    if (&object.GetTransform() == skipBelow) {
        return;
    }
    for (engine::Transform* child : object.GetTransform().Children()) {
        GatherFrom(child->GetGameObject(), keep, skipBelow);
    }
}

void Parking::Park() {
    if (_parked) {
        return;
    }
    // In the order of the tree, as switching its objects off would.
    for (Switch& entry : _switches) {
        // A component found off or hidden keeps this false, and Unpark then leaves it alone.
        entry.switched = false;
        engine::Component* component = entry.component.Get();
        if (component == nullptr) {
            continue;
        }
        if (entry.renderer) {
            auto* renderer = static_cast<engine::Renderer*>(component);
            if (renderer->Visible()) {
                renderer->SetVisible(false);
                entry.switched = true;
            }
        } else if (component->Enabled()) {
            component->SetEnabled(false);
            entry.switched = true;
        }
    }
    _parked = true;
}

void Parking::Unpark() {
    if (!_parked) {
        return;
    }
    _parked = false;
    for (Switch& entry : _switches) {
        engine::Component* component = entry.component.Get();
        // The component may have gone since Park, so its reference is checked again.
        if (!entry.switched || component == nullptr) {
            continue;
        }
        entry.switched = false;
        if (entry.renderer) {
            static_cast<engine::Renderer*>(component)->SetVisible(true);
        } else {
            component->SetEnabled(true);
        }
    }
}

}  // namespace rue
