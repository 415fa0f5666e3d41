#include "game/Environment/Waypoint.h"

#include "engine/Core/Random.h"

namespace rue {

bool Waypoint::IsCandidate(const Waypoint& waypoint, bool entriesAdmitted) const {
    return waypoint.IsActive() && (!waypoint.IsShopEntry() || entriesAdmitted);
}

Waypoint* Waypoint::GetNextWaypoint(bool includeShopEntries) {
    bool entriesAdmitted = false;
    if (includeShopEntries) {
        entriesAdmitted = Rand().Value() <= _includeEntriesRatio;
    }

    // Count first, then walk to the drawn candidate: the same choice as
    // drawing from a list of candidates, without building one.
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

float Waypoint::GetPauseDuration() {
    if (!_isPauseNeeded) {
        return 0.0f;
    }
    return Rand().Range(_pauseMinDuration, _pauseMaxDuration);
}

}  // namespace rue
