/*
 * Plays keyframe clips on a tree of game objects. Play rewinds and samples time 0 at once, Update
 * then advances the time and samples again, and Sample finds each track's object and has
 * ApplyTrack write the curve's value to it. Stopping or changing the clip leaves the objects as
 * last sampled.
 */
#include "engine/Animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

// The object at `path` below `root`, or nullptr when a name is not found.
GameObject* Resolve(GameObject& root, std::string_view path) {
    GameObject* current = &root;
    while (!path.empty() && current != nullptr) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        GameObject* next = nullptr;
        // For the path "Body/Arm" the first pass looks for Body and leaves Arm for the next. Among
        // siblings of the same name the first wins.
        for (Transform* child : current->GetTransform().Children()) {
            if (child->GetGameObject().Name() == name) {
                next = &child->GetGameObject();
                break;
            }
        }
        current = next;
    }
    return current;
}

void ApplyTrack(const AnimationTrack& track, GameObject& target, float time) {
    Transform& transform = target.GetTransform();
    switch (track.property) {
        case AnimatedProperty::Active: {
            // Held whatever the curve says: with keys 0 at 0 s and 1 at 2 s the object turns on at
            // 2 s, where interpolation would do it at 1 s.
            const bool active = track.curve.Evaluate(time, true) >= 0.5f;
            if (target.ActiveSelf() != active) {
                target.SetActive(active);
            }
            return;
        }
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            Vector3 position = transform.LocalPosition();
            // Relies on the X, Y and Z enumerators being consecutive and in this order: Z minus X
            // gives index 2.
            const int axis = static_cast<int>(track.property) -
                             static_cast<int>(AnimatedProperty::LocalPositionX);
            position[axis] = track.curve.Evaluate(time);
            transform.SetLocalPosition(position);
            return;
        }
        case AnimatedProperty::LocalScale:
            transform.SetLocalScale(Vector3(track.curve.Evaluate(time)));
            return;
        case AnimatedProperty::Custom:
            if (track.apply) {
                track.apply(target, track.curve.Evaluate(time));
            }
            return;
    }
}

}  // namespace

float AnimationCurve::Evaluate(float time, bool hold) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The first key strictly after `time`; the one before it is at or before.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    // The early returns leave time strictly between the first and last key, so with sorted keys
    // both neighbours exist. Keys (1 s, 10) and (3 s, 20) at 1.5 s give fraction 0.25 and value
    // 12.5.
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    if (hold || b.time <= a.time) {
        return a.value;
    }
    const float fraction = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * fraction;
}

AnimationTrack MakeTrack(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    track.curve.keys = std::move(keys);
    return track;
}

AnimationTrack MakeCustomTrack(std::string path, std::vector<Keyframe> keys,
                               std::function<void(GameObject& target, float value)> apply) {
    AnimationTrack track = MakeTrack(std::move(path), AnimatedProperty::Custom, std::move(keys));
    track.apply = std::move(apply);
    return track;
}

void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
    _clip = std::move(clip);
    _playing = false;
    _time = 0.0f;
}

bool Animation::Play() {
    if (!_clip) {
        return false;
    }
    _playing = true;
    _time = 0.0f;
    _startFrame = GetScene().GetTime().frameCount;
    Sample(0.0f);
    return true;
}

void Animation::Update() {
    if (!_playing || !_clip || GetScene().GetTime().frameCount == _startFrame) {
        return;
    }
    _time += DeltaTime();
    const float length = std::max(_clip->length, 0.0f);
    // A looping clip of length 0 takes the other branch and ends at once, which avoids fmod by
    // zero. With length 2, a time of 2.25 wraps to 0.25.
    if (_clip->loop && length > 0.0f) {
        _time = std::fmod(_time, length);
    } else if (_time >= length) {
        _time = length;
        // Cleared before the last sample, so a custom track that calls Play from its apply
        // function keeps the clip playing.
        _playing = false;
    }
    Sample(_time);
}

// Paths are looked up afresh each time, so children added or renamed during play are found and
// missing ones skipped. Needs a clip, which both callers check for.
void Animation::Sample(float time) {
    for (const AnimationTrack& track : _clip->tracks) {
        if (GameObject* target = Resolve(GetGameObject(), track.path)) {
            ApplyTrack(track, *target, time);
        }
    }
}

}  // namespace rue::engine
