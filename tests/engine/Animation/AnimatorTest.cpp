/*
 * Drives animators through small controllers built in code and checks which state each layer shows
 * after a frame. Some tests call Evaluate directly to control time exactly; others step a whole
 * scene, so that component updates, view stamps and culling take part. Behaviours and poses append
 * what they hear to vectors, which lets the tests check the order of callbacks as well as the
 * final state. The later tests follow when an animator sleeps, rests or pauses and what wakes it,
 * and the last ones check controller validation and name hashing.
 */
#include "engine/Animation/Animator.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

using Controller = AnimatorController;
using Mode = Controller::ConditionMode;
using Type = Controller::ParameterType;

// With exitTime true this sets just the flag and leaves the time at its default; a caller that
// needs another exit time assigns it afterwards.
Controller::Transition To(std::string destination, std::vector<Controller::Condition> conditions,
                          bool exitTime = false) {
    Controller::Transition t;
    t.destination = std::move(destination);
    t.conditions = std::move(conditions);
    t.hasExitTime = exitTime;
    return t;
}

// A walker: walking and talking on the base layer, arms carrying or not on a
// second layer.
std::shared_ptr<const Controller> WalkerController() {
    // Walk and Talk are guarded by opposite tests of one parameter, so for a given value just one
    // of the two transitions can fire. Carry has no way out: once entered, it stays even when
    // "IsCarrying" is cleared, which the resting test relies on.
    Controller::Definition d;
    d.name = "Walker";
    d.parameters = {{"IsTalking", Type::Bool, 0}, {"IsCarrying", Type::Bool, 0}};
    Controller::Layer base;
    base.name = "Base";
    base.stateMachine.name = "Base";
    base.stateMachine.defaultState = "Walk";
    base.stateMachine.states = {
        {"Walk", 1.0f, true, 1.0f, {To("Talk", {{Mode::If, "IsTalking", 0}})}, {}},
        {"Talk", 2.0f, true, 1.0f, {To("Walk", {{Mode::IfNot, "IsTalking", 0}})}, {}},
    };
    Controller::Layer arms;
    arms.name = "Arms";
    arms.stateMachine.name = "Arms";
    arms.stateMachine.defaultState = "Free";
    arms.stateMachine.states = {
        {"Free", 1.0f, true, 1.0f, {To("Carry", {{Mode::If, "IsCarrying", 0}})}, {}},
        {"Carry", 1.0f, true, 1.0f, {}, {}},
    };
    d.layers = {base, arms};
    return Controller::Create(std::move(d));
}

// Records the callbacks it hears; on entering its machine it sets "Pose" to
// the next value of a fixed sequence.
class PosePicker : public StateMachineBehaviour {
public:
    // The vector of calls is shared by reference and must exist whenever a callback runs. The
    // poses are the picker's own copy.
    PosePicker(std::vector<std::string>& calls, std::vector<int> poses)
        : _calls(calls), _poses(std::move(poses)) {}
    // Works because the callback runs before the machine's entry transitions read "Pose". The
    // index wraps, so {1, 2} gives 1, 2, 1 and so on; the list must not be empty, as its size is
    // the divisor.
    void OnStateMachineEnter(Animator& animator, int) override {
        const int pose = _poses[_next++ % _poses.size()];
        _calls.push_back("machine enter, pose " + std::to_string(pose));
        animator.SetInteger(Animator::StringToHash("Pose"), pose);
    }
    void OnStateMachineExit(Animator&, int) override { _calls.push_back("machine exit"); }
    // The state is recognised by comparing names, so a state outside this list would be entered
    // without leaving a record.
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override {
        for (const char* name : {"Pose0", "Pose1", "Pose2", "Chat"}) {
            if (info.IsName(name)) {
                _calls.push_back(std::string("enter ") + name);
            }
        }
    }

private:
    std::vector<std::string>& _calls;
    std::vector<int> _poses;
    std::size_t _next = 0;
};

// A shop-keeper: a waiting machine whose entry picks one of three poses by
// "Pose", each played once before the machine is entered again; "Chat"
// from any state while "Talk" holds.
std::shared_ptr<const Controller> KeeperController(std::vector<std::string>& calls,
                                                   std::vector<int> poses) {
    Controller::Definition d;
    d.name = "Keeper";
    d.parameters = {{"Talk", Type::Bool, 0}, {"Pose", Type::Int, 0}};
    Controller::StateMachine waiting;
    waiting.name = "Waiting";
    waiting.defaultState = "Pose0";
    // Pose0, Pose1 and Pose2 last 1, 2 and 3 seconds and do not loop. Each leaves the machine at
    // its exit time, and entry transition i selects the pose whose number equals "Pose".
    for (int i = 0; i < 3; ++i) {
        Controller::Transition out;
        out.toExit = true;
        out.hasExitTime = true;
        waiting.states.push_back({"Pose" + std::to_string(i), 1.0f + i, false, 1.0f, {out}, {}});
        waiting.entryTransitions.push_back(
            To("Pose" + std::to_string(i), {{Mode::Equals, "Pose", i}}));
    }
    // A factory rather than an instance: each call makes a picker that starts at the first pose,
    // while all of them record into the same vector.
    waiting.behaviours.push_back(
        [&calls, poses] { return std::make_unique<PosePicker>(calls, poses); });
    Controller::Layer layer;
    layer.name = "Base";
    layer.stateMachine.name = "Base";
    // The default names a machine, not a state, so starting the layer also runs the enter callback
    // and the entry choice. The way back from "Chat" names the machine for the same reason.
    layer.stateMachine.defaultState = "Waiting";
    layer.stateMachine.machines = {waiting};
    layer.stateMachine.states = {
        {"Chat", 1.0f, true, 1.0f, {To("Waiting", {{Mode::IfNot, "Talk", 0}})}, {}}};
    // This also applies while "Chat" is current; the tests expect that it does not enter "Chat"
    // again.
    layer.stateMachine.anyStateTransitions = {To("Chat", {{Mode::If, "Talk", 0}})};
    d.layers = {layer};
    return Controller::Create(std::move(d));
}

class AnimatorTest : public ::testing::Test {
protected:
    // The new animator is already in its starting state when this returns: tests read the state
    // name before any frame has run.
    Animator& Make(std::shared_ptr<const Controller> controller) {
        return scene.CreateGameObject("animated").AddComponent<Animator>(std::move(controller));
    }

    FakeClock clock;
    MemoryLog log;
    Scene scene{clock, 3, &log};
};

TEST_F(AnimatorTest, ParametersDriveStatesOfEachLayerInTheSameFrame) {
    Animator& animator = Make(WalkerController());
    EXPECT_EQ(animator.LayerCount(), 2);
    EXPECT_EQ(animator.CurrentStateName(0), "Walk");
    EXPECT_EQ(animator.CurrentStateName(1), "Free");

    // Set during the frame's updates, shown by the end of the same frame.
    struct Talker : Component {
        Animator* target = nullptr;
        bool talk = false;
        void Update() override { target->SetBool(Animator::StringToHash("IsTalking"), talk); }
    };
    Talker& talker = scene.CreateGameObject("talker").AddComponent<Talker>();
    talker.target = &animator;
    // The talker gets its first frame with talk still false, so the next Step is the one that
    // tests a change made during an update.
    scene.Step(0.016f);  // starts the talker
    talker.talk = true;
    scene.Step(0.016f);
    EXPECT_EQ(animator.CurrentStateName(0), "Talk");
    EXPECT_TRUE(animator.IsInState("Base.Talk"));
    EXPECT_EQ(animator.CurrentStateName(1), "Free");

    // One change comes from outside the frame and the other from the talker's update; both layers
    // must have switched when the same Step ends.
    animator.SetBool("IsCarrying", true);
    talker.talk = false;
    scene.Step(0.016f);
    EXPECT_EQ(animator.CurrentStateName(0), "Walk");
    EXPECT_EQ(animator.CurrentStateName(1), "Carry");
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("IsCarrying")));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AnimatorTest, UnknownOrMismatchedParametersAreReportedOnceAndIgnored) {
    Animator& animator = Make(WalkerController());
    const int missing = Animator::StringToHash("IsRunning");
    // Two writes and one read of the missing parameter produce a single log line. The integer
    // written to a Bool adds the second, and the value 3 is dropped rather than turned into true.
    animator.SetBool(missing, true);
    animator.SetBool(missing, true);
    EXPECT_FALSE(animator.GetBool(missing));
    animator.SetInteger(Animator::StringToHash("IsTalking"), 3);
    EXPECT_FALSE(animator.GetBool(Animator::StringToHash("IsTalking")));
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text,
              "Animator on 'animated': parameter " + std::to_string(missing) + " does not exist");
    EXPECT_NE(log.Lines()[1].text.find("is of another kind"), std::string::npos);
    EXPECT_EQ(animator.CurrentStateName(0), "Walk");
}

TEST_F(AnimatorTest, MachineEnterCallbackPicksThePoseBeforeTheEntryChooses) {
    std::vector<std::string> calls;
    Animator& animator = Make(KeeperController(calls, {2, 0, 1}));
    // Started in the waiting machine: its behaviour chose pose 2 first.
    EXPECT_EQ(animator.CurrentStateName(), "Pose2");
    // Pose2 lasts 3 s, then the machine is left and entered again.
    for (int i = 0; i < 30; ++i) {
        animator.Evaluate(0.1f);
    }
    EXPECT_EQ(animator.CurrentStateName(), "Pose2") << "exit time not reached yet";
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Pose0");
    // Pose0 lasts 1 s, so one step of that length ends it. Leaving the machine, picking the next
    // pose and entering it all happen within this one Evaluate.
    animator.Evaluate(1.0f);
    EXPECT_EQ(animator.CurrentStateName(), "Pose1");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"machine enter, pose 2", "enter Pose2", "machine exit",
                                        "machine enter, pose 0", "enter Pose0", "machine exit",
                                        "machine enter, pose 1", "enter Pose1"}));
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesTheMachineAndComesBackThroughItsEntry) {
    std::vector<std::string> calls;
    Animator& animator = Make(KeeperController(calls, {1, 2}));
    // Drops the calls made at the start, which used pose 1. The sequence itself is not reset, so
    // the next entry picks 2.
    calls.clear();
    animator.SetBool("Talk", true);
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Chat");
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Chat") << "no re-entry while talking";
    animator.SetBool("Talk", false);
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Pose2");
    // The behaviour sits on the waiting machine: it does not hear "Chat".
    EXPECT_EQ(calls,
              (std::vector<std::string>{"machine exit", "machine enter, pose 2", "enter Pose2"}));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesIt) {
    Controller::Definition d;
    d.name = "Badge";
    d.parameters = {{"Profit", Type::Trigger, 0}, {"Enabled", Type::Bool, 0}};
    // Flash is half a second long and leaves after one full play, with no condition to meet.
    Controller::Transition back;
    back.destination = "Idle";
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    // The nested braces fill fields by position: the machine's name, its states, one empty list,
    // then the default state. They have to follow the order in which the fields are declared.
    d.layers = {{"Base",
                 {"Base",
                  {{"Idle",
                    1.0f,
                    true,
                    1.0f,
                    {To("Flash", {{Mode::If, "Profit", 0}, {Mode::If, "Enabled", 0}})},
                    {}},
                   {"Flash", 0.5f, false, 1.0f, {back}, {}}},
                  {},
                  "Idle",
                  {},
                  {},
                  {}}}};
    Animator& animator = Make(Controller::Create(std::move(d)));
    const int profit = Animator::StringToHash("Profit");
    // The transition needs both conditions. While "Enabled" is false it cannot fire, so the
    // trigger is not used up.
    animator.SetTrigger(profit);
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_TRUE(animator.IsTriggerSet(profit)) << "kept while its transition cannot fire";
    animator.SetBool("Enabled", true);
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Flash");
    EXPECT_FALSE(animator.IsTriggerSet(profit));
    // Time in Flash counts from its entry, not including the step that entered it: 0.3 / 0.5 =
    // 0.6. The next 0.3 s brings it to 1.2, past the exit time of 1.
    animator.Evaluate(0.3f);
    EXPECT_EQ(animator.CurrentStateName(), "Flash");
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5f);
    animator.Evaluate(0.3f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "once, without a new trigger";
    // "Enabled" still holds, but the trigger was used by the first transition, so Idle stays.
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
}

// An animator whose transitions cannot fire only counts time between
// changes; it must still switch in the very frame a parameter or an exit
// time lets it, however long it waited, and Rebind starts it afresh.
TEST_F(AnimatorTest, AWaitingAnimatorSwitchesInTheFrameItMay) {
    Controller::Definition d;
    d.name = "Waiter";
    d.parameters = {{"Go", Type::Bool, 0}, {"Ring", Type::Trigger, 0}};
    Controller::Transition late = To("Late", {{Mode::If, "Go", 0}}, true);
    late.exitTime = 250.0f;  // 250 plays of a one-second clip
    d.layers = {{"Base",
                 {"Base",
                  {{"Idle", 1.0f, true, 1.0f, {To("Moving", {{Mode::If, "Go", 0}})}, {}},
                   {"Moving", 1.0f, true, 1.0f, {late}, {}},
                   {"Late", 1.0f, true, 1.0f, {To("Idle", {{Mode::If, "Ring", 0}})}, {}}},
                  {},
                  "Idle",
                  {},
                  {},
                  {}}}};
    Animator& animator = Make(Controller::Create(std::move(d)));
    // 1000 steps of 0.1 s on a looping one-second clip: normalized time keeps counting whole plays
    // and reaches 100 instead of wrapping to 0.
    for (int i = 0; i < 1000; ++i) {
        animator.Evaluate(0.1f);
    }
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // Waiting, its clip still plays on, at the speed of each stretch.
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 100.0f, 0.01f);
    // Ten steps of 0.5 s at double speed add 10 plays, giving 110. The new speed must apply from
    // here on; the 100 plays already waited must not be rescaled.
    animator.SetSpeed(2.0f);
    for (int i = 0; i < 10; ++i) {
        animator.Evaluate(0.5f);
    }
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 110.0f, 0.01f);
    animator.SetSpeed(1.0f);
    animator.SetBool("Go", true);
    animator.SetBool("Go", false);  // back before the frame: nothing to do
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetBool("Go", true);
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Moving");
    int frames = 0;
    // The limit on frames ends the loop if the state never changes, so a failure shows as a wrong
    // count and not as a hang.
    while (animator.CurrentStateName() == "Moving" && frames < 10000) {
        animator.Evaluate(0.5f);
        ++frames;
    }
    // 250 plays of one second in steps of 0.5 s make 500 frames. "Go" has to stay true as well,
    // since the transition needs both the condition and the exit time.
    EXPECT_EQ(frames, 500) << "leaves in the frame its exit time is reached";
    EXPECT_EQ(animator.CurrentStateName(), "Late");
    animator.SetTrigger("Ring");
    // One Evaluate takes one transition here: Late goes to Idle, and although "Go" already holds,
    // Moving follows only in the next call.
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Moving") << "Go still holds";
    // Set while in Moving, whose transition does not read "Ring", so the trigger is still pending
    // when Rebind has to clear it.
    animator.SetTrigger("Ring");
    animator.Rebind();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool(Animator::StringToHash("Go")));
    EXPECT_FALSE(animator.IsTriggerSet(Animator::StringToHash("Ring")));
    // With the parameters cleared, a frame after Rebind must find nothing to fire; a "Go" left
    // over from before would lead to Moving.
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // Started again later (the start is remembered): the same start.
    animator.SetBool("Go", true);
    animator.Evaluate(0.1f);
    ASSERT_EQ(animator.CurrentStateName(), "Moving");
    // A second Rebind must give the same result as the first: start state, clip time zero and
    // default parameters, after which "Go" can drive the animator again.
    animator.Rebind();
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FALSE(animator.GetBool(Animator::StringToHash("Go")));
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetBool("Go", true);
    animator.Evaluate(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Moving");
}

// Sets "IsTalking" from its Update at the frames listed (even indexes on,
// odd ones off): a parameter changed during a frame, before the animators'
// LateUpdate.
class TalkSetter : public Component {
public:
    TalkSetter(Animator& animator, std::vector<int> frames)
        : _animator(animator), _frames(std::move(frames)) {}
    void Update() override {
        const auto frame = static_cast<int>(GetScene().GetTime().frameCount);
        // With {40, 90, 200, 230}, talking is on in frames 40 to 89 and 200 to 229 and off
        // otherwise. Frames that are not listed leave the parameter alone.
        for (std::size_t i = 0; i < _frames.size(); ++i) {
            if (_frames[i] == frame) {
                _animator.SetBool("IsTalking", i % 2 == 0);
            }
        }
    }

private:
    Animator& _animator;
    std::vector<int> _frames;
};

TEST(AnimatorRestTest, ARestingAnimatorPlaysAsOneAViewKeepsStepping) {
    // Two scenes alike but for a view stamping one of them every frame: the
    // other's animator rests whenever it sleeps, and both show the same
    // states and clip times after every frame. Parameters change from a
    // component's frame and between frames; frame times vary.
    FakeClock clockA, clockB;
    MemoryLog log;
    Scene headless{clockA, 3, &log};
    Scene watched{clockB, 3, &log};
    // Both scenes are filled by the same code in the same order, so the view's stamps are the one
    // difference between them.
    auto make = [](Scene& scene) -> Animator& {
        auto& animator =
            scene.CreateGameObject("walker").AddComponent<Animator>(WalkerController());
        scene.CreateGameObject("setter").AddComponent<TalkSetter>(
            animator, std::vector<int>{40, 90, 200, 230});
        return animator;
    };
    Animator& a = make(headless);
    Animator& b = make(watched);
    ViewWatch& view = watched.Service<ViewWatch>();
    bool rested = false;
    for (int frame = 1; frame <= 400; ++frame) {
        SCOPED_TRACE(frame);
        // Every third frame is a quarter of a second and the others a sixtieth, so time gathered
        // during a rest is made of unequal steps.
        const float dt = frame % 3 == 0 ? 0.25f : 1.0f / 60.0f;
        // Turned on before frame 300 and off before frame 320, between Steps, to test a change
        // that no component made.
        if (frame == 300 || frame == 320) {
            a.SetBool("IsCarrying", frame == 300);
            b.SetBool("IsCarrying", frame == 300);
        }
        headless.Step(dt);
        watched.Step(dt);
        // Stamped after each Step with the frame just made, which keeps this scene watched and its
        // animator from resting.
        view.MarkDrawn(watched.GetTime().frameCount);
        // Remembers whether a rest occurred at all; without one, the comparison would prove
        // nothing about resting.
        rested = rested || a.Resting();
        EXPECT_FALSE(b.Resting());
        // Read after every frame, also in the middle of a rest, so the state info of a resting
        // animator must already include the time it has not been stepped for. Times may differ
        // slightly because the two reach them by different routes.
        for (int layer = 0; layer < 2; ++layer) {
            EXPECT_EQ(a.CurrentStateName(layer), b.CurrentStateName(layer));
            EXPECT_NEAR(a.GetCurrentAnimatorStateInfo(layer).normalizedTime,
                        b.GetCurrentAnimatorStateInfo(layer).normalizedTime, 1e-3f);
        }
    }
    EXPECT_TRUE(rested);
    EXPECT_EQ(a.CurrentStateName(1), "Carry");
    // A view looking again wakes it for the next frame.
    ASSERT_TRUE(a.Resting());
    // The stamp alone ends the rest; no Step is needed before Resting turns false.
    headless.Service<ViewWatch>().MarkDrawn(headless.GetTime().frameCount);
    EXPECT_FALSE(a.Resting());
}

// A character's pose as a test plays it: whether its shapes were drawn is
// set by hand, and it records the state of every evaluation it is told of.
class RecordedPose : public Component, public AnimatorPose {
public:
    // Keeps its own copy of the state name, so the list shows what was current at each evaluation
    // and not the latest state.
    void OnAnimatorEvaluated(const Animator& animator) override {
        told.emplace_back(animator.CurrentStateName());
    }
    bool IsSeen() const override { return seen; }

    bool seen = true;
    std::vector<std::string> told;
};

// Shop-keepers culled while nobody sees them: not evaluated (at rest while
// no view draws at all), parameters set meanwhile honoured in the first
// frame seen, before the pose is told; one that always animates goes on.
TEST(AnimatorCullingTest, ACulledAnimatorPausesUnseenAndShowsTheAskedStateWhenSeen) {
    FakeClock clock;
    MemoryLog log;
    Scene scene{clock, 3, &log};
    ViewWatch& view = scene.Service<ViewWatch>();
    std::vector<std::string> culledCalls, alwaysCalls;
    GameObject& object = scene.CreateGameObject("keeper");
    auto& culled = object.AddComponent<Animator>(KeeperController(culledCalls, {2, 0, 1}));
    auto& pose = object.AddComponent<RecordedPose>();
    // One object serves for both arguments, being a component and a pose at once.
    culled.SetPose(pose, pose);
    culled.SetCullingMode(Animator::CullingMode::CullCompletely);
    // No culling mode is set here, so this keeper also shows that an animator goes on unseen by
    // default.
    auto& always = scene.CreateGameObject("other keeper")
                       .AddComponent<Animator>(KeeperController(alwaysCalls, {2, 0, 1}));
    ASSERT_EQ(culled.CurrentStateName(), "Pose2");

    // The stamp follows the Step, so a drawn frame also counts for the frame after it. The first
    // undrawn frame after a drawn one is therefore still evaluated.
    auto frames = [&](int count, float dt, bool drawn) {
        for (int i = 0; i < count; ++i) {
            scene.Step(dt);
            if (drawn) {
                view.MarkDrawn(scene.GetTime().frameCount);
            }
        }
    };
    frames(100, 0.1f, false);  // 10 s: Pose2 (3 s) would have ended long ago
    EXPECT_TRUE(culled.Resting());
    EXPECT_EQ(culled.CurrentStateName(), "Pose2");
    EXPECT_EQ(culled.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f) << "paused";
    // These two are the machine and state entries from the start. The other keeper passes 6 soon
    // after 4 s: 2 entries at the start and 3 for each of its first two changes of pose.
    EXPECT_EQ(culledCalls.size(), 2u) << "no machine entered again";
    EXPECT_TRUE(pose.told.empty());
    EXPECT_GT(alwaysCalls.size(), 6u) << "the other went through poses unseen";
    EXPECT_FALSE(always.Resting());

    // The value is stored and can be read back at once, but the state does not follow until a
    // frame is evaluated.
    culled.SetBool("Talk", true);
    frames(50, 0.1f, false);
    EXPECT_TRUE(culled.Resting()) << "a parameter does not wake it";
    EXPECT_EQ(culled.CurrentStateName(), "Pose2");
    EXPECT_TRUE(culled.GetBool(Animator::StringToHash("Talk")));

    // A view draws: the next frame evaluates with the parameter as set.
    view.MarkDrawn(scene.GetTime().frameCount);
    EXPECT_FALSE(culled.Resting());
    frames(1, 0.1f, true);
    ASSERT_EQ(pose.told, std::vector<std::string>{"Chat"}) << "the first pose shown talks";

    // A view draws, but not this character: paused, not resting.
    pose.seen = false;
    culled.SetBool("Talk", false);
    // "Talk" is off for 4 s, yet the character stays in "Chat" and the pose is told nothing,
    // because culling stops the evaluation even though a view is drawing.
    frames(40, 0.1f, true);
    EXPECT_FALSE(culled.Resting());
    EXPECT_EQ(culled.CurrentStateName(), "Chat");
    EXPECT_EQ(pose.told.size(), 1u);
    pose.seen = true;
    frames(1, 0.1f, true);
    EXPECT_EQ(culled.CurrentStateName(), "Pose0") << "back to waiting, the next pose drawn";
    EXPECT_EQ(pose.told.back(), "Pose0");

    // A long absence is not played back: it goes on from where it stopped.
    frames(2, 0.2f, true);
    const float before = culled.GetCurrentAnimatorStateInfo(0).normalizedTime;
    frames(1, 0.2f, false);  // after the last drawn frame: nothing draws now
    const float paused = culled.GetCurrentAnimatorStateInfo(0).normalizedTime;
    const std::size_t entered = culledCalls.size();
    // Far longer than any pose. If the missed time were played back on return, Pose0 would end and
    // add entries to the calls.
    frames(100000, 1.0f, false);
    EXPECT_EQ(culled.GetCurrentAnimatorStateInfo(0).normalizedTime, paused);
    view.MarkDrawn(scene.GetTime().frameCount);
    frames(1, 0.2f, true);
    EXPECT_EQ(culled.CurrentStateName(), "Pose0");
    EXPECT_NEAR(culled.GetCurrentAnimatorStateInfo(0).normalizedTime, paused + (paused - before),
                1e-5f);
    EXPECT_EQ(culledCalls.size(), entered);

    // Set to always animate, it is stepped again at once, seen or not.
    frames(3, 0.1f, false);
    ASSERT_TRUE(culled.Resting());
    const std::size_t resting = culledCalls.size();
    // The mode change wakes it by itself, before any Step. The following 4 s are more than Pose0
    // has left, so a new entry must appear.
    culled.SetCullingMode(Animator::CullingMode::AlwaysAnimate);
    EXPECT_FALSE(culled.Resting());
    frames(40, 0.1f, false);
    EXPECT_GT(culledCalls.size(), resting) << "the pose ended and another began";
    EXPECT_TRUE(log.Lines().empty());
}

// Each change of activity has its cause: a frame that finds nothing can
// fire puts it to sleep, an unwatched sleep rests, a parameter wakes a rest
// that owes time, a culled character with no view at all rests paused, and
// a view looking again wakes that rest to what it was doing before.
TEST(AnimatorActivityTest, EachChangeOfActivityHasItsCause) {
    using Activity = Animator::Activity;
    FakeClock clock;
    MemoryLog log;
    Scene scene{clock, 3, &log};
    ViewWatch& view = scene.Service<ViewWatch>();
    GameObject& object = scene.CreateGameObject("walker");
    auto& animator = object.AddComponent<Animator>(WalkerController());
    auto& pose = object.AddComponent<RecordedPose>();
    animator.SetPose(pose, pose);
    // A frame counts as watched when a view drew it or the one before.
    auto frame = [&](bool drawn) {
        scene.Step(0.1f);
        if (drawn) {
            view.MarkDrawn(scene.GetTime().frameCount);
        }
    };
    // Two frames are needed: the first undrawn one still counts as watched if the frame before it
    // was drawn.
    auto unwatched = [&] {
        frame(false);
        frame(false);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        Activity expected;
    };
    // The steps form one sequence on one animator: each starts from the activity, parameters and
    // visibility left by those before it, so none can be moved or removed alone.
    const std::vector<Step> steps = {
        {"made, before any frame", [] {}, Activity::Running},
        {"a watched frame with nothing to fire", [&] { frame(true); }, Activity::Asleep},
        {"unwatched frames asleep", unwatched, Activity::Resting},
        {"a parameter changes", [&] { animator.SetBool("IsTalking", true); }, Activity::Running},
        {"its frame fires the transition", [&] { frame(true); }, Activity::Running},
        {"the next finds nothing to fire", [&] { frame(true); }, Activity::Asleep},
        {"culled, unseen, a view still draws",
         [&] {
             // The frame is still drawn, so a view exists and the unseen animator stays asleep; it
             // takes unwatched frames to turn this into a culled rest.
             animator.SetCullingMode(Animator::CullingMode::CullCompletely);
             pose.seen = false;
             frame(true);
         },
         Activity::Asleep},
        {"culled, no view at all", unwatched, Activity::RestingCulled},
        {"a parameter does not wake a culled rest", [&] { animator.SetBool("IsTalking", false); },
         Activity::RestingCulled},
        {"a view looks: awake, with a parameter to look at",
         [&] { view.MarkDrawn(scene.GetTime().frameCount); }, Activity::Running},
        {"seen again, the walk resumes",
         [&] {
             // The first frame evaluates the "IsTalking" change made during the rest and goes back
             // to Walk; the second finds nothing to fire and falls asleep.
             pose.seen = true;
             frame(true);
             frame(true);
         },
         Activity::Asleep},
        {"culled asleep, no view",
         [&] {
             // The culling mode set earlier still applies, so hiding the pose is enough.
             pose.seen = false;
             unwatched();
         },
         Activity::RestingCulled},
        {"a view looks: asleep as it was", [&] { view.MarkDrawn(scene.GetTime().frameCount); },
         Activity::Asleep},
        {"culled again, then always animating",
         [&] {
             // Enters the culled rest first, so that the mode change is what ends it. No parameter
             // changed meanwhile, so it returns to sleep and not to running.
             unwatched();
             animator.SetCullingMode(Animator::CullingMode::AlwaysAnimate);
         },
         Activity::Asleep},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(animator.GetActivity(), step.expected);
        const bool rests =
            step.expected == Activity::Resting || step.expected == Activity::RestingCulled;
        EXPECT_EQ(animator.Resting(), rests) << "stepped exactly when not at rest";
    }
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AnimatorControllerErrors, FaultsNameTheControllerAndWhatIsWrong) {
    // A valid definition; each case breaks one thing in a fresh copy, so faults do not add up. The
    // last check creates it unchanged, proving that the errors come from the changes.
    auto base = [] {
        Controller::Definition d;
        d.name = "Broken";
        d.parameters = {{"Flag", Type::Bool, 0}, {"Count", Type::Int, 0}};
        Controller::Layer layer;
        layer.name = "Base";
        layer.stateMachine.name = "Base";
        layer.stateMachine.defaultState = "A";
        layer.stateMachine.states = {{"A", 1, true, 1, {}, {}}, {"B", 1, true, 1, {}, {}}};
        d.layers = {layer};
        return d;
    };
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*change)(Controller::Definition&);
        std::string message;
    };
    const std::vector<Case> cases = {
        {"unknown destination",
         [](Controller::Definition& d) {
             d.layers[0].stateMachine.states[0].transitions = {To("C", {})};
         },
         "animator controller 'Broken', layer 'Base': a transition of state 'A' leads to 'C', "
         "which is not a state"},
        {"unknown parameter",
         [](Controller::Definition& d) {
             d.layers[0].stateMachine.states[0].transitions = {To("B", {{Mode::If, "Missing", 0}})};
         },
         "animator controller 'Broken', layer 'Base': a condition of state 'A' reads 'Missing', "
         "which is not a parameter"},
        {"condition of another kind",
         [](Controller::Definition& d) {
             // "Count" exists but is an Int, which the mode If does not accept; this must give a
             // different message from a missing parameter.
             d.layers[0].stateMachine.states[0].transitions = {To("B", {{Mode::If, "Count", 0}})};
         },
         "animator controller 'Broken', layer 'Base': a condition of state 'A' does not fit the "
         "kind of parameter 'Count'"},
        {"no default",
         [](Controller::Definition& d) { d.layers[0].stateMachine.defaultState.clear(); },
         "animator controller 'Broken', layer 'Base': state machine 'Base' has no default state"},
        {"duplicate state",
         [](Controller::Definition& d) { d.layers[0].stateMachine.states[1].name = "A"; },
         "animator controller 'Broken', layer 'Base': the name 'A' is used twice in state "
         "machine 'Base'"},
        {"duplicate parameter", [](Controller::Definition& d) { d.parameters[1].name = "Flag"; },
         "animator controller 'Broken': the parameter 'Flag' is declared twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Controller::Definition d = base();
        c.change(d);
        try {
            Controller::Create(std::move(d));
            // Records the failure without ending the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            // The expected side is a std::string, so the text is compared and not the pointers.
            EXPECT_EQ(error.what(), c.message);
        }
    }
    EXPECT_NO_THROW(Controller::Create(base()));
}

TEST(AnimatorHashTest, SameNameSameKeyAndNamesDiffer) {
    // Both functions must give the same key, so that a hash made by either finds the same
    // parameter. Letter case counts: "Talk" and "talk" differ.
    EXPECT_EQ(Animator::StringToHash("IsTalking"), AnimatorHash("IsTalking"));
    EXPECT_NE(Animator::StringToHash("IsTalking"), Animator::StringToHash("IsCarrying"));
    EXPECT_NE(Animator::StringToHash("Talk"), Animator::StringToHash("talk"));
}

}  // namespace
}  // namespace rue::engine
