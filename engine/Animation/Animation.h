#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace rue::engine {

class GameObject;

// A key of a curve: the value at a time (seconds from the start of the clip).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// A value over time, from keys in time order. Between two keys the value is
// interpolated linearly, or held at the earlier key when `stepped`; before
// the first key and after the last it is held. A curve with no key is 0.
struct AnimationCurve {
    std::vector<Keyframe> keys;
    bool stepped = false;

    float Evaluate(float time) const { return Evaluate(time, stepped); }
    // As above, held between keys when `hold` whatever `stepped` says.
    float Evaluate(float time, bool hold) const;
};

// What a track drives on its target object.
enum class AnimatedProperty {
    Active,          // the object's own active flag: on when the value is 0.5 or more (stepped)
    LocalPositionX,  // components of the local position
    LocalPositionY,
    LocalPositionZ,
    LocalScale,  // uniform local scale
    Custom,      // anything else, through the track's `apply`
};

// One animated property of one object below (or at) the player's object.
struct AnimationTrack {
    // Names of the children to walk down from the player's object, separated
    // by '/'; empty for the player's own object.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Active;
    AnimationCurve curve;
    // For Custom tracks: sets the value on the target (a label's alpha...).
    std::function<void(GameObject& target, float value)> apply;
};

// A track of a built-in property with linear keys.
AnimationTrack MakeTrack(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
// A track that hands its value to `apply` on the target.
AnimationTrack MakeCustomTrack(std::string path, std::vector<Keyframe> keys,
                               std::function<void(GameObject& target, float value)> apply);

// A named clip: tracks sampled together from 0 to `length` seconds.
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
};

// A simple clip player: `Play` runs its default clip from the start, sampling
// every track each frame until the clip ends (a looping clip runs until
// `Stop`). The last sample is taken at the clip's end, so a clip that ends by
// hiding its object leaves it hidden. Playing again restarts the clip.
class Animation final : public Component {
public:
    Animation() = default;
    explicit Animation(std::shared_ptr<const AnimationClip> clip) : _clip(std::move(clip)) {}

    const AnimationClip* Clip() const { return _clip.get(); }
    void SetClip(std::shared_ptr<const AnimationClip> clip);

    // Starts the default clip from its beginning and samples its first
    // frame at once; false when there is no clip.
    bool Play();
    // Stops where it is, leaving the properties as last sampled.
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    // Seconds into the clip being played.
    float PlayTime() const { return _time; }

    void Update() override;

private:
    void Sample(float time);

    std::shared_ptr<const AnimationClip> _clip;
    bool _playing = false;
    float _time = 0.0f;
    // The frame Play was called in: the clip starts advancing in the next one.
    std::int64_t _startFrame = -1;
};

}  // namespace rue::engine
