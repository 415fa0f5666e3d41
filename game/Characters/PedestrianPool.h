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
    // are told apart by their name, resolved once per template.
    Pedestrian& Take(const engine::Prefab& look, const engine::Vector3& position,
                     const engine::Quaternion& rotation);
    // Takes `pedestrian` back once its walk is over: its carried items wait
    // apart, and it waits parked.
    void GiveBack(Pedestrian& pedestrian);

    // An item handed out, with the shelf it goes back to (items are told
    // apart by their template's name).
    struct Item {
        engine::Ref<engine::GameObject> object;
        std::size_t shelf = 0;
    };
    // An item made from `item` under `parent` at local position zero with
    // no local rotation, switched on: a waiting one when there is one (one
    // waiting under `parent` first), a new copy otherwise.
    Item TakeItem(const engine::Prefab& item, engine::Transform& parent);
    void GiveBackItem(const Item& item);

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

    // Waiting lists, one per template name. A street hands out a few
    // templates over and over, so each is found by its address, checked
    // against its name in case another template took that address since;
    // the name is hashed only the first time.
    template <typename List>
    struct Shelves {
        std::vector<List> lists;
        std::vector<std::string> names;
        std::unordered_map<std::string, std::size_t> byName;
        std::vector<std::pair<const engine::Prefab*, std::size_t>> byTemplate;
        std::size_t Of(const engine::Prefab& prefab);
        std::size_t Named(const std::string& name);
    };

    Shelves<std::vector<Walker>> _pedestrians;
    Shelves<Waiting> _items;
    std::size_t _built = 0;
};

}  // namespace rue
