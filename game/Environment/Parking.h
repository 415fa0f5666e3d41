#pragma once

#include <vector>

#include "engine/Scene/Ref.h"

namespace rue::engine {
class Component;
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

// Puts a pooled object tree (a passer-by, a car) out of play without
// switching its objects off: every component of its switched-on objects is
// switched off, except renderers, which are hidden instead, so nothing of it
// runs or shows. Switching a tree's objects off and on walks every object
// and component twice and costs several times more, on every reuse.
// Unpark switches back exactly what Park switched; what was off or hidden
// before stays so.
class Parking {
public:
    // Gathers what parking switches in the tree under `root` (at the first
    // park; the tree must not change afterwards): objects switched off on
    // their own are left out with their subtrees, `keep` (may be null) is
    // never switched, and nothing below `skipBelow` (may be null) is.
    void Gather(engine::GameObject& root, const engine::Component* keep,
                const engine::Transform* skipBelow);
    bool Gathered() const { return _gathered; }

    void Park();
    void Unpark();
    bool IsParked() const { return _parked; }

private:
    struct Switch {
        engine::Ref<engine::Component> component;
        bool renderer = false;  // hidden rather than switched off
        bool switched = false;  // by the last park
    };
    void GatherFrom(engine::GameObject& object, const engine::Component* keep,
                    const engine::Transform* skipBelow);

    std::vector<Switch> _switches;  // in the order of the tree
    bool _gathered = false;
    bool _parked = false;
};

}  // namespace rue
