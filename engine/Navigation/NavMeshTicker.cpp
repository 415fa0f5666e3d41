/*
 * Steps the crowd each frame and then ends the rests that are due. WakeAt queues an entry, and
 * Update, or OnDisable for all at once, passes entries to Wake, which calls the agent's EndRest.
 * Entries name agents by their place in `_agents`, so a destroyed agent is noticed only when its
 * entry comes up.
 */
#include "engine/Navigation/NavMeshTicker.h"

#include <algorithm>

#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/DetailLevels.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {

void NavMeshTicker::Awake() {
    _mesh = GetScene().FindService<NavMesh>();
    _detail = &DetailLevels::Of(GetScene());
}

std::uint32_t NavMeshTicker::Known(NavAgent& agent) {
    const std::uint32_t index = agent._tickerIndex;
    // The index kept in the agent counts only if that place still holds this very agent; a new
    // agent, or one whose place was taken, gets another.
    if (index < _agents.size() && _agents[index].agent.Get() == &agent) {
        return index;
    }
    std::uint32_t taken;
    if (!_freeAgents.empty()) {
        taken = _freeAgents.back();
        _freeAgents.pop_back();
        _agents[taken] = {&agent, false};
    } else {
        taken = static_cast<std::uint32_t>(_agents.size());
        _agents.push_back({&agent, false});
    }
    agent._tickerIndex = taken;
    return taken;
}

void NavMeshTicker::WakeAt(NavAgent& agent, double time, std::uint64_t rest) {
    // Older entries of the same agent stay queued; the rest number tells which rest each one ends.
    _queue.push_back({time, rest, Known(agent)});
    _earliest = std::min(_earliest, time);
}

void NavMeshTicker::Wake(const Entry& entry) {
    KnownAgent& known = _agents[entry.agent];
    if (NavAgent* agent = known.agent.Get()) {
        agent->EndRest(entry.rest);
    } else if (!known.free) {
        known.free = true;  // destroyed: its place can be taken again
        _freeAgents.push_back(entry.agent);
    }
}

void NavMeshTicker::WakeAll() {
    for (const Entry& entry : _queue) {
        Wake(entry);
    }
    _queue.clear();
    _earliest = kNever;
}

void NavMeshTicker::OnDisable() {
    WakeAll();
}

void NavMeshTicker::Update() {
    if (_mesh == nullptr) {
        // Looked up again each frame until the scene has a mesh.
        _mesh = GetScene().FindService<NavMesh>();
        if (_mesh == nullptr) {
            return;
        }
    }
    const struct Time& now = GetScene().GetTime();
    if (_detail->Watched()) {
        _mesh->Watch();
        WakeAll();
    }
    _mesh->StepFrame(now.frameCount, now.deltaTime);
    if (_earliest > now.elapsed) {
        return;  // nobody due: most frames
    }
    // Waking only flips the agents' resting flags: the order is free.
    // One due leaves its place to the last entry; the others stay put.
    double earliest = kNever;
    for (std::size_t i = 0; i < _queue.size();) {
        const double time = _queue[i].time;
        if (time <= now.elapsed) {
            const Entry entry = _queue[i];
            // `i` stays put so the moved entry is examined too. At elapsed 4 with times 3, 9, 5,
            // the 3 wakes, 5 takes its place and is kept, and `_earliest` becomes 5.
            _queue[i] = _queue.back();
            _queue.pop_back();
            Wake(entry);
        } else {
            earliest = std::min(earliest, time);
            ++i;
        }
    }
    _earliest = earliest;
}

}  // namespace rue::engine
