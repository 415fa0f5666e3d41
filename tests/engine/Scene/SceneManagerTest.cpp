/*
 * Checks how scenes are registered by name, loaded and replaced. LoadScene files a request, and
 * ApplyPendingLoad, which the tests call between frames, carries it out: it ends the old scene,
 * builds the new one and follows requests made while building. Probe components write their
 * callbacks into a journal shared by old and new scenes, so one list shows the order across a
 * change. A second group of types covers scenes made by a factory that own data their objects
 * point at.
 */
#include "engine/Scene/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

// Notes its life in a shared journal; optionally asks for a scene from
// Awake or from its first Update.
class Probe : public Component {
public:
    // The journal is held by reference and written as late as OnDestroy, so it must outlive the
    // scene. An empty scene name means that no load is asked for.
    Probe(std::vector<std::string>& journal, std::string tag, std::string loadOnAwake = "",
          std::string loadOnUpdate = "")
        : _journal(journal),
          _tag(std::move(tag)),
          _loadOnAwake(std::move(loadOnAwake)),
          _loadOnUpdate(std::move(loadOnUpdate)) {}

    void Awake() override {
        _journal.push_back(_tag + ".Awake");
        if (!_loadOnAwake.empty()) {
            // The lookup is used unchecked, which relies on the manager having attached itself to
            // the scene before the build function adds objects.
            GetScene().FindService<SceneManager>()->LoadScene(_loadOnAwake);
        }
    }
    void Start() override { _journal.push_back(_tag + ".Start"); }
    void Update() override {
        _journal.push_back(_tag + ".Update");
        if (!_loadOnUpdate.empty()) {
            // The running scene stays in place after this call, so the rest of its frame still
            // goes through.
            GetScene().FindService<SceneManager>()->LoadScene(_loadOnUpdate);
        }
    }
    void OnDestroy() override { _journal.push_back(_tag + ".OnDestroy"); }

private:
    std::vector<std::string>& _journal;
    std::string _tag, _loadOnAwake, _loadOnUpdate;
};

class SceneManagerTest : public ::testing::Test {
protected:
    // The journal outlives the manager: the last scene logs into it as it goes.
    std::vector<std::string> journal;
    FakeClock clock;
    MemoryLog log;
    // Declared after the clock and the log it was given, so it is destroyed before them.
    SceneManager manager{clock, log, 7};
};

TEST_F(SceneManagerTest, LoadsARegisteredSceneWithTheSetupAndItself) {
    int setups = 0;
    manager.SetSceneSetup([&](Scene&) { ++setups; });
    manager.Register("Game", [&](Scene& scene) {
        scene.CreateGameObject("shop").AddComponent<Probe>(journal, "shop");
    });
    EXPECT_EQ(manager.Current(), nullptr);
    // With no request waiting the call reports false, which tells a frame loop that the scene has
    // not changed.
    EXPECT_FALSE(manager.ApplyPendingLoad()) << "nothing asked for";

    manager.LoadScene("Game");
    EXPECT_EQ(manager.Current(), nullptr) << "a load waits for the frame loop";
    ASSERT_TRUE(manager.ApplyPendingLoad());
    ASSERT_NE(manager.Current(), nullptr);
    EXPECT_EQ(manager.CurrentName(), "Game");
    EXPECT_EQ(manager.Current()->FindService<SceneManager>(), &manager);
    EXPECT_EQ(setups, 1);
    // Loading awakens the objects but does not step them: Start and Update are absent until a
    // frame runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"shop.Awake"}));
}

TEST_F(SceneManagerTest, ALoadAskedForDuringAFrameReplacesTheSceneAfterIt) {
    manager.Register("Start", [&](Scene& scene) {
        scene.CreateGameObject("button").AddComponent<Probe>(journal, "start", "", "Game");
        // Created after the button, so its Update comes after the request and shows that the frame
        // was not cut short.
        scene.CreateGameObject("other").AddComponent<Probe>(journal, "other");
    });
    manager.Register("Game", [&](Scene& scene) {
        scene.CreateGameObject("shop").AddComponent<Probe>(journal, "game");
    });
    manager.LoadScene("Start");
    manager.ApplyPendingLoad();
    manager.Current()->Step(0.1f);
    EXPECT_TRUE(manager.HasPendingLoad());
    EXPECT_EQ(manager.CurrentName(), "Start") << "the frame finishes in the old scene";
    ASSERT_TRUE(manager.ApplyPendingLoad());
    EXPECT_EQ(manager.CurrentName(), "Game");
    // Both OnDestroy entries come before game.Awake: the old scene is gone before the new one is
    // built.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start.Awake", "other.Awake", "start.Start", "other.Start",
                                        "start.Update", "other.Update", "start.OnDestroy",
                                        "other.OnDestroy", "game.Awake"}));
}

TEST_F(SceneManagerTest, ASceneThatAsksForAnotherWhileBuiltNeverRuns) {
    manager.Register("Start", [&](Scene& scene) {
        scene.CreateGameObject("terms").AddComponent<Probe>(journal, "start", "Game");
    });
    manager.Register("Game", [&](Scene& scene) {
        scene.CreateGameObject("shop").AddComponent<Probe>(journal, "game");
    });
    manager.LoadScene("Start");
    // One call follows the chain: Start asks for Game from an Awake, so Start is dropped without a
    // frame and Game is current on return.
    ASSERT_TRUE(manager.ApplyPendingLoad());
    EXPECT_EQ(manager.CurrentName(), "Game");
    EXPECT_FALSE(manager.HasPendingLoad());
    manager.Current()->Step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"start.Awake", "start.OnDestroy", "game.Awake",
                                                 "game.Start", "game.Update"}));
}

// A scene whose objects point at data that must outlive them.
struct Ledger {
    explicit Ledger(std::vector<std::string>& j) : journal(&j) {}
    // Marks in the journal when the ledger dies, to be compared with the "spent" entry of the
    // component that uses it.
    ~Ledger() { journal->push_back("ledger closed"); }
    std::vector<std::string>* journal;
    int money = 5;
};
class Spender : public Component {
public:
    explicit Spender(Ledger& ledger) : _ledger(ledger) {}
    void Awake() override {
        // A plain std::string serves as the settings here. Finding it during Awake shows that the
        // scene setup ran before the object was added.
        const bool hasSettings = GetScene().FindService<std::string>() != nullptr;
        _ledger.journal->push_back(hasSettings ? "Awake with settings" : "Awake alone");
    }
    void OnDestroy() override {
        // Reads the ledger while the scene is being destroyed, which is why the ledger has to live
        // longer than the scene.
        _ledger.journal->push_back("spent " + std::to_string(_ledger.money));
    }

private:
    Ledger& _ledger;
};
class LedgerScene final : public SceneManager::Loaded {
public:
    LedgerScene(const SceneManager::Context& context, std::vector<std::string>& journal)
        : _ledger(journal), _scene(context.clock, context.seed, &context.log) {
        // A factory runs the setup itself, and before adding objects: the other way round, Spender
        // would awaken without the settings.
        context.Setup(_scene);
        _scene.CreateGameObject("spender").AddComponent<Spender>(_ledger);
    }
    Scene& GetScene() override { return _scene; }

private:
    Ledger _ledger;  // declared first: outlives the scene
    // Members are destroyed in reverse order of declaration, so this goes first and OnDestroy
    // still finds the money.
    Scene _scene;
};

TEST_F(SceneManagerTest, AFactoryOwnsItsSceneAndWhatMustOutliveIt) {
    std::string settings = "volume";
    manager.SetSceneSetup([&](Scene& scene) { scene.AttachService(settings); });
    manager.RegisterFactory("Ledger", [&](const SceneManager::Context& context) {
        return std::make_unique<LedgerScene>(context, journal);
    });
    manager.Register("Empty", [](Scene&) {});
    manager.LoadScene("Ledger");
    manager.ApplyPendingLoad();
    ASSERT_NE(dynamic_cast<LedgerScene*>(manager.CurrentLoaded()), nullptr);
    EXPECT_EQ(manager.Current()->FindService<SceneManager>(), &manager);
    manager.LoadScene("Empty");
    manager.ApplyPendingLoad();
    // "spent 5" ahead of "ledger closed" proves the order of destruction inside LedgerScene.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Awake with settings", "spent 5", "ledger closed"}));
}

TEST_F(SceneManagerTest, RefusesUnknownNamesDuplicatesAndEndlessChains) {
    manager.Register("Ping", [&](Scene& scene) {
        scene.CreateGameObject("p").AddComponent<Probe>(journal, "ping", "Pong");
    });
    manager.Register("Pong", [&](Scene& scene) {
        scene.CreateGameObject("p").AddComponent<Probe>(journal, "pong", "Ping");
    });
    EXPECT_THROW(manager.Register("Ping", [](Scene&) {}), std::invalid_argument);
    EXPECT_THROW(manager.LoadScene("Street"), std::invalid_argument);
    // An unknown name is refused when it is asked for, and leaves no request behind to fail later.
    EXPECT_FALSE(manager.HasPendingLoad());

    manager.LoadScene("Ping");
    // Ping and Pong ask for each other from Awake, so following the requests would never end; the
    // manager gives up with an exception.
    EXPECT_THROW(manager.ApplyPendingLoad(), std::logic_error);
}

}  // namespace
}  // namespace rue::engine
