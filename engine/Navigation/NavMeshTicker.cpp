#include "engine/Navigation/NavMeshTicker.h"

#include <algorithm>

#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {

void NavMeshTicker::Awake() {
    _mesh = GetScene().FindService<NavMesh>();
    _view = &GetScene().Service<ViewWatch>();
}

void NavMeshTicker::WakeAt(NavAgent& agent, double time, std::uint64_t rest) {
    _queue.push_back({time, rest, Ref<NavAgent>(&agent)});
    std::push_heap(_queue.begin(), _queue.end(), Later);
}

void NavMeshTicker::WakeAll() {
    for (const Entry& entry : _queue) {
        if (NavAgent* agent = entry.agent.Get()) {
            agent->EndRest(entry.rest);
        }
    }
    _queue.clear();
}

void NavMeshTicker::OnDisable() {
    WakeAll();
}

void NavMeshTicker::Update() {
    if (_mesh == nullptr) {
        _mesh = GetScene().FindService<NavMesh>();
        if (_mesh == nullptr) {
            return;
        }
    }
    const struct Time& now = GetScene().GetTime();
    if (_view->DrawnSince(now.frameCount - 1)) {
        _mesh->Watch();
        WakeAll();
    }
    _mesh->StepFrame(now.frameCount, now.deltaTime);
    while (!_queue.empty() && _queue.front().time <= now.elapsed) {
        std::pop_heap(_queue.begin(), _queue.end(), Later);
        Entry entry = std::move(_queue.back());
        _queue.pop_back();
        if (NavAgent* agent = entry.agent.Get()) {
            agent->EndRest(entry.rest);
        }
    }
}

}  // namespace rue::engine
