/*
 * Reuses pedestrians and carried items instead of building them for every walk. Both kinds wait on
 * shelves, one per template name, and a shelf's number travels with what was taken so that giving
 * back needs no lookup. Taking prefers a waiting object and instantiates only when the shelf has
 * no usable one. Objects destroyed while waiting stay listed until a take discards them, so every
 * reader of a shelf checks for them.
 */
#include "game/Characters/PedestrianPool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "game/Characters/Pedestrian.h"

namespace rue {

engine::GameObject* PedestrianPool::Pop(Waiting& waiting) {
    while (!waiting.empty()) {
        engine::GameObject* object = waiting.back().Get();
        waiting.pop_back();
        if (object != nullptr && !object->IsDestroyed()) {
            return object;
        }
    }
    return nullptr;
}

// The next free number is offered for the name: with two shelves, a new name gets 2, which equals
// the list count and adds a shelf, while a known name returns its own 0 or 1. Lists and names must
// grow together, since one number indexes both.
template <typename List>
std::size_t PedestrianPool::Shelves<List>::Named(const std::string& name) {
    const std::size_t shelf = byName.try_emplace(name, lists.size()).first->second;
    if (shelf == lists.size()) {
        lists.emplace_back();
        names.push_back(name);
    }
    return shelf;
}

template <typename List>
std::size_t PedestrianPool::Shelves<List>::Of(const engine::Prefab& prefab) {
    auto known = std::find_if(byTemplate.begin(), byTemplate.end(),
                              [&](const auto& entry) { return entry.first == &prefab; });
    // The address is only a shortcut. The name is compared as well, because another template may
    // now stand at that address; its entry is then pointed at the right shelf.
    if (known != byTemplate.end() && names[known->second] == prefab.name) {
        return known->second;
    }
    const std::size_t shelf = Named(prefab.name);
    if (known != byTemplate.end()) {
        known->second = shelf;
    } else {
        byTemplate.emplace_back(&prefab, shelf);
    }
    return shelf;
}

// The pedestrian returned has no destination yet, as ResetWalk cleared it or it is newly built;
// the caller sets one. Throws if the template makes no pedestrian.
Pedestrian& PedestrianPool::Take(const engine::Prefab& look, const engine::Vector3& position,
                                 const engine::Quaternion& rotation) {
    const std::size_t shelf = _pedestrians.Of(look);
    std::vector<Walker>& waiting = _pedestrians.lists[shelf];
    while (!waiting.empty()) {
        const Walker walker = waiting.back();
        waiting.pop_back();
        engine::GameObject* object = walker.object.Get();
        if (object == nullptr || object->IsDestroyed()) {
            continue;
        }
        Pedestrian* pedestrian = walker.pedestrian.Get();
        if (pedestrian == nullptr) {
            GetScene().Destroy(*object);  // not a pedestrian any more: not ours to keep
            continue;
        }
        engine::Transform& transform = object->GetTransform();
        // Placed while still parked, so that Unpark switches its parts on at the new spot and not
        // where the last walk ended.
        transform.SetPosition(position);
        transform.SetRotation(rotation);
        // Sent out where it stands now: its agent joins the crowd there.
        object->SetActive(true);
        pedestrian->Unpark();
        return *pedestrian;
    }
    engine::GameObject& object = GetScene().Instantiate(look, &GetTransform(), position, rotation);
    ++_built;
    Pedestrian* pedestrian = object.GetComponent<Pedestrian>();
    if (pedestrian == nullptr) {
        GetScene().Destroy(object);
        throw std::invalid_argument("PedestrianPool: the template '" + look.name +
                                    "' makes no pedestrian");
    }
    pedestrian->SetPool(this, shelf);
    return *pedestrian;
}

void PedestrianPool::GiveBack(Pedestrian& pedestrian) {
    engine::GameObject& object = pedestrian.GetGameObject();
    if (object.IsDestroyed()) {
        return;
    }
    // Must run before SetPool below: carried items go back through the pedestrian's current pool,
    // and their shelf numbers mean something only there.
    pedestrian.ResetWalk();
    pedestrian.Park();
    if (object.GetTransform().Parent() != &GetTransform()) {
        object.GetTransform().SetParent(&GetTransform());
    }
    if (pedestrian.Pool() != this) {
        // Built by another pool: it waits here with those of its name.
        pedestrian.SetPool(this, _pedestrians.Named(object.Name()));
    }
    // The shelf is read after any change of pool, so it is a number of this pool's own lists.
    _pedestrians.lists[pedestrian.PoolShelf()].push_back({&object, &pedestrian});
}

PedestrianPool::Item PedestrianPool::TakeItem(const engine::Prefab& item,
                                              engine::Transform& parent) {
    const std::size_t shelf = _items.Of(item);
    Waiting& waiting = _items.lists[shelf];
    // One already waiting in these hands needs no move; the rest are taken
    // last given back first.
    engine::GameObject* object = nullptr;
    // Searches from the most recently returned; the test reads i before lowering it, so a size of
    // 3 visits 2, 1, 0 and the unsigned index stops cleanly.
    for (std::size_t i = waiting.size(); i-- > 0;) {
        engine::GameObject* candidate = waiting[i].Get();
        if (candidate != nullptr && !candidate->IsDestroyed() &&
            candidate->GetTransform().Parent() == &parent) {
            object = candidate;
            waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (object == nullptr) {
        object = Pop(waiting);
    }
    if (object == nullptr) {
        return {&GetScene().Instantiate(item, &parent), shelf};
    }
    engine::Transform& transform = object->GetTransform();
    transform.SetParent(&parent, false);
    // A reused item may have been moved or turned since it was made, so it is put back at its
    // parent's origin.
    transform.SetLocalPosition(engine::Vector3{0.0f});
    transform.SetLocalRotation(engine::IdentityRotation());
    object->SetActive(true);
    return {object, shelf};
}

// The shelf number must be the one TakeItem returned with the item. Items already destroyed are
// dropped silently.
void PedestrianPool::GiveBackItem(const Item& handed) {
    engine::GameObject* item = handed.object.Get();
    if (item == nullptr || item->IsDestroyed() || handed.shelf >= _items.lists.size()) {
        return;
    }
    // It waits switched off where it is, in the hands of the one that
    // carried it (parked, or walking on without it): moving it under the
    // pool and back would cost more than the rest of handing it over.
    item->SetActive(false);
    _items.lists[handed.shelf].emplace_back(item);
}

// Counts the living only, so the result can be smaller than the shelves' sizes.
std::size_t PedestrianPool::WaitingPedestrians() const {
    std::size_t count = 0;
    for (const auto& waiting : _pedestrians.lists) {
        for (const Walker& walker : waiting) {
            count += (walker.object && !walker.object->IsDestroyed()) ? 1 : 0;
        }
    }
    return count;
}

std::size_t PedestrianPool::WaitingItems() const {
    std::size_t count = 0;
    for (const auto& waiting : _items.lists) {
        for (const auto& ref : waiting) {
            count += (ref && !ref->IsDestroyed()) ? 1 : 0;
        }
    }
    return count;
}

}  // namespace rue
