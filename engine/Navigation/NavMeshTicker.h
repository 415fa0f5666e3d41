#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {

class NavAgent;
class NavMesh;
class DetailLevels;

// Steps the scene's NavMesh crowd once every frame, so its agents need not:
// an agent with nothing to do until a time it knows (a walker nobody watches,
// asleep until it could first arrive or its pause ends) rests, unstepped,
// and the ticker wakes it in the frame that time comes, or every resting
// agent at once in the first frame a view looks again. Made before the
// agents it wakes (it must run before them in a frame, so a woken agent
// sees that frame); without one, agents never rest.
class NavMeshTicker : public Component {
public:
    using SceneListing = NavMeshTicker;

    void Awake() override;
    void Update() override;
    // Switched off, it wakes every resting agent: none would wake otherwise.
    void OnDisable() override;

    // Wakes `agent` in the first frame whose engine time reaches `time`
    // (seconds), unless it was woken, or rested again, before then.
    void WakeAt(NavAgent& agent, double time, std::uint64_t rest);
    std::size_t Waiting() const { return _queue.size(); }

private:
    // Plain data, so the queue moves entries without touching the agents'
    // references: each agent is known once, by its place in `_agents`.
    struct Entry {
        double time;
        std::uint64_t rest;   // the agent's rest it ends
        std::uint32_t agent;  // index into _agents
    };
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    void WakeAll();
    void Wake(const Entry& entry);
    std::uint32_t Known(NavAgent& agent);

    NavMesh* _mesh = nullptr;
    const DetailLevels* _detail = nullptr;
    // In no order, with the earliest time among them: a frame before it
    // looks at nothing, one reaching it wakes the agents due in one pass
    // over the few dozen resting (cheaper than keeping them ordered).
    std::vector<Entry> _queue;
    double _earliest = kNever;
    // Every agent that rested here; a destroyed one's place is taken again
    // (an entry left from it then at worst wakes the newcomer early, and
    // waking early is always safe: the agent simply rests again).
    struct KnownAgent {
        Ref<NavAgent> agent;
        bool free = false;
    };
    std::vector<KnownAgent> _agents;
    std::vector<std::uint32_t> _freeAgents;
};

}  // namespace rue::engine
