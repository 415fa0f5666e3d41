#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rue::engine {

class StateMachineBehaviour;

// The hash that addresses animator parameters and states by name (32-bit
// FNV-1a of the UTF-8 bytes). The same name always gives the same key.
// Usable at compile time, so callers can keep the keys of names they know.
constexpr int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// What an animator does, as data: parameters, and per layer a state machine
// of states (each standing for a clip the renderer shows: walking, talking,
// carrying, a waiting pose...), nested state machines and transitions.
// Built once with Create, shared by every animator that plays it.
class AnimatorController {
public:
    enum class ParameterType { Bool, Int, Trigger };

    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Bool;
        int defaultValue = 0;  // bools and triggers: 0 or 1
    };

    enum class ConditionMode {
        If,        // bool true, or trigger set
        IfNot,     // bool false
        Equals,    // int == threshold
        NotEqual,  // int != threshold
        Greater,   // int > threshold
        Less,      // int < threshold
    };

    struct Condition {
        ConditionMode mode = ConditionMode::If;
        std::string parameter;
        int threshold = 0;
    };

    // A transition fires when all its conditions hold and, with an exit
    // time, once the state has played that fraction of its clip (1 = the
    // clip's end). The destination is a state or a state machine, by name,
    // looked up among the transition's own state machine first and then in
    // the whole layer; `toExit` leaves the enclosing state machine instead.
    struct Transition {
        std::string destination;
        bool toExit = false;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        // For any-state transitions: whether it may re-enter the state it
        // leads to while already in it.
        bool canTransitionToSelf = false;
    };

    using BehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    struct State {
        std::string name;
        float length = 1.0f;  // seconds of the clip it plays
        bool loop = true;
        float speed = 1.0f;
        std::vector<Transition> transitions;
        std::vector<BehaviourFactory> behaviours;
    };

    struct StateMachine {
        std::string name;
        std::vector<State> states;
        std::vector<StateMachine> machines;
        // Where entering this machine leads when no entry transition holds:
        // a state or a nested machine of this one.
        std::string defaultState;
        // Tried in order on entering (conditions only, no exit time).
        std::vector<Transition> entryTransitions;
        // Tried before the current state's own, from any state in the layer
        // (read from the layer's root machine only).
        std::vector<Transition> anyStateTransitions;
        std::vector<BehaviourFactory> behaviours;
    };

    struct Layer {
        std::string name;
        StateMachine stateMachine;
    };

    struct Definition {
        std::string name;
        std::vector<Parameter> parameters;
        std::vector<Layer> layers;
    };

    // Checks and compiles a definition. Throws std::invalid_argument naming
    // the controller and the fault (unknown destination or parameter, a
    // condition that does not fit its parameter, a state machine without
    // default, duplicate names).
    static std::shared_ptr<const AnimatorController> Create(Definition definition);

    // The compiled form the Animator walks (indices instead of names).
    enum class Target { State, Machine, Exit };
    struct CompiledCondition {
        ConditionMode mode;
        int parameter;  // index into parameters
        int threshold;
    };
    struct CompiledTransition {
        Target target;
        int index;  // state or machine index; unused for Exit
        std::vector<CompiledCondition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
        bool readsTrigger;  // a condition tests a trigger (firing resets it)
    };
    struct CompiledState {
        std::string name;
        int nameHash;
        int fullPathHash;
        int machine;  // enclosing machine
        float length;
        bool loop;
        float speed;
        std::vector<CompiledTransition> transitions;
        const std::vector<BehaviourFactory>* behaviours;
    };
    struct CompiledMachine {
        std::string name;
        int pathHash;
        int parent;  // -1 for the layer's root
        Target defaultTarget;
        int defaultIndex;
        std::vector<CompiledTransition> entryTransitions;
        const std::vector<BehaviourFactory>* behaviours;
    };
    struct CompiledLayer {
        std::string name;
        std::vector<CompiledState> states;
        std::vector<CompiledMachine> machines;  // [0] is the root
        std::vector<CompiledTransition> anyStateTransitions;
    };

    const std::string& Name() const { return _definition.name; }
    const std::vector<Parameter>& Parameters() const { return _definition.parameters; }
    const std::vector<int>& ParameterHashes() const { return _parameterHashes; }
    const std::vector<ParameterType>& ParameterTypes() const { return _parameterTypes; }
    const std::vector<CompiledLayer>& Layers() const { return _layers; }

private:
    AnimatorController() = default;

    Definition _definition;
    std::vector<int> _parameterHashes;
    std::vector<ParameterType> _parameterTypes;
    std::vector<CompiledLayer> _layers;
};

}  // namespace rue::engine
