#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Math/MathUtil.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/SteppingList.h"
#include "engine/Scene/Time.h"

namespace rue::engine {

class Clock;

// The scene: owns its game objects, steps them frame by frame and holds the
// services its components share (wall clock, random numbers, and any
// scene-wide system registered with AddService).
//
// A frame (Step, or AdvanceTime then RunFrame with input delivered between):
//   1. engine time and frame time advance; input is delivered by the caller;
//   2. Start for every component created before this frame that has not started;
//   3. Update for every active component, in creation order;
//   4. routines resume (one-frame waits, and timed waits that ran out);
//   5. LateUpdate for every active component;
//   6. destroys requested during the frame take effect.
// Objects created during a frame start in the next one.
class Scene {
public:
    // `log` receives errors that escape callbacks and whatever components
    // log; without one the scene logs to stderr.
    Scene(const Clock& clock, std::uint64_t seed, Log* log = nullptr);
    ~Scene();

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Creates an empty active object under `parent` (or at the root).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

    // Copies `prefab` under `parent` at a world position and rotation.
    GameObject& Instantiate(const Prefab& prefab, Transform* parent, const Vector3& position,
                            const Quaternion& rotation);
    // Copies `prefab` under `parent` at local position zero with no local rotation.
    GameObject& Instantiate(const Prefab& prefab, Transform* parent);

    // Requests destruction at the end of the frame; children go with it.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // The first root-to-leaf, creation-order object with this name, or nullptr.
    GameObject* Find(std::string_view name) const;

    // The scene's objects in creation order. The scene leaves an empty place
    // where an object was destroyed and closes the gaps now and then, so a
    // destroy costs no search; this view steps over the empty places. Like a
    // vector's iterators, it must not be held across the creation of objects.
    class ObjectList {
    public:
        using Owned = std::unique_ptr<GameObject>;
        class Iterator {
        public:
            Iterator(const Owned* at, const Owned* end) : _at(at), _end(end) { Skip(); }
            const Owned& operator*() const { return *_at; }
            const Owned* operator->() const { return _at; }
            Iterator& operator++() {
                ++_at;
                Skip();
                return *this;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

        private:
            void Skip() {
                while (_at != _end && !*_at) {
                    ++_at;
                }
            }
            const Owned* _at;
            const Owned* _end;
        };
        ObjectList(const std::vector<Owned>& places, std::size_t count)
            : _places(&places), _count(count) {}
        Iterator begin() const { return {Start(), Stop()}; }
        Iterator end() const { return {Stop(), Stop()}; }
        std::size_t size() const { return _count; }
        bool empty() const { return _count == 0; }

    private:
        const Owned* Start() const { return _places->data(); }
        const Owned* Stop() const { return _places->data() + _places->size(); }
        const std::vector<Owned>* _places;
        std::size_t _count;
    };
    ObjectList Objects() const { return {_objects, _objects.size() - _objectGaps}; }

    // The components of kind T listed in the scene (see Listed), as T.
    template <typename T>
    class ListedView {
    public:
        class Iterator {
        public:
            explicit Iterator(std::vector<Component*>::const_iterator at) : _at(at) {}
            T* operator*() const { return static_cast<T*>(*_at); }
            Iterator& operator++() {
                ++_at;
                return *this;
            }
            bool operator==(const Iterator& other) const { return _at == other._at; }

        private:
            std::vector<Component*>::const_iterator _at;
        };
        explicit ListedView(const std::vector<Component*>& listed) : _listed(&listed) {}
        Iterator begin() const { return Iterator(_listed->begin()); }
        Iterator end() const { return Iterator(_listed->end()); }
        std::size_t size() const { return _listed->size(); }
        bool empty() const { return _listed->empty(); }
        T* front() const { return static_cast<T*>(_listed->front()); }

    private:
        const std::vector<Component*>* _listed;
    };

    // Every component of a kind that asks to be listed, in creation order,
    // until its destruction takes effect. A kind asks by naming itself
    // `using SceneListing = Kind;` (types derived from it are listed with
    // it); finding one then needs no search through the scene's objects.
    // Like a vector's iterators, the view must not be held across the
    // creation or destruction of a listed component.
    template <typename T>
    ListedView<T> Listed() const {
        static_assert(std::is_same_v<typename T::SceneListing, T>);
        auto it = _listings.find(std::type_index(typeid(T)));
        return ListedView<T>(it == _listings.end() ? _emptyListing : it->second);
    }

    // While a build scope is open, new components wait for Awake until it
    // closes, so objects assembled together can refer to one another.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& _scene;
    };

    // One whole frame of `frameTime` seconds, with no input.
    void Step(float frameTime);
    void AdvanceTime(float frameTime);
    void RunFrame();

    void SendApplicationFocus(bool hasFocus);
    void SendApplicationQuit();

    const engine::Time& GetTime() const { return _time; }
    const Clock& GetClock() const { return *_clock; }
    Random& GetRandom() { return _random; }
    Log& GetLog() const { return *_log; }

    // Scene-wide systems (lightmap settings, navigation, UI, audio...).
    template <typename T, typename... Args>
    T& AddService(Args&&... args) {
        auto owned = std::make_shared<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        _services[std::type_index(typeid(T))] = std::move(owned);
        return ref;
    }
    // Makes an object that lives outside the scene (the preference store,
    // the audio mixer, the scene manager) reachable as a service. The scene
    // does not own it; it must outlive the scene.
    template <typename T>
    T& AttachService(T& external) {
        _services[std::type_index(typeid(T))] = std::shared_ptr<void>(&external, [](void*) {});
        return external;
    }
    template <typename T>
    T* FindService() const {
        auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <typename T>
    T& Service() {
        if (T* found = FindService<T>()) {
            return *found;
        }
        return AddService<T>();
    }

    // Number of routines currently alive (for tests and diagnostics).
    std::size_t RoutineCount() const { return _routines.size(); }

private:
    friend class GameObject;
    friend class Component;
    friend struct Routine::promise_type;

    struct RoutineEntry {
        Component* owner;
        Routine routine;
    };

    void Register(Component& component);
    void List(Component& component, std::type_index listing) {
        component._listing = &_listings[listing];
        component._listing->push_back(&component);
    }
    // Puts a component that has not started in the queue StartPending reads.
    void QueueStart(Component& component) {
        if (!component._life.startQueued && !component._life.started && !component._destroyed) {
            QueueStartNow(component);
        }
    }
    void QueueStartNow(Component& component);
    // Brings a component's bits in the stepping lists up to date.
    void RefreshStepping(const Component& c) {
        const bool on = c._life.started && !c._resting && Stepping(c);
        _updates.Refresh(c, on);
        _lateUpdates.Refresh(c, on);
    }
    // Takes a destroyed component out of every list that steps it.
    void Unlist(Component& component);
    // Closes the gaps destroyed objects and components left, once they are
    // many enough to cost more than the copy (between frames only).
    void CloseGaps();
    // Orders the queue of starts as a heap with the earliest created on top.
    static bool CreatedLater(const Component* a, const Component* b) {
        return a->_serial > b->_serial;
    }
    // Whether an update reaches it: enabled, not destroyed, its object active.
    static bool Stepping(const Component& c) {
        return c._enabled && !c._destroyed && c._gameObject->_activeInHierarchy;
    }
    void Awaken(Component& component);
    // Inline up to the callback: a pool switching trees of objects mostly
    // meets components with nothing to call.
    void Enable(Component& component) {
        if (!component._life.awoken) {
            return;
        }
        QueueStart(component);
        if (component._life.enableDelivered || !component.IsActiveAndEnabled()) {
            return;
        }
        component._life.enableDelivered = true;
        if (component._overrides.onEnable) {
            CallOnEnable(component);
        }
    }
    void Disable(Component& component) {
        if (!component._life.enableDelivered) {
            return;
        }
        component._life.enableDelivered = false;
        if (component._overrides.onDisable) {
            CallOnDisable(component);
        }
    }
    void CallOnEnable(Component& component);
    void CallOnDisable(Component& component);
    void FlushPendingAwake();
    void StartPending();
    void ResumeRoutines();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void StartRoutine(Component& owner, Routine&& routine);
    void StopRoutines(Component& owner) {
        if (owner._life.mayHaveRoutines) {
            StopRoutinesOf(owner);
        }
    }
    void StopRoutinesOf(Component& owner);
    static void Resume(RoutineEntry& entry);

    // Runs one callback; an error ends that entry point and is logged.
    template <typename F>
    void Guard(Component& component, const char* callback, F&& call);

    const Clock* _clock;
    StderrLog _defaultLog;
    Log* _log;
    Random _random;
    engine::Time _time;
    int _buildDepth = 0;
    bool _inFrame = false;
    std::vector<GameObject*> _activityStack;  // scratch of GameObject::SetActiveInHierarchy

    // In creation order, with empty places where something was destroyed,
    // counted so CloseGaps knows when to compact.
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::size_t _objectGaps = 0;
    PlacedList _all{&Component::_allSlot};
    SteppingList _updates{&Component::_updateSlot};
    SteppingList _lateUpdates{&Component::_lateUpdateSlot};
    std::uint64_t _nextSerial = 1;
    std::vector<Component*> _pendingAwake;
    // Components that may start: a heap, earliest created on top. A component
    // enters it when it is enabled or its object becomes active, and leaves it
    // when it starts or is found unable to; the inactive ones cost nothing.
    std::vector<Component*> _startQueue;
    std::vector<Component*> _startLater;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Ref<GameObject>> _componentLosers;  // objects that lost components this frame
    std::vector<Component*> _componentDestroyQueue;
    std::vector<RoutineEntry> _routines;
    bool _resumingRoutines = false;
    // Hashes a type by where its name lies, which one program holds once
    // per type: the standard hash reads the whole mangled name, and the
    // services and listings are looked up every frame.
    struct TypeHash {
        std::size_t operator()(std::type_index type) const noexcept {
            return std::hash<const void*>{}(type.name());
        }
    };
    std::unordered_map<std::type_index, std::shared_ptr<void>, TypeHash> _services;
    // Node-based: a component keeps a pointer to its list.
    std::unordered_map<std::type_index, std::vector<Component*>, TypeHash> _listings;
    const std::vector<Component*> _emptyListing;
};

}  // namespace rue::engine
