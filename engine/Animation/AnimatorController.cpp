/*
 * Turns an animator controller's definition, where everything refers to everything by name, into
 * index tables that can be walked without looking up strings. Create takes the definition over,
 * hashes its parameters, then runs one LayerCompiler per layer. Each compiler numbers all machines
 * and states first and resolves names second, so a transition may lead to a state declared after
 * it. Faults are thrown as std::invalid_argument on the way, so a controller is returned only if
 * every layer compiled. The compiled tables keep pointers into the stored definition, which must
 * therefore stay unchanged for as long as the controller lives.
 */
#include "engine/Animation/AnimatorController.h"

#include <map>
#include <stdexcept>
#include <utility>

namespace rue::engine {

namespace {

using Controller = AnimatorController;

// What a name stands for: the target's kind and its index in the layer's state or machine table.
// In the layer-wide map an index of -1 marks a name used in more than one machine.
struct Named {
    Controller::Target target;
    int index;
};

// Builds one layer: numbers machines and states depth first, then resolves
// every name against them.
class LayerCompiler {
public:
    LayerCompiler(const std::string& controllerName, const Controller::Layer& layer,
                  const std::vector<Controller::Parameter>& parameters)
        : _controller(controllerName), _layer(layer), _parameters(parameters) {}

    // Works once per compiler, since the result is moved out at the end.
    Controller::CompiledLayer Compile() {
        _out.name = _layer.name;
        Number(_layer.stateMachine, -1, _layer.name);
        Resolve(_layer.stateMachine, 0);
        // Resolved against machine 0, the root, and taken from it alone: any-state transitions
        // listed in a nested machine are not read.
        for (const auto& t : _layer.stateMachine.anyStateTransitions) {
            _out.anyStateTransitions.push_back(Transition(t, 0, "any state"));
        }
        return std::move(_out);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw std::invalid_argument("animator controller '" + _controller + "', layer '" +
                                    _layer.name + "': " + what);
    }

    // Gives the machine the next free index, then its states, then its nested machines, so a
    // parent's index is always lower than its children's. The path starts from the layer's name,
    // not the root machine's: state "Walk" in machine "Carry" of layer "Base" hashes
    // "Base.Carry.Walk", and directly in the root "Base.Walk".
    void Number(const Controller::StateMachine& machine, int parent, const std::string& path) {
        const int index = static_cast<int>(_out.machines.size());
        Controller::CompiledMachine compiled{};
        compiled.name = machine.name;
        compiled.pathHash = AnimatorHash(path);
        compiled.parent = parent;
        compiled.behaviours = &machine.behaviours;
        _out.machines.push_back(std::move(compiled));
        _children.emplace_back();
        // Kept in step with _out.machines, as _stateOf is with _out.states, so an index also finds
        // the definition it came from.
        _machineOf.push_back(&machine);
        for (const auto& state : machine.states) {
            const int s = static_cast<int>(_out.states.size());
            Controller::CompiledState cs{};
            cs.name = state.name;
            cs.nameHash = AnimatorHash(state.name);
            cs.fullPathHash = AnimatorHash(path + "." + state.name);
            cs.machine = index;
            // A negative or NaN length fails the comparison and becomes 0.
            cs.length = state.length > 0.0f ? state.length : 0.0f;
            cs.loop = state.loop;
            cs.speed = state.speed;
            cs.behaviours = &state.behaviours;
            _out.states.push_back(std::move(cs));
            _stateOf.push_back(&state);
            Add(index, state.name, {Controller::Target::State, s});
        }
        for (const auto& child : machine.machines) {
            // The index the child is about to take: Number appends the machine itself before
            // anything nested in it.
            const int c = static_cast<int>(_out.machines.size());
            Add(index, child.name, {Controller::Target::Machine, c});
            Number(child, index, path + "." + child.name);
        }
    }

    // States and nested machines of one machine share a single set of names, so a state and a
    // machine side by side cannot both be called "Carry". The root is never added, so no
    // transition can name it.
    void Add(int machine, const std::string& name, Named named) {
        if (name.empty()) {
            Fail("a state or state machine has no name");
        }
        if (!_children[static_cast<std::size_t>(machine)].emplace(name, named).second) {
            Fail("the name '" + name + "' is used twice in state machine '" +
                 _out.machines[static_cast<std::size_t>(machine)].name + "'");
        }
        auto [it, inserted] = _layerWide.emplace(name, named);
        if (!inserted) {
            // The entry stays as a marker instead of being erased, so a third use of the name
            // cannot pass for the first. Lookups within the machine that owns the name still find
            // it.
            it->second.index = -1;  // ambiguous across the layer
        }
    }

    void Resolve(const Controller::StateMachine& machine, int index) {
        Controller::CompiledMachine& compiled = _out.machines[static_cast<std::size_t>(index)];
        const auto& children = _children[static_cast<std::size_t>(index)];
        // Only direct children count: a default inside a nested machine is refused. An empty
        // default never matches, as Add lets no empty name in.
        const auto found = children.find(machine.defaultState);
        if (found == children.end()) {
            Fail(machine.defaultState.empty()
                     ? "state machine '" + machine.name + "' has no default state"
                     : "the default state '" + machine.defaultState + "' of state machine '" +
                           machine.name + "' is not one of its states");
        }
        compiled.defaultTarget = found->second.target;
        compiled.defaultIndex = found->second.index;
        for (const auto& t : machine.entryTransitions) {
            auto entry = Transition(t, index, "entry of '" + machine.name + "'");
            if (entry.target == Controller::Target::Exit || entry.hasExitTime) {
                Fail("an entry transition of '" + machine.name +
                     "' must lead to a state, without exit time");
            }
            _out.machines[static_cast<std::size_t>(index)].entryTransitions.push_back(
                std::move(entry));
        }
        // States of all machines share one table, so those of other machines are skipped. Each
        // transition must be resolved from its own state's machine, because the same name may mean
        // something else elsewhere.
        for (std::size_t s = 0; s < _out.states.size(); ++s) {
            if (_out.states[s].machine != index) {
                continue;
            }
            for (const auto& t : _stateOf[s]->transitions) {
                _out.states[s].transitions.push_back(
                    Transition(t, index, "state '" + _out.states[s].name + "'"));
            }
        }
        // Ends because children have higher indices than their parent, and the root's parent of -1
        // matches no machine.
        for (std::size_t m = 0; m < _out.machines.size(); ++m) {
            if (_out.machines[m].parent == index) {
                Resolve(*_machineOf[m], static_cast<int>(m));
            }
        }
    }

    Controller::CompiledTransition Transition(const Controller::Transition& t, int machine,
                                              const std::string& from) const {
        Controller::CompiledTransition out{};
        out.hasExitTime = t.hasExitTime;
        out.exitTime = t.exitTime;
        out.canTransitionToSelf = t.canTransitionToSelf;
        if (t.toExit) {
            out.target = Controller::Target::Exit;
            out.index = -1;
        } else {
            const Named named = Lookup(t.destination, machine, from);
            out.target = named.target;
            out.index = named.index;
        }
        out.readsTrigger = false;
        for (const auto& c : t.conditions) {
            out.conditions.push_back(ConditionFor(c, from));
            out.readsTrigger =
                out.readsTrigger ||
                _parameters[static_cast<std::size_t>(out.conditions.back().parameter)].type ==
                    Controller::ParameterType::Trigger;
        }
        return out;
    }

    // The nearest name wins: with an "Idle" in both machines A and B, a transition in A leads to
    // A's own, while one in a third machine without an "Idle" fails as ambiguous.
    Named Lookup(const std::string& name, int machine, const std::string& from) const {
        const auto& local = _children[static_cast<std::size_t>(machine)];
        if (auto it = local.find(name); it != local.end()) {
            return it->second;
        }
        if (auto it = _layerWide.find(name); it != _layerWide.end()) {
            if (it->second.index < 0) {
                Fail("a transition of " + from + " leads to '" + name +
                     "', which names more than one state");
            }
            return it->second;
        }
        Fail("a transition of " + from + " leads to '" + name + "', which is not a state");
    }

    Controller::CompiledCondition ConditionFor(const Controller::Condition& c,
                                               const std::string& from) const {
        using Mode = Controller::ConditionMode;
        using Type = Controller::ParameterType;
        // The position found here becomes the condition's parameter index, the same in every layer
        // because all are compiled against the one parameter list.
        for (std::size_t i = 0; i < _parameters.size(); ++i) {
            if (_parameters[i].name != c.parameter) {
                continue;
            }
            const Type type = _parameters[i].type;
            // Bools take If and IfNot, triggers only If, and ints only the four comparisons.
            const bool fits =
                (type == Type::Bool && (c.mode == Mode::If || c.mode == Mode::IfNot)) ||
                (type == Type::Trigger && c.mode == Mode::If) ||
                (type == Type::Int && c.mode != Mode::If && c.mode != Mode::IfNot);
            if (!fits) {
                Fail("a condition of " + from + " does not fit the kind of parameter '" +
                     c.parameter + "'");
            }
            return {c.mode, static_cast<int>(i), c.threshold};
        }
        Fail("a condition of " + from + " reads '" + c.parameter + "', which is not a parameter");
    }

    const std::string& _controller;
    const Controller::Layer& _layer;
    const std::vector<Controller::Parameter>& _parameters;
    Controller::CompiledLayer _out;
    std::vector<std::map<std::string, Named>> _children;  // per machine
    std::vector<const Controller::StateMachine*> _machineOf;
    std::vector<const Controller::State*> _stateOf;
    std::map<std::string, Named> _layerWide;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Create(Definition definition) {
    std::shared_ptr<AnimatorController> controller(new AnimatorController());
    controller->_definition = std::move(definition);
    // Read from the controller's own copy, since the compiled layers point into it; pointers into
    // the argument would dangle after the return.
    const Definition& d = controller->_definition;
    for (std::size_t i = 0; i < d.parameters.size(); ++i) {
        const int hash = AnimatorHash(d.parameters[i].name);
        for (std::size_t j = 0; j < i; ++j) {
            // Compares hashes, not names, because the hash is the key a parameter is addressed by:
            // two different names with the same hash are refused as well.
            if (controller->_parameterHashes[j] == hash) {
                throw std::invalid_argument("animator controller '" + d.name +
                                            "': the parameter '" + d.parameters[i].name +
                                            "' is declared twice");
            }
        }
        controller->_parameterHashes.push_back(hash);
        controller->_parameterTypes.push_back(d.parameters[i].type);
    }
    if (d.layers.empty()) {
        throw std::invalid_argument("animator controller '" + d.name + "' has no layer");
    }
    for (const auto& layer : d.layers) {
        controller->_layers.push_back(LayerCompiler(d.name, layer, d.parameters).Compile());
    }
    return controller;
}

}  // namespace rue::engine
