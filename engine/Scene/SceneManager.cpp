#include "engine/Scene/SceneManager.h"

#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

// Scenes that keep asking for one another while being built would never run;
// past this many loads in one go the chain is a content error.
constexpr int kMaxChainedLoads = 8;

class PlainScene final : public SceneManager::Loaded {
public:
    explicit PlainScene(const SceneManager::Context& context)
        : _scene(context.clock, context.seed, &context.log) {}
    Scene& GetScene() override { return _scene; }

private:
    Scene _scene;
};

}  // namespace

SceneManager::SceneManager(const Clock& clock, Log& log, std::uint64_t seed)
    : _clock(&clock), _log(&log), _seed(seed) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    RegisterFactory(std::move(name), [builder = std::move(builder)](const Context& context) {
        auto loaded = std::make_unique<PlainScene>(context);
        Scene& scene = loaded->GetScene();
        context.Setup(scene);
        // The whole scene is assembled before any Awake runs, so its objects
        // may refer to one another from there.
        Scene::BuildScope scope(scene);
        builder(scene);
        return loaded;
    });
}

void SceneManager::RegisterFactory(std::string name, Factory factory) {
    if (Find(name) != nullptr) {
        throw std::invalid_argument("Scene '" + name + "' is already registered");
    }
    _entries.push_back({std::move(name), std::move(factory)});
}

bool SceneManager::HasScene(std::string_view name) const {
    return Find(name) != nullptr;
}

const SceneManager::Entry* SceneManager::Find(std::string_view name) const {
    for (const auto& entry : _entries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

void SceneManager::LoadScene(std::string_view name) {
    if (Find(name) == nullptr) {
        throw std::invalid_argument("Scene '" + std::string(name) + "' is not registered");
    }
    _pending = std::string(name);
}

bool SceneManager::ApplyPendingLoad() {
    bool loaded = false;
    for (int chain = 0; _pending; ++chain) {
        if (chain == kMaxChainedLoads) {
            throw std::logic_error("Scene '" + *_pending +
                                   "' asked for while loading scenes in a loop");
        }
        const Entry& entry = *Find(*_pending);
        _pending.reset();
        // The old scene goes first, so two scenes never share the services
        // and statics that scene objects publish.
        _current.reset();
        _currentName = entry.name;
        const Context context{*_clock, _seed, *_log, [this](Scene& scene) {
                                  scene.AttachService(*this);
                                  if (_setup) {
                                      _setup(scene);
                                  }
                              }};
        _current = entry.factory(context);
        if (!_current) {
            throw std::logic_error("Scene '" + entry.name + "' was not made by its factory");
        }
        _log->Info("Scene '" + entry.name + "' loaded");
        loaded = true;
    }
    return loaded;
}

}  // namespace rue::engine
