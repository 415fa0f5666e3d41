#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Scene/Object.h"
#include "engine/Scene/Time.h"

namespace rue::engine {

class Clock;
class GameObject;
class Random;
class Routine;
class Scene;
class Transform;

// A behaviour attached to a game object. The scene calls the callbacks a
// component overrides, in this order over its life:
//   Awake      once, when the component is created (or when its object first
//              becomes active, if it was created inactive);
//   OnEnable   whenever it becomes active and enabled (also right after Awake);
//   Start      once, just before its first frame (the frame after creation);
//   Update     every frame while active and enabled;
//   LateUpdate every frame after all updates and routines;
//   OnDisable  whenever it stops being active and enabled;
//   OnDestroy  once, when its destruction takes effect (at the end of a frame).
// Only components that override Update or LateUpdate are stepped. A focus
// change reaches every awake component that is active and enabled; quitting
// reaches every awake component not destroyed, enabled or not. No game code
// calls these callbacks; the scene does.
class Component : public Object {
public:
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnDestroy() {}

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return _enabled && !_destroyed && *_objectActive; }

    // A resting component is not stepped: its Update and LateUpdate are
    // skipped until it stops resting, while being enabled and active go on
    // as before underneath. For a component with nothing to do for a while
    // (until a view looks, or a time it knows), so its frames cost nothing;
    // whatever wakes it clears the rest, and it sees its frames again from
    // the next step of the loop that reaches it.
    bool Resting() const { return _resting; }
    void SetResting(bool resting);

    // Conveniences that read the scene's services (valid once the component
    // is on its object, i.e. from Awake on).
    float Time() const { return _time->TimeSinceStart(); }  // engine time, seconds since start
    float DeltaTime() const { return _time->deltaTime; }  // duration of the current frame, seconds
    const Clock& WallClock() const { return *_clock; }
    Random& Rand() const;

    // Runs `routine` now up to its first wait; the scene resumes it once per
    // frame after the updates. It stops when this component is destroyed or
    // its object is deactivated.
    void StartRoutine(Routine&& routine);
    void StopAllRoutines();

private:
    friend class Scene;
    friend class GameObject;
    friend class PlacedList;

    static constexpr std::size_t NoSlot = static_cast<std::size_t>(-1);

    GameObject* _gameObject = nullptr;
    // Read on every frame by many components, so kept here rather than
    // reached through the object and the scene: the object's transform, the
    // scene, the object's ActiveInHierarchy flag, the scene's time and its
    // wall clock.
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    const bool* _objectActive = nullptr;
    const engine::Time* _time = nullptr;
    const Clock* _clock = nullptr;
    bool _enabled = true;
    bool _destroyed = false;  // destruction requested or done
    bool _resting = false;    // see SetResting
    // Where it is in its life, as the scene has taken it through.
    struct Life {
        bool awoken = false;
        bool started = false;
        bool enableDelivered = false;  // OnEnable sent and not yet matched by OnDisable
        bool startQueued = false;      // waiting in the scene's queue of starts
        bool mayHaveRoutines = false;  // a routine was started since its routines were last stopped
    };
    Life _life;
    // Which callbacks its type overrides (known when it is added): the scene
    // steps only those with Update or LateUpdate, and makes no OnEnable or
    // OnDisable call to those without.
    struct Overrides {
        bool update = false;
        bool lateUpdate = false;
        bool onEnable = false;
        bool onDisable = false;
    };
    Overrides _overrides;
    std::uint64_t _serial = 0;  // creation order within the scene
    // Places in the scene's lists (all components, updated, late-updated),
    // so a destroyed component leaves them without a search.
    std::size_t _allSlot = NoSlot;
    std::size_t _updateSlot = NoSlot;
    std::size_t _lateUpdateSlot = NoSlot;
    // The scene's list of its kind it is in (see Scene::Listed), if any.
    std::vector<Component*>* _listing = nullptr;
};

}  // namespace rue::engine
