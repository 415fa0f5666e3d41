/*
 * Takes components from registration to destruction and runs the frames in between. Register
 * numbers and lists a component, then wakes it at once or leaves it to the closing build scope;
 * enabling puts it in a heap from which StartPending takes it in creation order. Destroy calls
 * only fill queues, which ProcessDestroys empties after the late updates. AdvanceTime has to come
 * before RunFrame, since routine waits are compared against the time it sets.
 */
#include "engine/Scene/Scene.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/Core/Clock.h"

namespace rue::engine {
namespace {

// typeid on the reference gives the most derived type. The demangler returns a malloc'd buffer, or
// null on failure, which free accepts.
std::string TypeName(const Component& component) {
    int status = 0;
    const char* mangled = typeid(component).name();
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
    wait = Wait::Time;
    // The wake time is fixed when the wait begins: 10 seconds begun at elapsed 2.5 end in the
    // first routine pass where elapsed has reached 12.5. StartRoutine sets the scene before the
    // body first runs.
    wakeTime = (scene ? scene->GetTime().elapsed : 0.0) + static_cast<double>(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    // The extra one keeps a routine started during Update of frame 7 from resuming in the routine
    // pass of that same frame; it wakes in frame 8.
    wakeFrame = (scene ? scene->GetTime().frameCount : 0) + 1;
    return {};
}

Scene::Scene(const Clock& clock, std::uint64_t seed, Log* log)
    : _clock(&clock), _log(log ? log : &_defaultLog), _random(seed) {}

Scene::~Scene() {
    // Routines go first, so the locals in their suspended frames are destroyed while the
    // components they may refer to still exist.
    _routines.clear();
    std::vector<Ref<GameObject>> roots;
    for (const auto& object : _objects) {
        if (object && object->GetTransform().Parent() == nullptr) {
            roots.emplace_back(object.get());
        }
    }
    for (const auto& root : roots) {
        if (GameObject* object = root.Get()) {
            DestroyNow(*object);
        }
    }
    _objects.clear();
}

template <typename F>
void Scene::Guard(Component& component, const char* callback, F&& call) {
    // Errors derived from std::exception end here as a log line such as "Mover.Start on 'Door':
    // reason", so a callback failing this way does not keep later components from running.
    try {
        call();
    } catch (const std::exception& error) {
        _log->Error(TypeName(component) + "." + callback + " on '" +
                    component.GetGameObject().Name() + "': " + error.what());
    }
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    // The slot is the object's index in _objects, which lets DestroyNow empty its place without a
    // search; CloseGaps must rewrite it whenever it moves objects.
    object._slot = _objects.size();
    _objects.push_back(std::move(owned));
    if (parent) {
        object.GetTransform().SetParent(parent, false);
    }
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent, const Vector3& position,
                               const Quaternion& rotation) {
    BuildScope scope(*this);
    GameObject& object = CreateGameObject(prefab.name, parent);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    if (prefab.build) {
        prefab.build(object);
    }
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    BuildScope scope(*this);
    GameObject& object = CreateGameObject(prefab.name, parent);
    if (prefab.build) {
        prefab.build(object);
    }
    return object;
}

// The flag stops a second request and hides the object from Find at once. The queue holds a Ref,
// which reads as empty if the object has already gone with its parent.
void Scene::Destroy(GameObject& object) {
    if (object._destroyRequested) {
        return;
    }
    object._destroyRequested = true;
    _destroyQueue.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component._destroyed) {
        return;
    }
    _componentDestroyQueue.push_back(&component);
}

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& object : Objects()) {
        if (!object->_destroyRequested && object->Name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

Scene::BuildScope::BuildScope(Scene& scene) : _scene(scene) {
    ++_scene._buildDepth;
}

Scene::BuildScope::~BuildScope() {
    // With nested scopes, going from 2 to 1 does nothing and from 1 to 0 flushes. The depth is
    // then already 0, so Register directly awakens what an Awake adds to an active object.
    if (--_scene._buildDepth == 0) {
        _scene.FlushPendingAwake();
    }
}

void Scene::Register(Component& component) {
    // Serials only grow, so they give the creation order that the start heap sorts by and the
    // cut-off StartPending uses for components made during the frame.
    component._serial = _nextSerial++;
    _all.Add(component);
    component._time = &_time;
    component._clock = _clock;
    if (component._overrides.update) {
        _updates.Add(component);
    }
    if (component._overrides.lateUpdate) {
        _lateUpdates.Add(component);
    }
    if (_buildDepth > 0) {
        _pendingAwake.push_back(&component);
    } else if (component.GetGameObject().ActiveInHierarchy()) {
        Awaken(component);
        Enable(component);
    }
}

void Scene::Awaken(Component& component) {
    if (component._life.awoken || component._destroyed) {
        return;
    }
    // Set before the call, so an Awake that throws or leads back here is not run twice.
    component._life.awoken = true;
    Guard(component, "Awake", [&] { component.Awake(); });
}

void Scene::CallOnEnable(Component& component) {
    Guard(component, "OnEnable", [&] { component.OnEnable(); });
}

void Scene::CallOnDisable(Component& component) {
    Guard(component, "OnDisable", [&] { component.OnDisable(); });
}

void Scene::FlushPendingAwake() {
    // Swapped out because an Awake may open a build scope, which fills and flushes _pendingAwake
    // during this loop. An earlier component's OnEnable runs before a later one's Awake.
    std::vector<Component*> pending;
    pending.swap(_pendingAwake);
    for (Component* component : pending) {
        if (!component->_destroyed && component->GetGameObject().ActiveInHierarchy()) {
            Awaken(*component);
            Enable(*component);
        }
    }
}

void Scene::Step(float frameTime) {
    AdvanceTime(frameTime);
    RunFrame();
}

void Scene::AdvanceTime(float frameTime) {
    ++_time.frameCount;
    _time.deltaTime = frameTime;
    _time.elapsed += static_cast<double>(frameTime);
}

void Scene::RunFrame() {
    _inFrame = true;
    if (!_startQueue.empty()) {
        StartPending();
    }
    _updates.Step([this](Component& c) { Guard(c, "Update", [&c] { c.Update(); }); });
    ResumeRoutines();
    _lateUpdates.Step([this](Component& c) { Guard(c, "LateUpdate", [&c] { c.LateUpdate(); }); });
    if (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
        ProcessDestroys();
    }
    _inFrame = false;
}

void Scene::QueueStartNow(Component& component) {
    component._life.startQueued = true;
    _startQueue.push_back(&component);
    std::push_heap(_startQueue.begin(), _startQueue.end(), CreatedLater);
}

void Scene::StartPending() {
    if (_startQueue.empty()) {
        return;
    }
    // Starts go in creation order. Only what existed when the frame began
    // starts now: components created by a Start wait for the next frame, and
    // so does one that becomes ready during the starts after those created
    // later than it have started (as if the starts were one pass over every
    // component in creation order).
    const std::uint64_t firstOfThisFrame = _nextSerial;
    // Example: with _nextSerial at 10, a Start on serial 5 that enables serial 4 leaves 4 for the
    // next frame, and a component it creates gets serial 10 and waits too. Enabling serial 7 lets
    // it start in this pass.
    std::uint64_t reached = 0;
    while (!_startQueue.empty()) {
        std::pop_heap(_startQueue.begin(), _startQueue.end(), CreatedLater);
        Component* c = _startQueue.back();
        _startQueue.pop_back();
        if (c->_life.started || c->_destroyed) {
            c->_life.startQueued = false;
            continue;
        }
        if (c->_serial >= firstOfThisFrame || c->_serial <= reached) {
            _startLater.push_back(c);
            continue;
        }
        if (!c->_life.awoken || !c->IsActiveAndEnabled()) {
            c->_life.startQueued = false;  // back in the queue once it is enabled or activated
            continue;
        }
        reached = c->_serial;
        // Marked and made to step before the call, so the Update pass of this same frame can reach
        // it, and a Start that throws is not repeated.
        c->_life.started = true;
        c->_life.startQueued = false;
        RefreshStepping(*c);
        Guard(*c, "Start", [&] { c->Start(); });
    }
    for (Component* c : _startLater) {
        _startQueue.push_back(c);
        std::push_heap(_startQueue.begin(), _startQueue.end(), CreatedLater);
    }
    _startLater.clear();
}

void Scene::Resume(RoutineEntry& entry) {
    Routine::Handle handle = entry.routine.GetHandle();
    handle.resume();
}

void Scene::StartRoutine(Component& owner, Routine&& routine) {
    if (!routine.Valid() || routine.Done()) {
        return;
    }
    if (owner._destroyed || !owner.GetGameObject().ActiveInHierarchy()) {
        _log->Warning("Routine not started: '" + owner.GetGameObject().Name() + "' is inactive");
        return;
    }
    Routine::Handle handle = routine.GetHandle();
    handle.promise().scene = this;
    owner._life.mayHaveRoutines = true;
    // Stored before it runs. The body may start other routines, which can make _routines grow and
    // move its entries, so the handle is used after the resume, not an entry.
    _routines.push_back({&owner, std::move(routine)});
    handle.resume();  // runs at once up to its first wait
    if (handle.promise().error) {
        try {
            std::rethrow_exception(handle.promise().error);
        } catch (const std::exception& error) {
            _log->Error(TypeName(owner) + " routine: " + error.what());
        }
    }
    if (handle.done()) {
        // Found by handle, since nested starts may have shifted the positions. A null owner marks
        // the entry dead; while ResumeRoutines walks by index, the erase is left to it.
        for (auto& entry : _routines) {
            if (entry.routine.GetHandle() == handle) {
                entry.owner = nullptr;
            }
        }
        if (!_resumingRoutines) {
            std::erase_if(_routines, [](const RoutineEntry& e) { return e.owner == nullptr; });
        }
    }
}

void Scene::StopRoutinesOf(Component& owner) {
    owner._life.mayHaveRoutines = false;
    bool any = false;
    for (auto& entry : _routines) {
        if (entry.owner == &owner) {
            entry.owner = nullptr;
            any = true;
        }
    }
    // Erasing an entry destroys its suspended coroutine along with its locals. During a resume
    // pass the entry is only marked, so the indices in use stay valid.
    if (any && !_resumingRoutines) {
        std::erase_if(_routines, [](const RoutineEntry& e) { return e.owner == nullptr; });
    }
}

void Scene::ResumeRoutines() {
    if (_routines.empty()) {
        return;
    }
    _resumingRoutines = true;
    // Fixed up front: a routine started by another during this pass has already run to its first
    // wait and is not looked at again until the next frame.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = _routines[i];
        if (entry.owner == nullptr) {
            continue;
        }
        Routine::Handle handle = entry.routine.GetHandle();
        auto& promise = handle.promise();
        const bool ready =
            promise.wait == Routine::Wait::None ||
            (promise.wait == Routine::Wait::Frame && _time.frameCount >= promise.wakeFrame) ||
            (promise.wait == Routine::Wait::Time && _time.elapsed >= promise.wakeTime);
        if (!ready) {
            continue;
        }
        // Copied because the resumed body may stop its owner's routines, which clears the entry's
        // owner while the error log still needs it.
        Component* owner = entry.owner;
        handle.resume();  // may start routines: `entry` is not used after this
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& error) {
                _log->Error(TypeName(*owner) + " routine: " + error.what());
            }
        }
        if (handle.done()) {
            _routines[i].owner = nullptr;
        }
    }
    _resumingRoutines = false;
    std::erase_if(_routines, [](const RoutineEntry& e) { return e.owner == nullptr; });
}

void Scene::ProcessDestroys() {
    if (_componentDestroyQueue.empty() && _destroyQueue.empty()) {
        return;
    }
    // Destroys requested by OnDestroy callbacks run in the same pass.
    while (!_componentDestroyQueue.empty() || !_destroyQueue.empty()) {
        // Swapped out because OnDestroy may queue more during the loop. Components go before
        // objects; if the object is queued as well, DestroyNow skips those already marked
        // _destroyed, so their OnDestroy is not repeated.
        std::vector<Component*> components;
        components.swap(_componentDestroyQueue);
        for (Component* c : components) {
            if (c->_destroyed) {
                continue;
            }
            Disable(*c);
            StopRoutines(*c);
            if (c->_life.awoken) {
                Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            c->_destroyed = true;
            c->Invalidate();
            Unlist(*c);
            _componentLosers.emplace_back(&c->GetGameObject());
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(_destroyQueue);
        for (const auto& ref : objects) {
            if (GameObject* object = ref.Get()) {
                DestroyNow(*object);
            }
        }
    }
    for (const auto& ref : _componentLosers) {
        if (GameObject* object = ref.Get()) {
            std::erase_if(object->_components,
                          [](const std::unique_ptr<Component>& c) { return c->_destroyed; });
        }
    }
    _componentLosers.clear();
    CloseGaps();
}

void Scene::Unlist(Component& c) {
    if (c._listing != nullptr) {
        std::erase(*c._listing, &c);
        c._listing = nullptr;
    }
    _all.Remove(c);
    _updates.Remove(c);
    _lateUpdates.Remove(c);
    if (c._life.startQueued) {
        c._life.startQueued = false;
        // Taking an element out of the middle breaks the heap order, so the heap is rebuilt.
        std::erase(_startQueue, &c);
        std::make_heap(_startQueue.begin(), _startQueue.end(), CreatedLater);
    }
    if (!_pendingAwake.empty()) {
        std::erase(_pendingAwake, &c);
    }
}

void Scene::CloseGaps() {
    // Amortised: a compaction copies the lists once for at least as many
    // destroys as there are live entries left.
    constexpr std::size_t MinGaps = 64;
    const std::size_t components = _all.Size() + _updates.Size() + _lateUpdates.Size();
    const std::size_t gaps = _all.Gaps() + _updates.Gaps() + _lateUpdates.Gaps();
    if (gaps >= MinGaps && gaps * 2 >= components) {
        _all.Compact([](std::size_t, std::size_t) {});
        _updates.Compact();
        _lateUpdates.Compact();
    }
    // Example: 64 gaps in 128 places are closed up, 64 in 129 are not. The slot is written before
    // the move, which leaves the old place null.
    if (_objectGaps >= MinGaps && _objectGaps * 2 >= _objects.size()) {
        std::size_t kept = 0;
        for (auto& object : _objects) {
            if (object) {
                object->_slot = kept;
                _objects[kept++] = std::move(object);
            }
        }
        _objects.resize(kept);
        _objectGaps = 0;
    }
}

void Scene::DestroyNow(GameObject& root) {
    // Parents come before children: A with children B and C, and D under B, gives A, B, C, D. The
    // loop goes by index because the vector grows as it is read.
    std::vector<GameObject*> subtree{&root};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (Transform* child : subtree[i]->GetTransform().Children()) {
            subtree.push_back(&child->GetGameObject());
        }
    }
    // The whole subtree is disabled before its first OnDestroy call here, so OnDisable callbacks
    // can still reach its objects through a Ref.
    for (GameObject* object : subtree) {
        object->_destroyRequested = true;
        for (auto& owned : object->_components) {
            Component& c = *owned;
            if (c._destroyed) {
                continue;
            }
            Disable(c);
            StopRoutines(c);
        }
    }
    for (GameObject* object : subtree) {
        // Index loop: an OnDestroy may add components.
        for (std::size_t i = 0; i < object->_components.size(); ++i) {
            Component& c = *object->_components[i];
            if (c._destroyed) {
                continue;
            }
            if (c._life.awoken) {
                Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
            }
            c._destroyed = true;
            c.Invalidate();
        }
        // Refs to the object stay readable during its own OnDestroy calls. Parents are invalidated
        // first, so a child's OnDestroy already finds a Ref to its parent object empty.
        object->Invalidate();
        object->GetTransform().Invalidate();
    }
    if (Transform* parent = root.GetTransform().Parent()) {
        parent->DetachChild(&root.GetTransform());
        root.GetTransform()._parent = nullptr;
    }
    // Every component of the subtree leaves the lists (also those an
    // OnDestroy added), then the objects go, oldest first.
    for (GameObject* object : subtree) {
        for (auto& owned : object->_components) {
            owned->_destroyed = true;
            owned->Invalidate();
            Unlist(*owned);
        }
    }
    std::sort(subtree.begin(), subtree.end(),
              [](const GameObject* a, const GameObject* b) { return a->_slot < b->_slot; });
    for (GameObject* object : subtree) {
        _objects[object->_slot].reset();
        ++_objectGaps;
    }
}

void Scene::SendApplicationFocus(bool hasFocus) {
    const std::size_t count = _all.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _all.At(i);
        if (c != nullptr && c->_life.awoken && c->IsActiveAndEnabled()) {
            Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
        }
    }
}

void Scene::SendApplicationQuit() {
    const std::size_t count = _all.Size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = _all.At(i);
        // Unlike the focus message, this also reaches disabled components and those on inactive
        // objects, provided they have been awoken.
        if (c != nullptr && c->_life.awoken && !c->_destroyed) {
            Guard(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
        }
    }
}

}  // namespace rue::engine
