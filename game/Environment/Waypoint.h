#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Ref.h"

namespace rue {

class Generator;
struct BoolVariable;

// A point of the street's walking network. Its object's position is where
// pedestrians walk to; its successors are the candidates for their next
// destination. Some waypoints have a role: a shop entry leads into a shop
// (chosen only while active, by pedestrians carrying nothing, and only at a
// fixed chance), a shop exit may hand out the reward bubble, a pause point
// holds pedestrians for a while, and a drop point hands them an item.
//
// The waypoint has no per-frame work: it is data plus the choice of the next
// waypoint. Pedestrians do the walking and raise the three events.
class Waypoint : public engine::Component {
public:
    // Chance that shop entries are admitted as candidates in one choice.
    static constexpr float IncludeEntriesRatio = 0.4f;

    // --- Authored values (set by scene assembly) ---

    // Each element is one candidate: a waypoint listed twice is twice as likely.
    void SetNextWaypoints(std::vector<engine::Ref<Waypoint>> nextWaypoints) {
        _nextWaypoints = std::move(nextWaypoints);
    }
    const std::vector<engine::Ref<Waypoint>>& NextWaypoints() const { return _nextWaypoints; }

    // A shop entry, with the shop whose customer a pedestrian heading here
    // becomes (may be empty).
    void SetShopEntry(bool isShopEntry, engine::Ref<Generator> associatedShop = nullptr) {
        _isShopEntry = isShopEntry;
        _associatedShop = std::move(associatedShop);
    }
    void SetShopExit(bool isShopExit) { _isShopExit = isShopExit; }
    // Pedestrians pause on arrival for a random time in [minSeconds, maxSeconds].
    void SetPause(bool isPauseNeeded, float minSeconds, float maxSeconds) {
        _isPauseNeeded = isPauseNeeded;
        _pauseMinDuration = minSeconds;
        _pauseMaxDuration = maxSeconds;
    }
    // During a pause the pedestrian turns to `rotationYDegrees` about the vertical axis.
    void SetRotation(bool requireRotation, float rotationYDegrees) {
        _requireRotation = requireRotation;
        _rotationY = rotationYDegrees;
    }
    // Templates of the items a pedestrian leaving this waypoint may be handed.
    void SetItemsToDrop(std::vector<engine::Prefab> items) { _itemsToDrop = std::move(items); }
    // The shared switch that draws the network for debugging; no effect on play.
    void SetDisplayGizmos(const BoolVariable* displayGizmos) { _displayGizmos = displayGizmos; }

    // --- Properties ---

    // Whether the waypoint may be chosen as a next destination; the only value
    // that changes during play (a shop switches its entries on opening and closing).
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }

    bool RequireRotation() const { return _requireRotation; }
    bool IsShopEntry() const { return _isShopEntry; }
    bool IsShopExit() const { return _isShopExit; }
    Generator* AssociatedShop() const { return _associatedShop.Get(); }
    float RotationY() const { return _rotationY; }
    const std::vector<engine::Prefab>& ItemsToDrop() const { return _itemsToDrop; }
    bool IsPauseNeeded() const { return _isPauseNeeded; }
    float PauseMinDuration() const { return _pauseMinDuration; }
    float PauseMaxDuration() const { return _pauseMaxDuration; }
    const BoolVariable* DisplayGizmos() const { return _displayGizmos; }

    // Its object's world position: where pedestrians walk to. Kept until
    // the object or one of its parents moves (a street point hardly ever
    // does, and a walk asks for it at every departure).
    engine::Vector3 Position() const;

    // --- Operations ---

    // The next destination of a pedestrian leaving here, or nullptr when no
    // successor qualifies. `includeShopEntries` is true exactly when the
    // pedestrian carries nothing; shop entries are then admitted with the
    // chance `IncludeEntriesRatio` (one random float, drawn only in that
    // case). Candidates are the active successors, in order, that are not
    // shop entries or are admitted entries; one is drawn uniformly.
    Waypoint* GetNextWaypoint(bool includeShopEntries);

    // Seconds a pedestrian arriving here pauses: uniform in the pause bounds
    // (both included) when a pause is needed, else exactly 0.
    float GetPauseDuration();

    // --- Events, raised by pedestrians ---

    // A pedestrian took this waypoint as its destination.
    engine::Event<> OnSelectedByPedestrian;
    // A pedestrian left this waypoint.
    engine::Event<> OnLeavedByPedestrian;
    // A pedestrian started a pause here.
    engine::Event<> OnPedestrianPauseStarted;

private:
    bool IsCandidate(const Waypoint& waypoint, bool entriesAdmitted) const;

    std::vector<engine::Ref<Waypoint>> _nextWaypoints;
    bool _isActive = true;
    bool _isShopEntry = false;
    bool _isShopExit = false;
    engine::Ref<Generator> _associatedShop;
    bool _isPauseNeeded = false;
    float _pauseMinDuration = 0.0f;  // seconds
    float _pauseMaxDuration = 0.0f;  // seconds
    bool _requireRotation = false;
    float _rotationY = 0.0f;  // degrees about the vertical axis
    std::vector<engine::Prefab> _itemsToDrop;
    const BoolVariable* _displayGizmos = nullptr;
    float _includeEntriesRatio = IncludeEntriesRatio;
    mutable engine::Vector3 _position{0.0f};
    mutable std::uint64_t _positionVersion = 0;
    mutable bool _positionKnown = false;
};

}  // namespace rue
