#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rue::engine {

class Clock;
class Log;
class Scene;

// Loads scenes by name. The application registers a builder for each of its
// scenes (the start screen, the game) and the manager owns the one scene
// that runs. A load asked for by a component takes effect between frames,
// never under a component that is still running: the running scene is
// destroyed whole, then a fresh one is made and built. A scene that asks for
// another while it is being built (the start screen when the terms are
// already accepted) is replaced before it runs a single frame.
//
// Every scene the manager makes can reach the manager as a service, plus
// whatever the setup hook attaches (preferences, mixer, application).
class SceneManager {
public:
    // Assembles a scene's objects into a fresh, empty scene.
    using Builder = std::function<void(Scene&)>;

    // A running scene together with whatever must outlive its objects (the
    // game's data assets, which its components point at).
    class Loaded {
    public:
        virtual ~Loaded() = default;
        virtual Scene& GetScene() = 0;
    };

    // What a factory makes its scene from. The factory calls `Setup` on the
    // new scene before it creates any object, so components find the
    // services from their Awake on.
    struct Context {
        const Clock& clock;
        std::uint64_t seed;
        Log& log;
        std::function<void(Scene&)> Setup;
    };
    using Factory = std::function<std::unique_ptr<Loaded>(const Context&)>;

    SceneManager(const Clock& clock, Log& log, std::uint64_t seed);
    ~SceneManager();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Adds a scene made by the manager and filled by `builder` (inside one
    // build scope); names are unique (std::invalid_argument otherwise).
    void Register(std::string name, Builder builder);
    // Adds a scene that `factory` makes and owns with its companions.
    void RegisterFactory(std::string name, Factory factory);
    bool HasScene(std::string_view name) const;

    // Runs on every new scene before its builder.
    void SetSceneSetup(Builder setup) { _setup = std::move(setup); }

    // Asks for the scene `name` to replace the running one. Throws
    // std::invalid_argument for a name that is not registered. The last
    // request before the switch wins.
    void LoadScene(std::string_view name);

    // Performs the requested load, if any, and any load that the new scene
    // asks for while it is built. Returns whether a scene was loaded. The
    // frame loop calls this between frames.
    bool ApplyPendingLoad();

    bool HasPendingLoad() const { return _pending.has_value(); }
    // The running scene, or nullptr before the first load.
    Scene* Current() const { return _current ? &_current->GetScene() : nullptr; }
    // The running scene's holder (for the application to reach what the
    // factory made), or nullptr.
    Loaded* CurrentLoaded() const { return _current.get(); }
    // Name of the running scene ("" before the first load).
    const std::string& CurrentName() const { return _currentName; }

private:
    struct Entry {
        std::string name;
        Factory factory;
    };
    const Entry* Find(std::string_view name) const;

    const Clock* _clock;
    Log* _log;
    std::uint64_t _seed;
    std::vector<Entry> _entries;
    Builder _setup;
    std::optional<std::string> _pending;
    std::unique_ptr<Loaded> _current;
    std::string _currentName;
};

}  // namespace rue::engine
