#include "engine/Scene/SceneManager.h"

#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

// Scenes that keep asking for one another while being built would never run;
// past this many loads in one go the chain is a content error.
constexpr int kMaxChainedLoads = 8;

}  // namespace

SceneManager::SceneManager(const Clock& clock, Log& log, std::uint64_t seed)
    : _clock(&clock), _log(&log), _seed(seed) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) {
    if (Find(name) != nullptr) {
        throw std::invalid_argument("Scene '" + name + "' is already registered");
    }
    _entries.push_back({std::move(name), std::move(builder)});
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
        _current = std::make_unique<Scene>(*_clock, _seed, _log);
        _current->AttachService(*this);
        if (_setup) {
            _setup(*_current);
        }
        {
            // The whole scene is assembled before any Awake runs, so its
            // objects may refer to one another from there.
            Scene::BuildScope scope(*_current);
            entry.builder(*_current);
        }
        _log->Info("Scene '" + entry.name + "' loaded");
        loaded = true;
    }
    return loaded;
}

}  // namespace rue::engine
