/*
 * Checks the life of objects and components in a scene: when callbacks come, in which order, and
 * what a change made in the middle of a frame still affects. Most tests build a few objects, call
 * Step to run a frame and compare a shared list that the components wrote into. Start, Update and
 * LateUpdate come from Step, while waking, enabling and disabling answer the call that causes
 * them. Destroys wait for the end of a frame. Table tests build a new scene for a case, except the
 * ancestor test, whose changes build on one another.
 */
#include "engine/Scene/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/HeadlessRunner.h"

namespace rue::engine {
namespace {

// Records every callback it receives, tagged with its own name.
class Recorder : public Component {
public:
    // Keeps a reference to the list and writes to it as late as OnDestroy, so the list must
    // outlive the scene.
    Recorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void OnDisable() override { Add("OnDisable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnApplicationFocus(bool focus) override { Add(focus ? "Focus" : "Unfocus"); }
    void OnApplicationQuit() override { Add("Quit"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* what) { _log.push_back(_tag + "." + what); }
    std::vector<std::string>& _log;
    std::string _tag;
};

class SceneTest : public ::testing::Test {
protected:
    FakeClock clock;
    MemoryLog log;
    // Before the scene: destroying the scene still calls the recorders.
    std::vector<std::string> calls;
    // The last member and so the first to be destroyed, while the clock and the log it was given
    // still exist.
    Scene scene{clock, 1, &log};
};

TEST_F(SceneTest, LifecycleRunsInFrameOrder) {
    GameObject& object = scene.CreateGameObject("a");
    object.AddComponent<Recorder>(calls, "a");
    // On an active object, adding the component awakens and enables it before AddComponent
    // returns; Start waits for a step.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    calls.clear();

    scene.Step(0.1f);
    scene.Step(0.1f);
    // Two frames but one Start, which comes just ahead of the first Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate", "a.Update",
                                               "a.LateUpdate"}));
    calls.clear();

    scene.SendApplicationFocus(false);
    scene.SendApplicationQuit();
    object.SetActive(false);
    scene.Step(0.1f);  // inactive: nothing steps
    // Coming back gives OnEnable but no second Awake or Start.
    object.SetActive(true);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"a.Unfocus", "a.Quit", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(SceneTest, ObjectsCreatedDuringAFrameStartInTheNextOne) {
    struct Spawner : Component {
        std::vector<std::string>* calls;
        bool spawned = false;
        void Update() override {
            // Without this guard, further frames would spawn more recorders and add their calls to
            // the list.
            if (!spawned) {
                spawned = true;
                GetScene().CreateGameObject("late").AddComponent<Recorder>(*calls, "late");
            }
        }
    };
    auto& spawner = scene.CreateGameObject("spawner").AddComponent<Spawner>();
    // Set before the first step, since Update dereferences the pointer.
    spawner.calls = &calls;
    scene.Step(0.1f);
    // An object made during the update pass awakens at once, but gets neither Start nor either
    // update in that frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    scene.Step(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                               "late.Update", "late.LateUpdate"}));
}

TEST_F(SceneTest, DestroyTakesEffectAtFrameEndWithChildrenAndEmptiesRefs) {
    GameObject& parent = scene.CreateGameObject("parent");
    GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    auto& recorder = child.AddComponent<Recorder>(calls, "child");
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recorderRef(recorder);
    // Lets the recorder start first, so that Start does not appear among the calls of its last
    // frame.
    scene.Step(0.1f);
    calls.clear();

    scene.Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the end of the frame
    scene.Step(0.1f);
    EXPECT_FALSE(parentRef);
    // The child was not named in the call: it goes because its parent does, and references to its
    // components empty too.
    EXPECT_FALSE(recorderRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    // It still runs the rest of the frame it was destroyed in, then goes.
    EXPECT_EQ(calls, (std::vector<std::string>{"child.Update", "child.LateUpdate",
                                               "child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(scene.Find("child"), nullptr);
    EXPECT_EQ(scene.Objects().size(), 0u);
}

// Writes its number into a shared list on every update.
struct Numbered : Component {
    Numbered(std::vector<int>& seen, int number) : seen(seen), number(number) {}
    void Update() override { seen.push_back(number); }
    std::vector<int>& seen;
    int number;
};

TEST_F(SceneTest, UpdatesAndObjectsKeepCreationOrderThroughManyDestroys) {
    // Object i survives when i % 5 == 4; otherwise it goes in round i % 5,
    // whole, or (one in four) only its component. That is far more than the
    // scene lets pile up before it closes the gaps destroys leave.
    constexpr int Count = 300;
    // 99 stands for "never destroyed": i = 4 survives, while i = 7 goes in round 7 % 5 = 2.
    auto roundOf = [](int i) { return i % 5 == 4 ? 99 : i % 5; };
    // For i = 20, (20 / 5) % 4 = 0, so its object stays without the component; for i = 6, (6 / 5)
    // % 4 = 1, so the whole object goes.
    auto onlyComponent = [](int i) { return (i / 5) % 4 == 0; };
    std::vector<int> seen;
    // Pointers to destroyed objects stay in this list and dangle, so code below must check an
    // index before it uses the entry.
    std::vector<GameObject*> objects;
    for (int i = 0; i < Count; ++i) {
        GameObject& object = scene.CreateGameObject("n" + std::to_string(i));
        object.AddComponent<Numbered>(seen, i);
        objects.push_back(&object);
    }
    scene.Step(0.1f);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<int> expected;
        for (int i = 0; i < Count; ++i) {
            if (roundOf(i) == round) {
                if (onlyComponent(i)) {
                    scene.Destroy(*objects[i]->GetComponent<Numbered>());
                } else {
                    scene.Destroy(*objects[i]);
                }
            }
            // Uses >= because this round's victims still update in the frame that destroys them:
            // round 0 expects all 300.
            if (roundOf(i) >= round) {
                expected.push_back(i);
            }
        }
        seen.clear();
        scene.Step(0.1f);  // what is destroyed still updates in this frame
        EXPECT_EQ(seen, expected);
        // Each round takes 60 components, so the second frame expects 240 after round 0 and the 60
        // survivors after round 3.
        std::erase_if(expected, [&](int i) { return roundOf(i) == round; });
        seen.clear();
        scene.Step(0.1f);
        EXPECT_EQ(seen, expected);
    }
    std::vector<std::string> names;
    std::vector<std::string> expectedNames;
    for (const auto& object : scene.Objects()) {
        names.push_back(object->Name());
    }
    for (int i = 0; i < Count; ++i) {
        // Objects that lost just their component stay listed: 15 groups of five remain whole and
        // 45 keep one object, 75 + 45 = 120 names.
        if (roundOf(i) == 99 || onlyComponent(i)) {
            expectedNames.push_back("n" + std::to_string(i));
            EXPECT_EQ(objects[i]->GetComponent<Numbered>() != nullptr, roundOf(i) == 99) << i;
        }
    }
    EXPECT_EQ(names, expectedNames);
    EXPECT_EQ(scene.Objects().size(), expectedNames.size());
    EXPECT_EQ(scene.Find("n6"), nullptr);
    // Its component went in round 0, but the object itself is still found, at the same address as
    // before.
    EXPECT_EQ(scene.Find("n20"), objects[20]);
    // What comes next is created, and updates, after the survivors.
    scene.CreateGameObject("last").AddComponent<Numbered>(seen, 1000);
    scene.Step(0.1f);
    // Drops the frame in which the new component started, so front and back describe one frame.
    seen.clear();
    scene.Step(0.1f);
    EXPECT_EQ(seen.back(), 1000);
    // The lowest index with i % 5 == 4 is 4, so the oldest survivor still updates first.
    EXPECT_EQ(seen.front(), 4);
    EXPECT_EQ(scene.Objects().size(), expectedNames.size() + 1);
}

TEST_F(SceneTest, DestroysAskedForDuringUpdatesWaitForTheEndOfTheFrame) {
    // Destroys the objects it was given and its own object in its first update.
    struct Destroyer : Component {
        std::vector<GameObject*> victims;
        void Update() override {
            for (GameObject* victim : victims) {
                // Called in the middle of the update pass: late has not had its turn yet and early
                // already has, and both must finish the frame.
                GetScene().Destroy(*victim);
            }
            // The pointers dangle once the frame ends, so they are dropped here.
            victims.clear();
            GetScene().Destroy(GetGameObject());
        }
    };
    // Takes another object with it.
    struct Chain : Component {
        GameObject* next = nullptr;
        // Asks for another destroy while the scene is already carrying destroys out. Needs next to
        // be set, as it is dereferenced unchecked.
        void OnDestroy() override { GetScene().Destroy(*next); }
    };
    GameObject& early = scene.CreateGameObject("early");
    early.AddComponent<Recorder>(calls, "early");
    auto& destroyer = scene.CreateGameObject("destroyer").AddComponent<Destroyer>();
    GameObject& late = scene.CreateGameObject("late");
    late.AddComponent<Recorder>(calls, "late");
    GameObject& tail = scene.CreateGameObject("tail");
    tail.AddComponent<Recorder>(calls, "tail");
    late.AddComponent<Chain>().next = &tail;
    scene.CreateGameObject("keeper").AddComponent<Recorder>(calls, "keeper");
    // Late is listed ahead of early, against creation order, to show that destroys are carried out
    // in the order they were asked for.
    destroyer.victims = {&late, &early};
    scene.Step(0.1f);
    // Keeps the updates and destroys and then empties the list, so the next call sees just the
    // frame after.
    auto updatesAndDestroys = [&] {
        std::vector<std::string> kept;
        for (const std::string& call : calls) {
            if (call.ends_with(".Update") || call.ends_with(".OnDestroy")) {
                kept.push_back(call);
            }
        }
        calls.clear();
        return kept;
    };
    // Late updates although its destroy was asked for before its turn. Tail, asked for only while
    // late is being destroyed, still goes in the same frame, last.
    EXPECT_EQ(
        updatesAndDestroys(),
        (std::vector<std::string>{"early.Update", "late.Update", "tail.Update", "keeper.Update",
                                  "late.OnDestroy", "early.OnDestroy", "tail.OnDestroy"}));
    scene.Step(0.1f);
    EXPECT_EQ(updatesAndDestroys(), (std::vector<std::string>{"keeper.Update"}));
    ASSERT_EQ(scene.Objects().size(), 1u);
    EXPECT_EQ((*scene.Objects().begin())->Name(), "keeper");
}

TEST_F(SceneTest, StartsGoInCreationOrderOverComponentsThatCanStart) {
    // Activates another object from its Start.
    struct Waker : Component {
        GameObject* sleeper = nullptr;
        // The sleeper's recorder awakens and is enabled inside this call, in the middle of the
        // start pass.
        void Start() override { sleeper->SetActive(true); }
    };
    struct Case {
        std::string name;
        bool wakerFirst;
        std::vector<std::string> firstFrame;
        std::vector<std::string> secondFrame;
    };
    const std::vector<Case> cases{
        // Woken ahead of the starts: it starts in the same frame.
        {"woken by an older component",
         true,
         {"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"},
         {"s.Update", "s.LateUpdate"}},
        // Woken behind them: the starts of this frame have passed it.
        {"woken by a newer component",
         false,
         {"s.Awake", "s.OnEnable"},
         {"s.Start", "s.Update", "s.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock caseClock;
        std::vector<std::string> caseCalls;
        // Declared after the list, so the list still exists when the end of the scene calls
        // OnDestroy on the recorder.
        Scene caseScene{caseClock, 1, &log};
        // Creation order is what the cases vary: the waker is made either here or after the
        // sleeper, and null means that it is still to come.
        Waker* waker =
            c.wakerFirst ? &caseScene.CreateGameObject("waker").AddComponent<Waker>() : nullptr;
        GameObject& sleeper = caseScene.CreateGameObject("sleeper");
        // Switched off before the recorder is added, so that Awake too waits until the waker acts.
        sleeper.SetActive(false);
        sleeper.AddComponent<Recorder>(caseCalls, "s");
        if (waker == nullptr) {
            waker = &caseScene.CreateGameObject("waker").AddComponent<Waker>();
        }
        // Must be set before the first step, where Start dereferences it.
        waker->sleeper = &sleeper;
        caseScene.Step(0.1f);
        // With the waker newer, the start pass has gone by the sleeper when it wakes, so it gets
        // no Update without a Start and begins a frame later.
        EXPECT_EQ(caseCalls, c.firstFrame);
        caseCalls.clear();
        caseScene.Step(0.1f);
        EXPECT_EQ(caseCalls, c.secondFrame);
        caseCalls.clear();
    }
}

TEST_F(SceneTest, AComponentStartsOnceWhenItFirstCanWhateverMadeItReady) {
    GameObject& shelf = scene.CreateGameObject("shelf");
    shelf.SetActive(false);
    GameObject& moved = scene.CreateGameObject("moved");
    moved.AddComponent<Recorder>(calls, "moved");
    GameObject& switched = scene.CreateGameObject("switched");
    auto& off = switched.AddComponent<Recorder>(calls, "switched");
    off.SetEnabled(false);
    // Put away before its first frame; brought back with no OnEnable.
    moved.GetTransform().SetParent(&shelf.GetTransform());
    // Drops the Awake, OnEnable and OnDisable calls of the preparation; the frames below must add
    // nothing.
    calls.clear();
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_TRUE(calls.empty());

    // Only the parent changes here, so moved gets no OnEnable, yet it must still be noticed as
    // ready to start.
    moved.GetTransform().SetParent(nullptr);
    off.SetEnabled(true);
    scene.Step(0.1f);
    // Switched became ready through a different call and after moved; the starts still go by
    // creation order.
    EXPECT_EQ(calls, (std::vector<std::string>{"switched.OnEnable", "moved.Start", "switched.Start",
                                               "moved.Update", "switched.Update",
                                               "moved.LateUpdate", "switched.LateUpdate"}));
    calls.clear();
    off.SetEnabled(false);
    off.SetEnabled(true);
    // Off and on again after the start: OnDisable and OnEnable repeat, Start does not.
    moved.SetActive(false);
    moved.SetActive(true);
    scene.Step(0.1f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "switched.OnDisable", "switched.OnEnable", "moved.OnDisable", "moved.OnEnable",
                  "moved.Update", "switched.Update", "moved.LateUpdate", "switched.LateUpdate"}));
}

TEST_F(SceneTest, AStartedComponentUpdatesExactlyWhileEnabledAndActive) {
    // Each step changes one thing, then a frame tells whether it updated.
    // d/e: disable/enable the component; o/a: deactivate/activate its object;
    // p/P: its parent off/on; s/r: move it onto an inactive shelf / back;
    // z/w: it rests / stops resting.
    struct Case {
        std::string steps;
        // In "opaP" the object goes off, then its parent; the object comes back under an inactive
        // parent (still 0), and the parent's return gives the 1: "0001".
        std::string updates;  // per step: 1 updated, 0 did not
    };
    const std::vector<Case> cases{
        {"de", "01"},     {"doae", "0001"}, {"odae", "0001"}, {"pdPe", "0001"}, {"dpeP", "0001"},
        {"sr", "01"},     {"dsre", "0001"}, {"sdre", "0001"}, {"opaP", "0001"}, {"pspr", "0000"},
        {"zw", "01"},     {"zdwe", "0001"}, {"dzew", "0001"}, {"zoaw", "0001"}, {"ozwa", "0001"},
        {"zpPw", "0001"}, {"zsrw", "0001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        FakeClock caseClock;
        std::vector<std::string> caseCalls;
        Scene caseScene{caseClock, 1, &log};
        GameObject& shelf = caseScene.CreateGameObject("shelf");
        shelf.SetActive(false);
        GameObject& parent = caseScene.CreateGameObject("parent");
        GameObject& object = caseScene.CreateGameObject("object", &parent.GetTransform());
        auto& recorder = object.AddComponent<Recorder>(caseCalls, "c");
        // Starting first leaves the component's state as the one thing that decides about later
        // updates.
        caseScene.Step(0.1f);  // started
        std::string updates;
        for (const char step : c.steps) {
            switch (step) {
                case 'd':
                    recorder.SetEnabled(false);
                    break;
                case 'e':
                    recorder.SetEnabled(true);
                    break;
                case 'o':
                    object.SetActive(false);
                    break;
                case 'a':
                    object.SetActive(true);
                    break;
                case 'p':
                    parent.SetActive(false);
                    break;
                case 'P':
                    parent.SetActive(true);
                    break;
                case 's':
                    // Both parents are remembered by the test, so "r" returns the object under its
                    // first parent even if that one is inactive, as in "pspr".
                    object.GetTransform().SetParent(&shelf.GetTransform());
                    break;
                case 'r':
                    object.GetTransform().SetParent(&parent.GetTransform());
                    break;
                case 'z':
                    // Rest is separate from enabled and active: in "zdwe" waking a disabled
                    // component still gives 0, and enabling it then gives 1.
                    recorder.SetResting(true);
                    break;
                case 'w':
                    recorder.SetResting(false);
                    break;
            }
            // The list must not hold the frame before, whose "c.Update" would count as an update
            // in this one.
            caseCalls.clear();
            caseScene.Step(0.1f);
            const bool updated =
                std::find(caseCalls.begin(), caseCalls.end(), "c.Update") != caseCalls.end();
            updates += updated ? '1' : '0';
        }
        EXPECT_EQ(updates, c.updates);
    }
}

// Wakes another component from its own Update.
class Waker : public Component {
public:
    // Must point at a component before the first Update, which uses it unchecked.
    Component* sleeper = nullptr;
    void Update() override { sleeper->SetResting(false); }
};

TEST_F(SceneTest, ARestingComponentWokenByAnEarlierOneStepsInThatFrame) {
    GameObject& object = scene.CreateGameObject("object");
    // Added ahead of the sleeper, so its Update runs first; that order is what lets a wake take
    // effect in the same frame.
    auto& waker = object.AddComponent<Waker>();
    auto& sleeper = object.AddComponent<Recorder>(calls, "s");
    waker.sleeper = &sleeper;
    // Stays off through the resting frames, or its Update would end the rest at once.
    waker.SetEnabled(false);
    scene.Step(0.1f);  // both started
    sleeper.SetResting(true);
    calls.clear();
    scene.Step(0.1f);
    scene.Step(0.1f);
    EXPECT_TRUE(calls.empty());
    // Resting keeps its enable state: disabling it still tells it.
    sleeper.SetEnabled(false);
    sleeper.SetEnabled(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"s.OnDisable", "s.OnEnable"}));
    calls.clear();
    waker.SetEnabled(true);
    scene.Step(0.1f);
    // Both passes reach the sleeper, with no second Start: its turn in the update pass was still
    // ahead when it was woken.
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Update", "s.LateUpdate"}));
    EXPECT_FALSE(sleeper.Resting());
}

// Records its own Update and LateUpdate by number; one of them, in one pass,
// changes another (or itself) and the table says what that one still gets
// in the same frame. Enough of them to span several words of the scene's
// stepping sets, so targets sit in the same word as the actor, a later one,
// an earlier one, and the last, partly filled one.
struct Scripted : Component {
    Scripted(std::vector<std::string>& seen, int number) : seen(seen), number(number) {}
    void Update() override { Pass('U'); }
    void LateUpdate() override { Pass('L'); }
    void Pass(char pass) {
        // Recorded before acting, so a component that rests, disables or destroys itself still
        // shows the pass it is in.
        seen.push_back(std::to_string(number) + pass);
        if (pass == actIn && act) {
            // Moved out and cleared before the call, so the action runs once; a moved-from
            // std::function is not guaranteed to be empty, hence the explicit null.
            auto once = std::move(act);
            act = nullptr;
            once();
        }
    }
    std::vector<std::string>& seen;
    int number;
    // Zero matches neither 'U' nor 'L', so a component without a script only records.
    char actIn = 0;
    std::function<void()> act;
};

TEST_F(SceneTest, WhatAPassChangesShowsInThatPassFromTheNextComponentOn) {
    // Counted in 64s, the numbers fall into 0 to 63, 64 to 127 and a short rest of 128 to 139; the
    // pairs 62, 63 and 63, 64 sit on either side of a border.
    constexpr int Count = 140;
    struct Case {
        char pass;  // the actor acts in its Update ('U') or LateUpdate ('L')
        int actor;
        int target;
        char action;  // z rest, w wake, d disable, e enable, o object off, a object on,
                      // x destroy, n a new component on the target's object
        bool update;  // whether the target updates in that frame
        // Decided separately from the update: actor 100 resting target 10 in its Update comes too
        // late for that Update (true) but in time for LateUpdate (false).
        bool lateUpdate;
    };
    // clang-format off
    const std::vector<Case> cases{
        {'U', 10, 20, 'z', false, false},  {'U', 10, 100, 'z', false, false},
        {'U', 100, 10, 'z', true, false},  {'U', 10, 10, 'z', true, false},
        {'U', 10, 20, 'w', true, true},    {'U', 10, 139, 'w', true, true},
        {'U', 62, 63, 'w', true, true},    {'U', 63, 64, 'w', true, true},
        {'U', 100, 10, 'w', false, true},  {'U', 70, 65, 'w', false, true},
        {'U', 10, 20, 'd', false, false},  {'U', 10, 130, 'e', true, true},
        {'U', 130, 10, 'e', false, true},  {'U', 10, 20, 'o', false, false},
        {'U', 10, 75, 'a', true, true},    {'U', 10, 20, 'x', true, true},
        {'U', 10, 10, 'x', true, true},    {'U', 10, 139, 'n', true, true},
        {'L', 10, 20, 'z', true, false},   {'L', 10, 10, 'd', true, true},
        {'L', 10, 20, 'w', false, true},   {'L', 100, 10, 'w', false, false},
        {'L', 5, 133, 'a', false, true},   {'L', 5, 133, 'o', true, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.pass) + " " + std::to_string(c.actor) + " " + c.action + " " +
                     std::to_string(c.target));
        FakeClock caseClock;
        std::vector<std::string> seen;
        Scene caseScene{caseClock, 1, &log};
        std::vector<Scripted*> all;
        for (int i = 0; i < Count; ++i) {
            all.push_back(&caseScene.CreateGameObject("n" + std::to_string(i))
                               .AddComponent<Scripted>(seen, i));
        }
        // Everything starts here, so the measured frame consists of the two passes alone.
        caseScene.Step(0.1f);  // all started
        Scripted& target = *all[static_cast<std::size_t>(c.target)];
        GameObject& object = target.GetGameObject();
        // The wakes start from the opposite state.
        if (c.action == 'w') {
            // Done after the start, so the wake brings back a component that has stepped before.
            target.SetResting(true);
        } else if (c.action == 'e') {
            target.SetEnabled(false);
        } else if (c.action == 'a') {
            object.SetActive(false);
        }
        Scripted& actor = *all[static_cast<std::size_t>(c.actor)];
        actor.actIn = c.pass;
        // The rest is captured by reference, which holds because the action runs inside the Step
        // below, while the case's variables are alive.
        actor.act = [&, action = c.action] {
            switch (action) {
                case 'z':
                    target.SetResting(true);
                    break;
                case 'w':
                    target.SetResting(false);
                    break;
                case 'd':
                    target.SetEnabled(false);
                    break;
                case 'e':
                    target.SetEnabled(true);
                    break;
                case 'o':
                    object.SetActive(false);
                    break;
                case 'a':
                    object.SetActive(true);
                    break;
                case 'x':
                    // Destroys the component alone. It waits for the end of the frame, so the
                    // table expects both passes even when the actor destroys itself.
                    caseScene.Destroy(target);
                    break;
                case 'n':
                    // The number 1000 is in no expected list: a component added during the frame
                    // must stay silent until the next one.
                    object.AddComponent<Scripted>(seen, 1000);
                    break;
            }
        };
        seen.clear();
        caseScene.Step(0.1f);
        // Everything else keeps its place in each pass.
        std::vector<std::string> expected;
        for (const char pass : {'U', 'L'}) {
            for (int i = 0; i < Count; ++i) {
                // Only the target depends on the table. For actor 100 waking target 10 in Update,
                // "10U" is left out and "10L" is expected.
                const bool runs = i != c.target || (pass == 'U' ? c.update : c.lateUpdate);
                if (runs) {
                    expected.push_back(std::to_string(i) + pass);
                }
            }
        }
        // Compares the full sequence, so a component skipped, repeated or out of place anywhere
        // fails the case, not just a wrong target.
        EXPECT_EQ(seen, expected);
    }
}

// Resting, disabled and inactive components keep their state while the
// scene closes the gaps many destroys left, and step again in their places.
TEST_F(SceneTest, StoppedComponentsKeepTheirStateWhenTheListsClose) {
    constexpr int Count = 300;
    std::vector<int> seen;
    std::vector<Numbered*> all;
    for (int i = 0; i < Count; ++i) {
        all.push_back(
            &scene.CreateGameObject("n" + std::to_string(i)).AddComponent<Numbered>(seen, i));
    }
    scene.Step(0.1f);
    // Keeps 3, 7, 11 and so on: 75 of the 300 stay and 225 go at once.
    auto survives = [](int i) { return i % 4 == 3; };
    auto stopped = [](int i) { return i % 3; };  // 0 steps, 1 rests, 2 disabled or inactive
    for (int i = 0; i < Count; ++i) {
        Numbered& c = *all[static_cast<std::size_t>(i)];
        if (!survives(i)) {
            scene.Destroy(c.GetGameObject());
        } else if (stopped(i) == 1) {
            c.SetResting(true);
        } else if (stopped(i) == 2) {
            if (i % 2) {
                c.SetEnabled(false);
            } else {
                c.GetGameObject().SetActive(false);
            }
        }
    }
    // The victims still update in this frame and are gone after it, so the list is cleared before
    // the frame that counts.
    scene.Step(0.1f);
    std::vector<int> expected;
    for (int i = 0; i < Count; ++i) {
        if (survives(i) && stopped(i) == 0) {
            expected.push_back(i);
        }
    }
    seen.clear();
    scene.Step(0.1f);
    // Survivors that were never stopped are 3, 15, 27 and so on, every twelfth number, 25 in all.
    EXPECT_EQ(seen, expected);
    expected.clear();
    for (int i = 0; i < Count; ++i) {
        if (survives(i)) {
            Numbered& c = *all[static_cast<std::size_t>(i)];
            // Undoes whichever stop was applied; on survivors that kept stepping these calls
            // change nothing.
            c.SetResting(false);
            c.SetEnabled(true);
            c.GetGameObject().SetActive(true);
            expected.push_back(i);
        }
    }
    seen.clear();
    scene.Step(0.1f);
    // All 75 are back in creation order, not in the order of their stops or after those that kept
    // stepping.
    EXPECT_EQ(seen, expected);
}

TEST_F(SceneTest, PrefabCopiesAreIndependentAndAwakeAfterAssembly) {
    struct Counter : Component {
        int value = 0;
    };
    struct Reader : Component {
        // Tells three outcomes apart: -1 never awoken, 0 awoken without a Counter, 1 awoken with
        // one.
        int seen = -1;
        void Awake() override { seen = GetGameObject().GetComponent<Counter>() ? 1 : 0; }
    };
    Prefab prefab{"item", [](GameObject& object) {
                      object.AddComponent<Reader>();
                      object.AddComponent<Counter>();  // added after Reader, seen by its Awake
                  }};
    GameObject& parent = scene.CreateGameObject("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    // The position is in world space even with a parent: x = 1 under a parent at x = 10 gives a
    // local x of 1 - 10 = -9.
    GameObject& a = scene.Instantiate(prefab, &parent.GetTransform(), {1, 2, 3}, YawRotation(90));
    // With no position given, the copy lands on its parent, hence the x of 10 below.
    GameObject& b = scene.Instantiate(prefab, &parent.GetTransform());
    EXPECT_EQ(a.GetComponent<Reader>()->seen, 1);
    a.GetComponent<Counter>()->value = 5;
    // The copy's counter is its own: the 5 written to the other copy does not show here.
    EXPECT_EQ(b.GetComponent<Counter>()->value, 0);
    EXPECT_NEAR(a.GetTransform().Position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(a.GetTransform().LocalPosition().x, -9.0f, 1e-5f);
    EXPECT_NEAR(a.GetTransform().Forward().x, 1.0f, 1e-5f);  // +90 about y faces +x
    EXPECT_NEAR(b.GetTransform().Position().x, 10.0f, 1e-5f);
}

TEST_F(SceneTest, InactiveObjectAwakensWhenFirstActivated) {
    GameObject& parent = scene.CreateGameObject("parent");
    // Off before the child exists, so the child, itself never switched off, is inactive from the
    // beginning.
    parent.SetActive(false);
    GameObject& child = scene.CreateGameObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>(calls, "c");
    EXPECT_TRUE(calls.empty());
    scene.Step(0.1f);
    EXPECT_TRUE(calls.empty());
    parent.SetActive(true);
    scene.Step(0.1f);
    // Nothing was lost by the idle frame: Awake and OnEnable come with the activation, and the
    // first Start follows in the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.Start", "c.Update",
                                               "c.LateUpdate"}));
}

TEST_F(SceneTest, ActivityFollowsEveryAncestorAndReparenting) {
    GameObject& root = scene.CreateGameObject("root");
    GameObject& middle = scene.CreateGameObject("middle", &root.GetTransform());
    GameObject& leaf = scene.CreateGameObject("leaf", &middle.GetTransform());
    GameObject& shelf = scene.CreateGameObject("shelf");
    shelf.SetActive(false);
    auto& recorder = leaf.AddComponent<Recorder>(calls, "leaf");
    struct Case {
        std::string change;
        bool middleActive;
        bool leafActive;
        // Changes are applied to one shared scene in table order, so a case begins from the state
        // the one before it left, and reordering the table breaks it.
        std::function<void()> apply;
    };
    // clang-format off
    const std::vector<Case> cases{
        {"root off", false, false, [&] { root.SetActive(false); }},
        {"leaf off under an inactive root, root on", true, false,
         [&] { leaf.SetActive(false); root.SetActive(true); }},
        {"leaf on", true, true, [&] { leaf.SetActive(true); }},
        {"leaf onto the inactive shelf", true, false,
         [&] { leaf.GetTransform().SetParent(&shelf.GetTransform()); }},
        {"leaf back under the root", true, true,
         [&] { leaf.GetTransform().SetParent(&root.GetTransform()); }},
        {"middle onto the shelf, the leaf stays", false, true,
         [&] { middle.GetTransform().SetParent(&shelf.GetTransform()); }},
        {"leaf under middle on the shelf, shelf on", true, true,
         [&] { leaf.GetTransform().SetParent(&middle.GetTransform()); shelf.SetActive(true); }},
        {"middle off", false, false, [&] { middle.SetActive(false); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.apply();
        // Drops what the change itself caused, such as OnEnable, along with the frame before.
        calls.clear();
        scene.Step(0.1f);
        EXPECT_EQ(middle.ActiveInHierarchy(), c.middleActive);
        EXPECT_EQ(leaf.ActiveInHierarchy(), c.leafActive);
        // The recorder is never disabled, so its state must equal that of the object it sits on.
        EXPECT_EQ(recorder.IsActiveAndEnabled(), c.leafActive);
        const bool updated = std::find(calls.begin(), calls.end(), "leaf.Update") != calls.end();
        EXPECT_EQ(updated, c.leafActive);
    }
}

TEST_F(SceneTest, ErrorInACallbackIsLoggedAndOthersGoOn) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created first, so its exception comes before the good component's turn in the same pass.
    scene.CreateGameObject("bad").AddComponent<Faulty>();
    scene.CreateGameObject("good").AddComponent<Recorder>(calls, "g");
    scene.Step(0.1f);
    EXPECT_TRUE(log.Contains("boom"));
    // The log entry names the object as well as the error text, so the culprit can be found.
    EXPECT_TRUE(log.Contains("'bad'"));
    // The last call being LateUpdate shows that the exception ended neither the update pass nor
    // the frame.
    EXPECT_EQ(calls.back(), "g.LateUpdate");
}

class Waiter : public Component {
public:
    std::vector<std::string> events;
    void Begin() { StartRoutine(Run()); }

private:
    // A coroutine of a member function works through this, so it must not resume after its
    // component is gone; the scene stops it in time.
    Routine Run() {
        events.push_back("started@" + std::to_string(GetScene().GetTime().frameCount));
        co_await NextFrame{};
        events.push_back("frame@" + std::to_string(GetScene().GetTime().frameCount));
        // Counts from the moment the wait begins, not from the start of the routine.
        co_await WaitForSeconds{1.0f};
        events.push_back("second@" + std::to_string(GetScene().GetTime().frameCount));
    }
};

TEST_F(SceneTest, RoutinesResumeAfterUpdatesAndStopWithTheirObject) {
    auto& waiter = scene.CreateGameObject("w").AddComponent<Waiter>();
    waiter.Begin();  // before the first frame: runs at once up to its first wait
    EXPECT_EQ(waiter.events, (std::vector<std::string>{"started@0"}));
    HeadlessRunner runner(scene, clock);
    runner.RunFrames(1, 0.25f);
    // One frame of 0.25 s ends the NextFrame wait, so the one-second wait begins at t = 0.25.
    EXPECT_EQ(waiter.events.back(), "frame@1");
    runner.RunFrames(3, 0.25f);  // t = 1.0: 0.75 s since the wait began
    EXPECT_EQ(waiter.events.size(), 2u);
    runner.RunFrames(1, 0.25f);  // t = 1.25: one second has passed
    // Frame 5 = 1 + 3 + 1, at t = 1.25, the first frame a full second after 0.25.
    EXPECT_EQ(waiter.events.back(), "second@5");
    // A routine that has run to its end no longer counts.
    EXPECT_EQ(scene.RoutineCount(), 0u);

    auto& second = scene.CreateGameObject("w2").AddComponent<Waiter>();
    second.Begin();
    EXPECT_EQ(scene.RoutineCount(), 1u);
    // Takes effect inside the call: the count is zero with no step in between.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(scene.RoutineCount(), 0u);
    // Stopped once, a component's later routines stop as well, however
    // they end: by its object going off, by StopAllRoutines, or with it.
    second.GetGameObject().SetActive(true);
    second.Begin();
    waiter.Begin();
    EXPECT_EQ(scene.RoutineCount(), 2u);
    second.GetGameObject().SetActive(false);
    // Only the routine of the object that went off ends; the one on the other object goes on.
    EXPECT_EQ(scene.RoutineCount(), 1u);
    waiter.StopAllRoutines();
    EXPECT_EQ(scene.RoutineCount(), 0u);
    waiter.Begin();
    scene.Destroy(waiter);
    // A destroyed component's routine goes with it at the end of the frame, so the count is
    // checked after a step.
    scene.Step(0.25f);
    EXPECT_EQ(scene.RoutineCount(), 0u);
}

TEST_F(SceneTest, HeadlessRunnerMovesClockAndTimeTogether) {
    HeadlessRunner runner(scene, clock);
    // The test compares a difference, so it does not depend on where the clock begins.
    const auto before = clock.NowTicks();
    runner.RunSeconds(2.0, 0.5f);
    // 2.0 s in steps of 0.5 s makes four frames, and the clock and the scene's time must both have
    // moved by the full two seconds.
    EXPECT_EQ(runner.Frames(), 4);
    EXPECT_EQ(clock.NowTicks() - before, 2 * Clock::TicksPerSecond);
    EXPECT_FLOAT_EQ(scene.GetTime().TimeSinceStart(), 2.0f);
    EXPECT_FLOAT_EQ(scene.GetTime().deltaTime, 0.5f);
}

}  // namespace
}  // namespace rue::engine
