#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

class Pedestrian;

// Passers-by whose walk is over wait here, parked under this object (see
// Pedestrian::Park: out of the crowd, still and hidden), until a spawner
// sends them out again; the items they were handed wait switched off in
// their hands, for whoever is handed one of that kind next (first its last
// carrier, when it is). Building a pedestrian from its template (a figure of a dozen parts,
// its bubble's canvas) costs far more than sending one out again, and a
// street sends one out every few seconds for as long as it is played.
// A pooled pedestrian or item that something else destroyed is simply
// never handed out again.
class PedestrianPool : public engine::Component {
public:
    // A pedestrian made from `look` standing at `position` / `rotation`
    // under this object, out of its park and with a walk as new (no destination,
    // no pause, nothing carried, its animator at its defaults): one given
    // back earlier when one of that look waits, a new copy otherwise. Looks
    // are told apart by their name.
    Pedestrian& Take(const engine::Prefab& look, const engine::Vector3& position,
                     const engine::Quaternion& rotation);
    // Takes `pedestrian` back once its walk is over: its carried items wait
    // apart, and it waits parked.
    void GiveBack(Pedestrian& pedestrian);

    // An item made from `item` under `parent` at local position zero with
    // no local rotation, switched on: a waiting one when there is one (one
    // waiting under `parent` first), a new copy otherwise.
    engine::GameObject& TakeItem(const engine::Prefab& item, engine::Transform& parent);
    void GiveBackItem(engine::GameObject& item);

    // Pedestrians / items waiting (destroyed ones left out).
    std::size_t WaitingPedestrians() const;
    std::size_t WaitingItems() const;
    // Pedestrians ever built by the pool, for diagnostics.
    std::size_t Built() const { return _built; }

private:
    using Waiting = std::vector<engine::Ref<engine::GameObject>>;
    static engine::GameObject* Pop(Waiting& waiting);
    // A waiting pedestrian's object and the pedestrian on it, kept together
    // so sending it out again needs no search through its components.
    struct Walker {
        engine::Ref<engine::GameObject> object;
        engine::Ref<Pedestrian> pedestrian;
    };

    std::unordered_map<std::string, std::vector<Walker>> _pedestrians;  // by look name
    std::unordered_map<std::string, Waiting> _items;                    // by item name
    std::size_t _built = 0;
};

}  // namespace rue
