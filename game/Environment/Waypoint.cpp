#include "game/Environment/Waypoint.h"

#include <array>
#include <cstddef>

#include "engine/Core/Random.h"
#include "engine/Scene/Transform.h"

namespace rue {

bool Waypoint::IsCandidate(const Waypoint& waypoint, bool entriesAdmitted) const {
    return waypoint.IsActive() && (!waypoint.IsShopEntry() || entriesAdmitted);
}

Waypoint* Waypoint::GetNextWaypoint(bool includeShopEntries) {
    bool entriesAdmitted = false;
    if (includeShopEntries) {
        entriesAdmitted = Rand().Value() <= _includeEntriesRatio;
    }

    // One pass gathers the candidates into a small list on the stack (a
    // street point has a handful of successors); a longer list is counted
    // first, then walked to the drawn candidate. Either way the same one
    // draw chooses among the same candidates in the same order.
    constexpr std::size_t kGathered = 16;
    if (_nextWaypoints.size() <= kGathered) {
        std::array<Waypoint*, kGathered> candidates;
        int count = 0;
        for (const auto& next : _nextWaypoints) {
            if (Waypoint* waypoint = next.Get();
                waypoint && IsCandidate(*waypoint, entriesAdmitted)) {
                candidates[static_cast<std::size_t>(count++)] = waypoint;
            }
        }
        if (count == 0) {
            return nullptr;
        }
        return candidates[static_cast<std::size_t>(Rand().Range(0, count))];
    }
    int count = 0;
    for (const auto& next : _nextWaypoints) {
        if (const Waypoint* waypoint = next.Get();
            waypoint && IsCandidate(*waypoint, entriesAdmitted)) {
            ++count;
        }
    }
    if (count == 0) {
        return nullptr;
    }
    int chosen = Rand().Range(0, count);
    for (const auto& next : _nextWaypoints) {
        Waypoint* waypoint = next.Get();
        if (waypoint && IsCandidate(*waypoint, entriesAdmitted)) {
            if (chosen == 0) {
                return waypoint;
            }
            --chosen;
        }
    }
    return nullptr;
}

engine::Vector3 Waypoint::Position() const {
    const engine::Transform& transform = GetTransform();
    const std::uint64_t version = transform.Version();
    if (!_positionKnown || version != _positionVersion) {
        _position = transform.Position();
        _positionVersion = version;
        _positionKnown = true;
    }
    return _position;
}

float Waypoint::GetPauseDuration() {
    if (!_isPauseNeeded) {
        return 0.0f;
    }
    return Rand().Range(_pauseMinDuration, _pauseMaxDuration);
}

}  // namespace rue
