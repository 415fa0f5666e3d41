/*
 * Runs layered state machines over a shared set of integer parameters and tells attached
 * behaviours when states are entered, updated and left. LateUpdate passes the frame's time to
 * Evaluate, which advances each layer and, once its wake time is reached, lets TryTransition pick
 * a transition; Fire, GoTo, EnterMachine and EnterState carry it out. Parameter setters go through
 * ParametersChanged, which discards the cached wake times. When no layer can change state by time
 * alone the animator sleeps and just adds up owed time, and while nobody watches it rests and
 * takes that time from the clock. Become makes these switches.
 */
#include "engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)) {}

void Animator::Awake() {
    // These pointers come first, since time queries and changes of activity go through them. The
    // constructor merely stores the controller; its layers are built and started here.
    _detail = &DetailLevels::Of(GetScene());
    _time = &GetScene().GetTime();
    SetController(std::move(_controller));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Comes before the resets because leaving rest adds to _owedTime and marks _wokeFrame; time
    // run up under the old controller must not reach the new one.
    Stir();
    _wokeFrame = -1;
    _owedTime = 0.0f;
    _values.clear();
    _layers.clear();
    _behaviours.clear();
    _warned.clear();
    _startValues.clear();
    _startStates.clear();
    if (!_controller) {
        return;
    }
    for (const auto& p : _controller->Parameters()) {
        _values.push_back(p.defaultValue);
    }
    const auto& layers = _controller->Layers();
    _layers.resize(layers.size());
    _behaviours.resize(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l) {
        auto make = [](const std::vector<AnimatorController::BehaviourFactory>* factories) {
            std::vector<std::unique_ptr<StateMachineBehaviour>> made;
            for (const auto& factory : *factories) {
                if (auto behaviour = factory()) {
                    made.push_back(std::move(behaviour));
                }
            }
            return made;
        };
        for (const auto& state : layers[l].states) {
            // Pushed even when empty: a list's position is the state's index, which
            // ForStateBehaviours relies on.
            _behaviours[l].states.push_back(make(state.behaviours));
        }
        for (const auto& machine : layers[l].machines) {
            _behaviours[l].machines.push_back(make(machine.behaviours));
        }
    }
    _hasBehaviours = false;
    _framedBehaviours = false;
    for (const auto& layer : _behaviours) {
        for (const auto* group : {&layer.states, &layer.machines}) {
            for (const auto& list : *group) {
                for (const auto& behaviour : list) {
                    // _hasBehaviours makes Rebind build everything anew; _framedBehaviours keeps
                    // the animator from sleeping, as such behaviours are called on each Evaluate.
                    _hasBehaviours = true;
                    _framedBehaviours = _framedBehaviours || behaviour->HearsFrames();
                }
            }
        }
    }
    for (std::size_t l = 0; l < layers.size(); ++l) {
        // Which states have anything to tell on entering and leaving them.
        const auto& compiled = layers[l];
        Behaviours& behaviours = _behaviours[l];
        behaviours.heard.assign(compiled.states.size(), 0);
        for (std::size_t s = 0; s < compiled.states.size(); ++s) {
            // A state is also heard when a machine around it has behaviours, since those are told
            // of its entry and exit too.
            bool heard = !behaviours.states[s].empty();
            for (int m = compiled.states[s].machine; m >= 0 && !heard;
                 m = compiled.machines[static_cast<std::size_t>(m)].parent) {
                heard = !behaviours.machines[static_cast<std::size_t>(m)].empty();
            }
            behaviours.heard[s] = heard ? 1 : 0;
        }
    }
    // Last, because starting a layer enters a state, which reads the heard flags and calls the
    // behaviours made above.
    for (std::size_t l = 0; l < layers.size(); ++l) {
        StartLayer(static_cast<int>(l));
    }
}

// Puts parameters and layers back to the controller's start. Without behaviours the first call
// works that start out and records it; later calls replay the record until SetController clears
// it.
void Animator::Rebind() {
    if (!_controller || _hasBehaviours) {
        // Behaviours are made afresh with the controller.
        std::shared_ptr<const AnimatorController> controller = _controller;
        SetController(std::move(controller));
        return;
    }
    // The same start as setting the controller again, in the lists it has.
    Stir();
    _wokeFrame = -1;
    _owedTime = 0.0f;
    _warned.clear();
    if (!_startStates.empty()) {
        // Without behaviours the start depends on the defaults alone: the
        // same values and states as the first time.
        std::copy(_startValues.begin(), _startValues.end(), _values.begin());
        for (std::size_t l = 0; l < _layers.size(); ++l) {
            _layers[l] = LayerState{};
            EnterState(static_cast<int>(l), _startStates[l]);
        }
        return;
    }
    const auto& parameters = _controller->Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        _values[i] = parameters[i].defaultValue;
    }
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        StartLayer(static_cast<int>(l));
    }
    // Taken after the layers have started, because an entry transition may have consumed a trigger
    // whose default is 1. The replay enters the recorded states without running entry transitions,
    // so it needs the 0 they left behind.
    _startValues = _values;
    for (const LayerState& layer : _layers) {
        _startStates.push_back(layer.state);
    }
}

// Call after a value has changed. The order matters: Stir turns resting time into _owedTime,
// PayOwedTime moves it into the layers, and the cleared flags make the next Evaluate that runs the
// layers work out new wake times.
void Animator::ParametersChanged() {
    Stir();
    PayOwedTime();
    for (LayerState& layer : _layers) {
        layer.wakeKnown = false;
    }
}

// Must run before _speed or a layer's rate changes, since the debt is charged at the present
// values. Owing 0.5 s at speed 2 and rate 0.5 adds 0.5 s to the layer.
void Animator::PayOwedTime() {
    if (_owedTime != 0.0f) {
        for (LayerState& layer : _layers) {
            layer.time += _owedTime * _speed * layer.rate;
        }
        _owedTime = 0.0f;
    }
}

// Same sum as PayOwedTime but without settling, so const queries see the right time while the
// animator sleeps.
float Animator::LayerTime(const LayerState& layer) const {
    const float owed = OwedTime();
    return owed != 0.0f ? layer.time + owed * _speed * layer.rate : layer.time;
}

float Animator::OwedTime() const {
    return _activity == Activity::Resting
               ? _owedTime + static_cast<float>(_time->elapsed - _restSince)
               : _owedTime;
}

// Changes of _activity go through here, so that leaving Resting settles its time and entering it
// notes the clock. RestingCulled owes nothing for its pause.
void Animator::Become(Activity next) {
    if (next == _activity) {
        return;
    }
    if (_activity == Activity::Resting) {
        // Owes every frame up to this one; when its LateUpdate still comes in
        // this frame, that frame's time is not added twice (see LateUpdate).
        _owedTime += static_cast<float>(_time->elapsed - _restSince);
        _wokeFrame = _time->frameCount;
    }
    _activity = next;
    const bool rests = next == Activity::Resting || next == Activity::RestingCulled;
    if (next == Activity::Resting) {
        _restSince = _time->elapsed;
    }
    // One registration lasts until OnViewLooks clears the flag, so waking and resting again in
    // between does not register twice.
    if (rests && !_restListed) {
        _restListed = true;
        _detail->View().WakeOnView(*this, *this);
    }
    SetResting(rests);
}

Animator::Activity Animator::AwakeActivity() const {
    return _controller && CanSleep() ? Activity::Asleep : Activity::Running;
}

bool Animator::Sleeping() const {
    switch (_activity) {
        case Activity::Running:
            return false;
        case Activity::Asleep:
        case Activity::Resting:
            return true;
        case Activity::RestingCulled:
            return AwakeActivity() == Activity::Asleep;
    }
    return false;
}

void Animator::WakeFromRest() {
    if (_activity == Activity::Resting) {
        Become(Activity::Asleep);
    } else if (_activity == Activity::RestingCulled) {
        // Paused, not owing: it goes on from where it stopped.
        Become(AwakeActivity());
    }
}

// Both tests run in turn, so a resting animator passes through Asleep to Running in one call.
// RestingCulled is left as it is; a changed parameter does not end that pause.
void Animator::Stir() {
    if (_activity == Activity::Resting) {
        Become(Activity::Asleep);
    }
    if (_activity == Activity::Asleep) {
        Become(Activity::Running);
    }
}

void Animator::SetCullingMode(CullingMode mode) {
    _culling = mode;
    if (mode == CullingMode::AlwaysAnimate && _activity == Activity::RestingCulled) {
        WakeFromRest();
    }
}

// Unwatched means unseen. The pose is asked only while its owner resolves and is enabled; with no
// such pose to ask, the animator counts as seen and keeps animating.
bool Animator::IsSeen() const {
    if (!_detail->Watched()) {
        return false;
    }
    if (_pose != nullptr) {
        if (const Component* owner = _poseOwner.Get(); owner != nullptr && owner->Enabled()) {
            return _pose->IsSeen();
        }
    }
    return true;
}

void Animator::OnViewLooks() {
    _restListed = false;
    WakeFromRest();
}

void Animator::SetSpeed(float speed) {
    if (_activity == Activity::Resting) {
        Become(Activity::Asleep);  // the time it owes at the old speed
    }
    // Time owed while asleep also belongs to the old speed. Wake times need no reset, being
    // normalized times that do not depend on speed.
    PayOwedTime();
    _speed = speed;
}

// Each layer that has a state must have a known wake time at infinity, meaning that no transition
// can fire until a parameter changes. A layer waiting for an exit time of 0.9 keeps the animator
// running.
bool Animator::CanSleep() const {
    if (_framedBehaviours) {
        return false;
    }
    for (const LayerState& layer : _layers) {
        if (layer.state >= 0 && (!layer.wakeKnown || !std::isinf(layer.wakeAt))) {
            return false;
        }
    }
    return true;
}

// Maps a parameter's hash to its index in _values, or gives -1 after a warning when the id is
// unknown or of another type. Setters then do nothing and getters return false or 0.
int Animator::ParameterIndex(int id, AnimatorController::ParameterType type) const {
    if (!_controller) {
        return -1;
    }
    const auto& hashes = _controller->ParameterHashes();
    const std::size_t count = hashes.size();
    const int* hash = hashes.data();
    for (std::size_t i = 0; i < count; ++i) {
        if (hash[i] == id) {
            if (_controller->ParameterTypes()[i] != type) {
                Warn(id, "is of another kind");
                return -1;
            }
            return static_cast<int>(i);
        }
    }
    Warn(id, "does not exist");
    return -1;
}

void Animator::Warn(int id, const char* what) const {
    // One warning per id, however often it is used, until SetController or Rebind clears the list.
    if (std::find(_warned.begin(), _warned.end(), id) != _warned.end()) {
        return;
    }
    _warned.push_back(id);
    GetScene().GetLog().Warning("Animator on '" + GetGameObject().Name() + "': parameter " +
                                std::to_string(id) + " " + what);
}

void Animator::SetBool(int id, bool value) {
    const int i = ParameterIndex(id, AnimatorController::ParameterType::Bool);
    // Equal values are dropped here, so setting the same bool each frame neither wakes the
    // animator nor discards the wake times.
    if (i >= 0 && _values[static_cast<std::size_t>(i)] != (value ? 1 : 0)) {
        _values[static_cast<std::size_t>(i)] = value ? 1 : 0;
        ParametersChanged();
    }
}

bool Animator::GetBool(int id) const {
    const int i = ParameterIndex(id, AnimatorController::ParameterType::Bool);
    return i >= 0 && _values[static_cast<std::size_t>(i)] != 0;
}

void Animator::SetInteger(int id, int value) {
    const int i = ParameterIndex(id, AnimatorController::ParameterType::Int);
    if (i >= 0 && _values[static_cast<std::size_t>(i)] != value) {
        _values[static_cast<std::size_t>(i)] = value;
        ParametersChanged();
    }
}

int Animator::GetInteger(int id) const {
    const int i = ParameterIndex(id, AnimatorController::ParameterType::Int);
    return i >= 0 ? _values[static_cast<std::size_t>(i)] : 0;
}

// Stays set until a transition that has it as a condition consumes it or ResetTrigger clears it.
// Unlike with the bool, setting it again is not filtered out.
void Animator::SetTrigger(int id) {
    const int i = ParameterIndex(id, AnimatorController::ParameterType::Trigger);
    if (i >= 0) {
        _values[static_cast<std::size_t>(i)] = 1;
        ParametersChanged();
    }
}

void Animator::ResetTrigger(int id) {
    const int i = ParameterIndex(id, AnimatorController::ParameterType::Trigger);
    if (i >= 0) {
        _values[static_cast<std::size_t>(i)] = 0;
        ParametersChanged();
    }
}

bool Animator::IsTriggerSet(int id) const {
    const int i = ParameterIndex(id, AnimatorController::ParameterType::Trigger);
    return i >= 0 && _values[static_cast<std::size_t>(i)] != 0;
}

bool Animator::HasParameter(int id) const {
    if (!_controller) {
        return false;
    }
    const auto& hashes = _controller->ParameterHashes();
    return std::find(hashes.begin(), hashes.end(), id) != hashes.end();
}

// The layer must be in range. normalizedTime is not wrapped for loops: 5 s into a 2 s state gives
// 2.5. A state of zero length reports 1.
AnimatorStateInfo Animator::Info(int layer) const {
    AnimatorStateInfo info;
    const LayerState& ls = _layers[static_cast<std::size_t>(layer)];
    if (ls.state < 0) {
        return info;
    }
    info.shortNameHash = ls.nameHash;
    info.fullPathHash = ls.fullPathHash;
    info.length = ls.length;
    info.loop = ls.loop;
    info.normalizedTime = ls.length > 0.0f ? LayerTime(ls) / ls.length : 1.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        return {};
    }
    return Info(layer);
}

bool Animator::IsInState(std::string_view name, int layer) const {
    return layer >= 0 && layer < LayerCount() &&
           _layers[static_cast<std::size_t>(layer)].state >= 0 && Info(layer).IsName(name);
}

void Animator::LateUpdate() {
    // Time that passes while culled is dropped, not owed, so the states go on from where they
    // stopped.
    if (_culling == CullingMode::CullCompletely && !IsSeen()) {
        _wokeFrame = -1;
        if (!_detail->Watched()) {
            // No view at all: nothing to look at frame by frame until one draws.
            Become(Activity::RestingCulled);
        }
        return;
    }
    // Woken in this frame, it already owes the frame's time.
    const float deltaTime = _wokeFrame == _time->frameCount ? 0.0f : DeltaTime();
    _wokeFrame = -1;
    Evaluate(deltaTime);
    if (_pose != nullptr) {
        if (const Component* owner = _poseOwner.Get(); owner != nullptr && owner->Enabled()) {
            _pose->OnAnimatorEvaluated(*this);
        }
    }
    // Resting follows sleep only: a running animator may have an exit time to reach and must keep
    // counting frames, watched or not.
    if (_activity == Activity::Asleep && !_detail->Watched()) {
        Become(Activity::Resting);
    }
}

// The pose is kept as a bare pointer and used whenever the owner resolves and is enabled, so it
// must live as long as the owner.
void Animator::SetPose(Component& owner, AnimatorPose& pose) {
    _poseOwner = &owner;
    _pose = &pose;
}

void Animator::Evaluate(float deltaTime) {
    // Asleep, no layer can change state, so one addition replaces the work on all of them;
    // LayerTime works out the sum when asked.
    if (Sleeping()) {
        _owedTime += deltaTime;
        return;
    }
    if (!_controller) {
        return;
    }
    for (int l = 0; l < LayerCount(); ++l) {
        LayerState& ls = _layers[static_cast<std::size_t>(l)];
        if (ls.state < 0) {
            continue;
        }
        ls.time += deltaTime * _speed * ls.rate;
        if (_framedBehaviours) {
            // Behaviours hear every frame and may set parameters from it
            // (which makes the layer look at its transitions again).
            const AnimatorStateInfo info = Info(l);
            ForStateBehaviours(l, ls.state,
                               [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, l); });
            if (l >= LayerCount() || _layers[static_cast<std::size_t>(l)].state < 0) {
                continue;  // a behaviour set another controller
            }
        }
        // Fetched again, because a behaviour may have called SetController, and the earlier
        // reference would then point into a cleared list.
        LayerState& layer = _layers[static_cast<std::size_t>(l)];
        // The transitions are searched only after a state was entered or a parameter changed; on
        // other frames the comparison below is enough.
        if (!layer.wakeKnown) {
            layer.wakeAt = WakeAt(l);
            layer.wakeKnown = true;
        }
        // Awake, it owes nothing: its time is the layer's own.
        const float normalized = layer.length > 0.0f ? layer.time / layer.length : 1.0f;
        // At most one transition fires per layer and call, so a chain of states whose conditions
        // already hold advances one link per Evaluate.
        if (normalized >= layer.wakeAt) {
            TryTransition(l, normalized);
        }
    }
    if (_activity == Activity::Running && CanSleep()) {
        Become(Activity::Asleep);
    }
}

// All conditions must be met, so a transition without any depends on its exit time alone. That is
// compared with the unwrapped normalized time: an exitTime of 0.75 stays met on later loops.
bool Animator::Holds(const Compiled::CompiledTransition& t, float normalizedTime) const {
    using Mode = AnimatorController::ConditionMode;
    if (t.hasExitTime && normalizedTime < t.exitTime) {
        return false;
    }
    for (const auto& c : t.conditions) {
        const int v = _values[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case Mode::If:
                ok = v != 0;
                break;
            case Mode::IfNot:
                ok = v == 0;
                break;
            case Mode::Equals:
                ok = v == c.threshold;
                break;
            case Mode::NotEqual:
                ok = v != c.threshold;
                break;
            case Mode::Greater:
                ok = v > c.threshold;
                break;
            case Mode::Less:
                ok = v < c.threshold;
                break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// Resets just the set triggers among the conditions; bools and ints keep their values.
// ParametersChanged follows because other layers may have based their wake time on the trigger.
void Animator::Consume(const Compiled::CompiledTransition& t) {
    if (!t.readsTrigger) {
        return;
    }
    for (const auto& c : t.conditions) {
        if (_controller->ParameterTypes()[static_cast<std::size_t>(c.parameter)] ==
                AnimatorController::ParameterType::Trigger &&
            _values[static_cast<std::size_t>(c.parameter)] != 0) {
            _values[static_cast<std::size_t>(c.parameter)] = 0;
            ParametersChanged();
        }
    }
}

bool Animator::TryTransition(int layer, float normalized) {
    const auto& compiled = _controller->Layers()[static_cast<std::size_t>(layer)];
    const int current = _layers[static_cast<std::size_t>(layer)].state;
    const int currentMachine = compiled.states[static_cast<std::size_t>(current)].machine;
    auto holds = [&](const Compiled::CompiledTransition& t) { return Holds(t, normalized); };
    // Any-state transitions take precedence over the state's own, and within a list the first that
    // holds wins.
    for (const auto& t : compiled.anyStateTransitions) {
        const bool toSelf =
            (t.target == Compiled::Target::State && t.index == current) ||
            (t.target == Compiled::Target::Machine && IsAncestor(layer, t.index, currentMachine));
        // Going to a machine that contains the current state counts as going to itself. Without
        // this skip, a condition that stays true would restart the state on each Evaluate.
        if (toSelf && !t.canTransitionToSelf) {
            continue;
        }
        if (holds(t)) {
            Fire(layer, t);
            return true;
        }
    }
    for (const auto& t : compiled.states[static_cast<std::size_t>(current)].transitions) {
        if (holds(t)) {
            Fire(layer, t);
            return true;
        }
    }
    return false;
}

// Gives the earliest normalized time at which a transition could fire with the present parameters:
// minus infinity for at once, infinity for not until a parameter changes. Met conditions with exit
// times 0.9 and 0.5 give 0.5.
float Animator::WakeAt(int layer) const {
    const auto& compiled = _controller->Layers()[static_cast<std::size_t>(layer)];
    const int current = _layers[static_cast<std::size_t>(layer)].state;
    const int currentMachine = compiled.states[static_cast<std::size_t>(current)].machine;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    float wake = kNever;
    // The conditions alone: an exit time far in the future never stops them.
    auto consider = [&](const Compiled::CompiledTransition& t) {
        if (Holds(t, kNever)) {
            wake = std::min(wake, t.hasExitTime ? t.exitTime : -kNever);
        }
    };
    for (const auto& t : compiled.anyStateTransitions) {
        const bool toSelf =
            (t.target == Compiled::Target::State && t.index == current) ||
            (t.target == Compiled::Target::Machine && IsAncestor(layer, t.index, currentMachine));
        // Must skip the same transitions as TryTransition, or the layer would reach its wake time
        // and find nothing to fire.
        if (!toSelf || t.canTransitionToSelf) {
            consider(t);
        }
    }
    for (const auto& t : compiled.states[static_cast<std::size_t>(current)].transitions) {
        consider(t);
    }
    return wake;
}

// A machine counts as its own ancestor. The walk ends after the root, whose parent is negative; a
// negative machine has no ancestor.
bool Animator::IsAncestor(int layer, int ancestor, int machine) const {
    const auto& machines = _controller->Layers()[static_cast<std::size_t>(layer)].machines;
    for (int m = machine; m >= 0; m = machines[static_cast<std::size_t>(m)].parent) {
        if (m == ancestor) {
            return true;
        }
    }
    return false;
}

// Calls the state's own behaviours first, then those of its machine and so on outwards to the
// root.
template <typename F>
void Animator::ForStateBehaviours(int layer, int state, F&& call) {
    const auto& compiled = _controller->Layers()[static_cast<std::size_t>(layer)];
    Behaviours& behaviours = _behaviours[static_cast<std::size_t>(layer)];
    for (auto& b : behaviours.states[static_cast<std::size_t>(state)]) {
        call(*b);
    }
    for (int m = compiled.states[static_cast<std::size_t>(state)].machine; m >= 0;
         m = compiled.machines[static_cast<std::size_t>(m)].parent) {
        for (auto& b : behaviours.machines[static_cast<std::size_t>(m)]) {
            call(*b);
        }
    }
}

// Time restarts at 0, so whatever the old state overshot is dropped. The state's data is copied
// into the layer to spare a lookup each frame, and must be complete before Info describes it to
// the behaviours.
void Animator::EnterState(int layer, int state) {
    LayerState& ls = _layers[static_cast<std::size_t>(layer)];
    ls.state = state;
    ls.time = 0.0f;
    ls.wakeKnown = false;
    const auto& s = _controller->Layers()[static_cast<std::size_t>(layer)]
                        .states[static_cast<std::size_t>(state)];
    ls.rate = s.speed;
    ls.length = s.length;
    ls.nameHash = s.nameHash;
    ls.fullPathHash = s.fullPathHash;
    ls.loop = s.loop;
    ls.name = s.name;
    ls.heard =
        _behaviours[static_cast<std::size_t>(layer)].heard[static_cast<std::size_t>(state)] != 0;
    if (!ls.heard) {
        return;
    }
    const AnimatorStateInfo info = Info(layer);
    ForStateBehaviours(layer, state,
                       [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

// Must be called while the layer still holds the old state, so that the behaviours get its hashes
// and final time.
void Animator::ExitState(int layer) {
    LayerState& ls = _layers[static_cast<std::size_t>(layer)];
    if (ls.state < 0 || !ls.heard) {
        return;
    }
    const AnimatorStateInfo info = Info(layer);
    ForStateBehaviours(layer, ls.state,
                       [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

void Animator::StartLayer(int layer) {
    _layers[static_cast<std::size_t>(layer)] = LayerState{};
    EnterMachine(layer, 0, true);
}

// Enters `machine` (telling its behaviours when `notify`) and follows its
// entry to a state: the first entry transition that holds, else the default.
void Animator::EnterMachine(int layer, int machine, bool notify) {
    const auto& compiled = _controller->Layers()[static_cast<std::size_t>(layer)];
    const auto& m = compiled.machines[static_cast<std::size_t>(machine)];
    // False when an exit leads back to a machine that was never left.
    if (notify) {
        for (auto& b : _behaviours[static_cast<std::size_t>(layer)]
                           .machines[static_cast<std::size_t>(machine)]) {
            b->OnStateMachineEnter(*this, m.pathHash);
        }
    }
    Compiled::Target target = m.defaultTarget;
    int index = m.defaultIndex;
    for (const auto& t : m.entryTransitions) {
        // Judged at time 0, so an entry transition with an exit time above 0 is not taken.
        if (Holds(t, 0.0f)) {
            Consume(t);
            target = t.target;
            index = t.index;
            break;
        }
    }
    GoTo(layer, machine, target, index);
}

// Goes from the innermost machine outwards and does not tell the ancestor itself. An ancestor of
// -1 means the root is left too.
void Animator::ExitMachinesUpTo(int layer, int machine, int ancestor) {
    const auto& compiled = _controller->Layers()[static_cast<std::size_t>(layer)];
    for (int m = machine; m >= 0 && m != ancestor;
         m = compiled.machines[static_cast<std::size_t>(m)].parent) {
        for (auto& b :
             _behaviours[static_cast<std::size_t>(layer)].machines[static_cast<std::size_t>(m)]) {
            b->OnStateMachineExit(*this, compiled.machines[static_cast<std::size_t>(m)].pathHash);
        }
    }
}

void Animator::Fire(int layer, const Compiled::CompiledTransition& t) {
    const auto& compiled = _controller->Layers()[static_cast<std::size_t>(layer)];
    // Consumed before the exit behaviours run, so a trigger that OnStateExit sets again is kept
    // for a later transition.
    Consume(t);
    const int from = _layers[static_cast<std::size_t>(layer)].state;
    const int fromMachine = compiled.states[static_cast<std::size_t>(from)].machine;
    ExitState(layer);
    if (t.target == Compiled::Target::Exit) {
        // Out of the state's machine, back to its parent's entry (the root
        // machine's exit leads to its own entry).
        const int parent = compiled.machines[static_cast<std::size_t>(fromMachine)].parent;
        if (parent < 0) {
            EnterMachine(layer, 0, false);
            return;
        }
        ExitMachinesUpTo(layer, fromMachine, parent);
        EnterMachine(layer, parent, false);
        return;
    }
    GoTo(layer, fromMachine, t.target, t.index);
}

// Tells the machines below `above` down to `machine` (outermost first) that
// they are entered.
void Animator::EnterMachinesDownTo(int layer, int above, int machine) {
    if (machine < 0 || machine == above) {
        return;
    }
    const auto& m = _controller->Layers()[static_cast<std::size_t>(layer)]
                        .machines[static_cast<std::size_t>(machine)];
    // Recursing before the calls puts the outermost machine first: with 3 inside 2 inside 0, and
    // above being 0, machine 2 is told and then 3.
    EnterMachinesDownTo(layer, above, m.parent);
    for (auto& b :
         _behaviours[static_cast<std::size_t>(layer)].machines[static_cast<std::size_t>(machine)]) {
        b->OnStateMachineEnter(*this, m.pathHash);
    }
}

// Leaves the machines between `fromMachine` and the nearest one that also
// holds the target, enters those down to the target, then the target itself.
void Animator::GoTo(int layer, int fromMachine, Compiled::Target target, int index) {
    const auto& compiled = _controller->Layers()[static_cast<std::size_t>(layer)];
    auto parentOf = [&](int m) { return compiled.machines[static_cast<std::size_t>(m)].parent; };
    // For a machine as target the goal is its parent, because EnterMachine below tells the machine
    // itself; it would hear of its entry twice otherwise.
    const int goal = target == Compiled::Target::State
                         ? compiled.states[static_cast<std::size_t>(index)].machine
                         : parentOf(index);
    // Example: from machine 3 inside 1 inside 0 to a state of machine 2 inside 0, common climbs
    // from 3 over 1 to 0; 3 and 1 are left and 2 is entered. If no machine holds both, common ends
    // at -1.
    int common = fromMachine;
    while (common >= 0 && !IsAncestor(layer, common, goal)) {
        common = parentOf(common);
    }
    ExitMachinesUpTo(layer, fromMachine, common);
    EnterMachinesDownTo(layer, common, goal);
    if (target == Compiled::Target::State) {
        EnterState(layer, index);
    } else {
        EnterMachine(layer, index, true);
    }
}

}  // namespace rue::engine
