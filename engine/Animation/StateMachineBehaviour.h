#pragma once

#include <string_view>

namespace rue::engine {

class Animator;

// Where an animator layer stands: the state it plays and how far.
struct AnimatorStateInfo {
    int shortNameHash = 0;  // AnimatorHash of the state's name
    int fullPathHash = 0;   // AnimatorHash of "Layer.Machine.State"
    float length = 0.0f;    // seconds of the state's clip
    // Clips played since the state was entered (1.5 = once and a half).
    float normalizedTime = 0.0f;
    bool loop = false;

    bool IsName(std::string_view name) const;
};

// A script attached to a state or a state machine of an animator
// controller. Every animator playing the controller has its own copy (made
// from the controller's factory when the controller is set). Behaviours on a
// state machine also hear the enter and exit of every state inside it.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                             int /*layerIndex*/) {}
    // When the animator enters the state machine this behaviour is on (also
    // when it starts in it), before the machine's entry picks a state, so
    // what it sets here steers that choice.
    virtual void OnStateMachineEnter(Animator& /*animator*/, int /*stateMachinePathHash*/) {}
    virtual void OnStateMachineExit(Animator& /*animator*/, int /*stateMachinePathHash*/) {}

    // Whether it needs OnStateUpdate every frame. One that only hears
    // enters and exits says no: its animator may then sleep like one
    // without behaviours while none of its transitions can fire.
    virtual bool HearsFrames() const { return true; }
};

}  // namespace rue::engine
