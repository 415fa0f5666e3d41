/*
 * Describes the state graphs of walkers and shop-keepers as data, which Controller::Create turns
 * into controllers. States, machines and parameters refer to each other by name, so a name changed
 * in one place has to change in every transition, default state and caller that uses it (Vendor,
 * for one, looks up "Talk").
 */
#include "game/Characters/StreetAnimators.h"

#include <string>

#include "game/AnimatorStateBehaviours/VendorBehaviour.h"

namespace rue {
namespace {

using Controller = engine::AnimatorController;
using Mode = Controller::ConditionMode;
using Type = Controller::ParameterType;

// A transition with a single condition. Only Equals is given a threshold here; the bool modes
// leave it at 0.
Controller::Transition When(std::string destination, Mode mode, std::string parameter,
                            int threshold = 0) {
    Controller::Transition t;
    t.destination = std::move(destination);
    t.conditions = {{mode, std::move(parameter), threshold}};
    return t;
}

Controller::State Looping(std::string name, float length, std::vector<Controller::Transition> out) {
    Controller::State s;
    s.name = std::move(name);
    s.length = length;
    s.loop = true;
    s.transitions = std::move(out);
    return s;
}

}  // namespace

std::shared_ptr<const Controller> PedestrianAnimatorController() {
    Controller::Definition d;
    d.name = "Pedestrian";
    d.parameters = {{"IsTalking", Type::Bool, 0}, {"IsCarrying", Type::Bool, 0}};

    Controller::Layer base;
    base.name = "Base";
    base.stateMachine.name = "Base";
    base.stateMachine.defaultState = "Walk";
    base.stateMachine.states = {
        Looping("Walk", 0.9f, {When("Talk", Mode::If, "IsTalking")}),
        Looping("Talk", 1.6f, {When("Walk", Mode::IfNot, "IsTalking")}),
    };
    // A layer of its own lets the arms carry whether the base layer walks or talks, without a
    // state for each combination.
    Controller::Layer arms;
    arms.name = "Arms";
    arms.stateMachine.name = "Arms";
    arms.stateMachine.defaultState = "Free";
    arms.stateMachine.states = {
        Looping("Free", 0.9f, {When("Carry", Mode::If, "IsCarrying")}),
        Looping("Carry", 0.9f, {When("Free", Mode::IfNot, "IsCarrying")}),
    };
    d.layers = {base, arms};
    return Controller::Create(std::move(d));
}

std::shared_ptr<const Controller> VendorAnimatorController() {
    Controller::Definition d;
    d.name = "Vendor";
    d.parameters = {{"Talk", Type::Bool, 0}, {"WaitIndex", Type::Int, 0}};

    Controller::StateMachine waiting;
    waiting.name = "Waiting";
    waiting.defaultState = "Wait0";
    // One length per pose. If WaitPoseCount grows, the poses added get length 0 until this list
    // grows too; if it shrinks, the list no longer compiles.
    const float lengths[VendorBehaviour::WaitPoseCount] = {3.0f, 4.0f, 2.5f};
    for (int i = 0; i < VendorBehaviour::WaitPoseCount; ++i) {
        const std::string name = "Wait" + std::to_string(i);
        // The way out depends on time, not on a parameter: exit time 1 is the end of the pose,
        // played once since it does not loop.
        Controller::Transition done;
        done.toExit = true;
        done.hasExitTime = true;
        done.exitTime = 1.0f;
        Controller::State pose;
        pose.name = name;
        pose.length = lengths[i];
        pose.loop = false;
        pose.transitions = {done};
        waiting.states.push_back(pose);
        // Pose i answers to WaitIndex i, so 2 enters "Wait2", which lasts 2.5.
        waiting.entryTransitions.push_back(When(name, Mode::Equals, "WaitIndex", i));
    }
    // A factory, not an instance: each call makes a new VendorBehaviour.
    waiting.behaviours.push_back([] { return std::make_unique<VendorBehaviour>(); });

    Controller::Layer base;
    base.name = "Base";
    base.stateMachine.name = "Base";
    base.stateMachine.defaultState = "Waiting";
    base.stateMachine.machines = {waiting};
    base.stateMachine.states = {Looping("Talking", 1.5f, {When("Waiting", Mode::IfNot, "Talk")})};
    // Placed on the outer machine, so one transition cuts short whichever pose is playing.
    base.stateMachine.anyStateTransitions = {When("Talking", Mode::If, "Talk")};
    d.layers = {base};
    return Controller::Create(std::move(d));
}

}  // namespace rue
