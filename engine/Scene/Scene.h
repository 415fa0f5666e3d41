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
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }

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
    void Awaken(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void FlushPendingAwake();
    void StartPending();
    void ResumeRoutines();
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void StartRoutine(Component& owner, Routine&& routine);
    void StopRoutines(const Component& owner);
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

    std::vector<std::unique_ptr<GameObject>> _objects;  // creation order
    std::vector<Component*> _all;                       // creation order
    std::vector<Component*> _pendingAwake;
    std::vector<Component*> _pendingStart;
    std::vector<Component*> _updates;
    std::vector<Component*> _lateUpdates;
    std::vector<Ref<GameObject>> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<RoutineEntry> _routines;
    bool _resumingRoutines = false;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
};

}  // namespace rue::engine
