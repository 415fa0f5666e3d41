#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Animation/AnimatorController.h"
#include "engine/Animation/StateMachineBehaviour.h"
#include "engine/Render/DetailLevels.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {

class Animator;

// Plays what an animator's states stand for onto its object (moves the body
// parts), told right after each frame's evaluation: one stepped component
// per character instead of two.
class AnimatorPose {
public:
    virtual ~AnimatorPose() = default;
    virtual void OnAnimatorEvaluated(const Animator& animator) = 0;
    // Whether a view drew the character in the last frame, for an animator
    // that is culled while unseen (see Animator::CullingMode). Asked only
    // while some view draws at all.
    virtual bool IsSeen() const { return true; }
};

// Plays an AnimatorController on its object: holds the parameter values and
// walks each layer's state machine once per frame, after the updates (in
// LateUpdate), so what components set in their Update shows in the same
// frame. The renderer reads the current state of each layer to pick the
// pose to draw. Parameters are addressed by StringToHash keys; an unknown
// key or a key of another kind is reported once in the log and ignored.
//
// A layer whose transitions cannot fire (no condition holds with the
// parameters as they are, or only after an exit time not reached yet) only
// counts its time: its transitions are looked at again once a parameter
// changes, a state is entered or the exit time comes. A crowd of animators
// waiting in the same state costs next to nothing, and the states they go
// through are the same as if every transition were tried every frame.
//
// What an animator does with its frames is one of four activities (see
// Activity), changed in one place. An animator set to cull completely (see
// CullingMode) is not evaluated while no view draws its character: it
// pauses where it is. Parameters set meanwhile are kept and looked at in
// the first frame it is seen again, before its pose is told, so the first
// pose shown is the one they ask for; the states it goes on from are the
// ones it paused in (the time it was not seen is not played back). Culling
// is for what only poses a character; anything whose states are read by
// the game's logic or drawn as an interface keeps the default,
// AlwaysAnimate.
class Animator : public Component, private ViewWatch::Sleeper {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    const AnimatorController* Controller() const { return _controller.get(); }
    // Sets the controller and starts it afresh: parameters take their
    // defaults and every layer enters its default state at once.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Starts the controller afresh, as setting it again would: parameters
    // at their defaults, every layer in its default state.
    void Rebind();

    void SetBool(int id, bool value);
    bool GetBool(int id) const;
    void SetInteger(int id, int value);
    int GetInteger(int id) const;
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;
    bool HasParameter(int id) const;

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }

    // What it does with its frames:
    //   Running        evaluated every frame;
    //   Asleep         no layer can fire until a parameter changes (and no
    //                  behaviour needs its frames): a frame only adds to the
    //                  time it owes its layers, paid when a parameter changes
    //                  or a layer's time is read;
    //   Resting        asleep while no view draws: not stepped at all, owing
    //                  the engine time since it rested, worked out when a
    //                  parameter changes, its controller is set again or a
    //                  view looks (which wakes it);
    //   RestingCulled  culled while no view draws anything: not stepped,
    //                  paused, owing nothing, until a view looks.
    enum class Activity { Running, Asleep, Resting, RestingCulled };
    Activity GetActivity() const { return _activity; }

    enum class CullingMode {
        AlwaysAnimate,   // evaluated every frame, seen or not
        CullCompletely,  // paused while no view draws its character
    };
    CullingMode GetCullingMode() const { return _culling; }
    void SetCullingMode(CullingMode mode);

    // Playback speed of every layer (1 = as authored, 0 = frozen).
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Name of the state a layer plays; empty without a controller.
    std::string_view CurrentStateName(int layer = 0) const {
        return layer >= 0 && layer < LayerCount() ? _layers[static_cast<std::size_t>(layer)].name
                                                  : std::string_view{};
    }
    bool IsInState(std::string_view name, int layer = 0) const;

    // Walks the state machines by `deltaTime` seconds: what LateUpdate does
    // with the frame time (public for tools that step an animator alone).
    void Evaluate(float deltaTime);

    // The pose told after each frame's evaluation; `owner` is the component
    // that is it, so a destroyed or disabled one is not told.
    void SetPose(Component& owner, AnimatorPose& pose);

    void Awake() override;
    void LateUpdate() override;

private:
    void OnViewLooks() override;
    // The one change of activity: settles what it owes and whether it is
    // stepped or waits for a view.
    void Become(Activity next);
    // A parameter or the controller changed: a rest that owes time ends,
    // and sleep ends (a culled rest stays; it wakes running).
    void Stir();
    // Back from a rest: the awake activity it left (a culled rest may have
    // begun awake or asleep).
    void WakeFromRest();
    // Whether a frame only adds to the time owed (asleep, in a rest or not).
    bool Sleeping() const;
    // The awake activity its layers call for.
    Activity AwakeActivity() const;
    // Whether a culling animator's character was drawn in the last frame.
    bool IsSeen() const;
    // What it owes, the time it rested through included.
    float OwedTime() const;
    using Compiled = AnimatorController;
    struct LayerState {
        int state = -1;
        float time = 0.0f;  // seconds in the current state
        // Normalised time before which no transition of the state can fire
        // with the parameters as they are (infinity: none can), valid while
        // `wakeKnown`.
        float wakeAt = 0.0f;
        bool wakeKnown = false;
        // The current state's playback rate, clip length and names, kept
        // here so a layer's frame and its state's description read nothing
        // but this.
        float rate = 1.0f;
        float length = 0.0f;
        int nameHash = 0;
        int fullPathHash = 0;
        bool loop = false;
        // Whether the state or a machine around it has behaviours to tell.
        bool heard = false;
        std::string_view name;  // empty when in no state
    };
    struct Behaviours {
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> states;
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> machines;
        std::vector<char> heard;  // per state, see LayerState::heard
    };

    int ParameterIndex(int id, AnimatorController::ParameterType type) const;
    void Warn(int id, const char* what) const;
    // Whether `t` may fire now: exit time (if any) reached and every
    // condition true.
    bool Holds(const Compiled::CompiledTransition& t, float normalizedTime) const;
    void Consume(const Compiled::CompiledTransition& t);
    void StartLayer(int layer);
    bool TryTransition(int layer, float normalizedTime);
    // When a transition of the layer's state may first fire (see wakeAt).
    float WakeAt(int layer) const;
    void ParametersChanged();
    // Adds the owed time to every layer (the animator stays as it was).
    void PayOwedTime();
    // Whether no layer can fire until a parameter changes.
    bool CanSleep() const;
    // A layer's time in its state, owed time included.
    float LayerTime(const LayerState& layer) const;
    void Fire(int layer, const Compiled::CompiledTransition& t);
    void EnterMachine(int layer, int machine, bool notify);
    void EnterState(int layer, int state);
    void ExitState(int layer);
    void GoTo(int layer, int fromMachine, AnimatorController::Target target, int index);
    // Machines from `machine` up to (not including) `ancestor`.
    void ExitMachinesUpTo(int layer, int machine, int ancestor);
    void EnterMachinesDownTo(int layer, int above, int machine);
    bool IsAncestor(int layer, int ancestor, int machine) const;
    AnimatorStateInfo Info(int layer) const;
    template <typename F>
    void ForStateBehaviours(int layer, int state, F&& call);

    // First, to share the object's first cache line: a sleeping frame reads
    // nothing else.
    Activity _activity = Activity::Running;
    float _owedTime = 0.0f;  // frame time not yet added to the layers (asleep)
    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _values;  // per parameter
    std::vector<LayerState> _layers;
    std::vector<Behaviours> _behaviours;  // per layer
    float _speed = 1.0f;
    Ref<Component> _poseOwner;
    AnimatorPose* _pose = nullptr;
    bool _hasBehaviours = false;  // any at all
    // Any that hears every frame: per-state updates are skipped otherwise.
    bool _framedBehaviours = false;
    const DetailLevels* _detail = nullptr;
    const struct Time* _time = nullptr;
    // Resting: the engine time its last evaluated frame ended at.
    double _restSince = 0.0;
    // The frame it was last woken from a rest in, whose time it owes from
    // then on.
    std::int64_t _wokeFrame = -1;
    bool _restListed = false;  // waiting in the view watch's list
    CullingMode _culling = CullingMode::AlwaysAnimate;
    mutable std::vector<int> _warned;
    // What Rebind starts from, once known (animators without behaviours).
    std::vector<int> _startValues;
    std::vector<int> _startStates;  // per layer
};

}  // namespace rue::engine
