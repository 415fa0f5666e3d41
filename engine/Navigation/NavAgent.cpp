/*
 * Keeps one game object in step with its agent in the scene's NavMesh crowd. Join enters the crowd
 * and OnDisable leaves it; outside it `_id` is kNoAgent, which is tested before the mesh is asked
 * about the agent. Update has the mesh step at most once per frame number, copies the result to
 * the transform while the mesh is watched, and then tells the follower. The destination is kept
 * here as well as in the mesh, so it outlasts leaving the crowd.
 */
#include "engine/Navigation/NavAgent.h"

#include <cmath>

#include "engine/Navigation/NavMeshTicker.h"
#include "engine/Render/DetailLevels.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace rue::engine {

void NavAgent::Awake() {
    _mesh = GetScene().FindService<NavMesh>();
    _detail = &DetailLevels::Of(GetScene());
}

void NavAgent::OnEnable() {
    Wake();
    Join();
}

void NavAgent::RestUntil(double time) {
    if (_mesh == nullptr || _id == NavMesh::kNoAgent || _mesh->Watched() ||
        time <= GetScene().GetTime().elapsed) {
        return;
    }
    NavMeshTicker* ticker = _ticker.Get();
    if (ticker == nullptr) {
        const auto tickers = GetScene().Listed<NavMeshTicker>();
        if (tickers.empty()) {
            return;
        }
        ticker = tickers.front();
        _ticker = ticker;
    }
    // Without an active ticker the agent stays stepped, as nothing would end the rest at `time`.
    if (!ticker->IsActiveAndEnabled()) {
        return;
    }
    // The wake-up carries the number of its rest: if rest 5 is queued and Wake moves `_rest` to 6,
    // EndRest(5) finds a mismatch and does nothing.
    ticker->WakeAt(*this, time, ++_rest);
    SetResting(true);
}

bool NavAgent::EndRest(std::uint64_t rest) {
    if (rest != _rest) {
        return false;
    }
    Wake();
    return true;
}

void NavAgent::Wake() {
    ++_rest;  // any wake-up still queued is stale
    SetResting(false);
}

void NavAgent::OnDisable() {
    Wake();
    if (_mesh && _id != NavMesh::kNoAgent) {
        _mesh->RemoveAgent(_id);
    }
    // RemoveAgent frees the id for reuse, so a kept one could come to mean another agent.
    _id = NavMesh::kNoAgent;
}

void NavAgent::Join() {
    if (!_mesh) {
        _mesh = GetScene().FindService<NavMesh>();
    }
    // A second AddAgent would leave the first agent in the crowd without an owner; this test lets
    // SetDestination call Join freely.
    if (!_mesh || _id != NavMesh::kNoAgent) {
        return;
    }
    const Vector3 position = GetTransform().Position();
    _id = _mesh->AddAgent(position, _params);
    if (_hasDestination) {
        _mesh->SetDestination(_id, _destination);
    }
    _lastWritten = position;
    Remember();
}

// Notes the local position and parent, not the world position: a parent that moves changes
// neither, so it does not pass for a move of this object.
void NavAgent::Remember() {
    const Transform& transform = GetTransform();
    _lastWrittenLocal = transform.LocalPosition();
    _lastParent = transform.Parent();
}

void NavAgent::SetFollower(Component& owner, NavAgentFollower& follower) {
    _followerOwner = &owner;
    _follower = &follower;
}

void NavAgent::TellFollower() {
    if (_follower != nullptr) {
        if (const Component* owner = _followerOwner.Get(); owner != nullptr && owner->Enabled()) {
            _follower->OnAgentStepped();
        }
    }
}

void NavAgent::Update() {
    if (_id == NavMesh::kNoAgent) {
        TellFollower();
        return;
    }
    const Transform& transform = GetTransform();
    if (transform.LocalPosition() != _lastWrittenLocal || transform.Parent() != _lastParent) {
        _mesh->Warp(_id, transform.Position());
    }
    const std::int64_t frame = GetScene().GetTime().frameCount;
    // Watch goes before the step, which decides from it whether to steer finely.
    if (_detail != nullptr && _detail->Watched()) {
        _mesh->Watch();
    }
    _mesh->StepFrame(frame, DeltaTime());
    if (_mesh->Watched()) {
        SyncTransform();
    }
    TellFollower();
}

bool NavAgent::IsWatched() const {
    return _mesh == nullptr || _mesh->Watched();
}

void NavAgent::SyncTransform() {
    Transform& transform = GetTransform();
    const Vector3 position = _mesh->Position(_id);
    if (position != _lastWritten || transform.LocalPosition() != _lastWrittenLocal ||
        transform.Parent() != _lastParent) {
        transform.SetPosition(position);
        _lastWritten = position;
        Remember();
    }
    if (!_updateRotation) {
        return;
    }
    Vector3 heading = _mesh->Velocity(_id);
    heading.y = 0.0f;
    // Slower than 0.001 metres per second there is no usable direction, so the rotation stays.
    if (glm::dot(heading, heading) < 1e-6f) {
        return;
    }
    const Quaternion from = transform.Rotation();
    const Quaternion to = LookRotation(heading);
    // A quaternion and its negative are the same rotation, so the absolute value picks the shorter
    // turn. Rounding can push it past 1, where acos gives NaN, hence the clamp below.
    const float cosine = std::fabs(glm::dot(from, to));
    const float angle = 2.0f * std::acos(cosine > 1.0f ? 1.0f : cosine) * 57.2957795f;
    // At 360 degrees per second a 0.05 s frame allows 18 degrees, so a 90 degree turn goes 0.2 of
    // the way.
    const float maxTurn = _angularSpeed * DeltaTime();
    transform.SetRotation(angle <= maxTurn ? to : Slerp(from, to, maxTurn / angle));
}

bool NavAgent::SetDestination(const Vector3& destination) {
    Wake();
    _hasDestination = true;
    _destination = destination;
    // A disabled agent only stores the destination and returns false; the next Join hands it over.
    if (IsActiveAndEnabled()) {
        Join();
    }
    if (!_mesh || _id == NavMesh::kNoAgent) {
        return false;
    }
    return _mesh->SetDestination(_id, destination);
}

void NavAgent::ResetPath() {
    Wake();
    _hasDestination = false;
    if (_mesh && _id != NavMesh::kNoAgent) {
        _mesh->ResetPath(_id);
    }
}

void NavAgent::Warp(const Vector3& position) {
    Wake();
    GetTransform().SetPosition(position);
    if (_mesh && _id != NavMesh::kNoAgent) {
        _mesh->Warp(_id, position);
        SyncTransform();
    }
}

bool NavAgent::PathPending() const {
    return _mesh && _id != NavMesh::kNoAgent && _mesh->PathPending(_id);
}

float NavAgent::RemainingDistance() const {
    if (!_mesh || _id == NavMesh::kNoAgent) {
        // Outside the crowd a stored destination reads as infinitely far, so it cannot be taken
        // for an arrival.
        return _hasDestination ? NavMesh::kInfinity : 0.0f;
    }
    return _mesh->RemainingDistance(_id);
}

Vector3 NavAgent::Velocity() const {
    return (_mesh && _id != NavMesh::kNoAgent) ? _mesh->Velocity(_id) : Vector3{0.0f};
}

bool NavAgent::IsOnNavMesh() const {
    return _mesh && _id != NavMesh::kNoAgent && _mesh->IsOnMesh(_id);
}

void NavAgent::SetParams(const NavAgentParams& params) {
    _params = params;
    if (_mesh && _id != NavMesh::kNoAgent) {
        _mesh->SetAgentParams(_id, params);
    }
}

}  // namespace rue::engine
