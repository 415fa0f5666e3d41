#pragma once

#include <cstdint>

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/WakeList.h"

namespace rue::engine {
class AudioClip;
class CanvasGroup;
class Transform;
}  // namespace rue::engine

namespace rue {

class Generator;
class GeneratorFirstBuyButton;
class GeneratorRunningUI;

// The floating panel of a shop, on its world canvas. It fades in while the
// camera looks towards it (within `AngleLimit` degrees horizontally) and
// out when it looks away, takes taps only while at least a tenth opaque,
// and shows the first-buy view until the shop owns a unit, the running view
// after. Once settled it rests until the camera, the panel, its shop or its
// angle limit changes. The off-screen arrows ask it whether it is visible, whether its
// shop waits for the player, and where it stands along the street.
class GeneratorUI : public engine::Component {
public:
    static constexpr float DefaultAngleLimit = 30.0f;  // degrees
    static constexpr float DefaultFadeSpeed = 1.0f;    // alpha per second

    GeneratorUI(engine::Ref<Generator> generator,
                engine::Ref<GeneratorFirstBuyButton> firstButtonUI,
                engine::Ref<GeneratorRunningUI> runningUI,
                engine::Ref<engine::CanvasGroup> canvasGroup, const engine::AudioClip* startClip,
                float angleLimit = DefaultAngleLimit, float fadeSpeed = DefaultFadeSpeed)
        : _generator(std::move(generator)),
          _firstButtonUI(std::move(firstButtonUI)),
          _runningUI(std::move(runningUI)),
          _canvasGroup(std::move(canvasGroup)),
          _angleLimit(angleLimit),
          _fadeSpeed(fadeSpeed),
          _startClip(startClip) {}

    // Whether the panel shows at all (alpha above 0).
    bool IsVisible() const;
    // Whether the shop waits for the player: its first unit is affordable,
    // or it owns units and is neither automatic nor running.
    bool IsPaused() const;
    // World x of the panel.
    float PositionX() const;
    // Whether IsPaused follows the money: the shop owns no unit yet.
    bool PausedFollowsMoney() const;
    // Wakes `watcher` whenever IsVisible, IsPaused (but for the money) or
    // PositionX may answer otherwise: the panel's fade, its pose or its
    // shop changes, or the panel goes. A watcher that rests reads the
    // panel's Version() as it catches up (see Transform::WakeOnChange).
    void WakeOnChange(engine::Component& watcher);

    // Degrees off the view direction the panel still shows at (a scene
    // value: PanelViewFit sets it to what the camera shows).
    float AngleLimit() const { return _angleLimit; }
    void SetAngleLimit(float degrees);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Bound to the press of the progress bar: starts a cycle by hand.
    void ClickOnBar();

    // The horizontal angle, in degrees, between the view direction
    // `forward` of a camera at `camera` and the direction to `panel`;
    // 0 when either has no horizontal extent.
    static float HorizontalAngle(const engine::Vector3& panel, const engine::Vector3& camera,
                                 const engine::Vector3& forward);

private:
    // Fades towards the alpha the view asks for; true while a fade goes on.
    bool HandleVisibility();

    engine::Ref<Generator> _generator;
    engine::Ref<GeneratorFirstBuyButton> _firstButtonUI;
    engine::Ref<GeneratorRunningUI> _runningUI;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _angleLimit;
    float _fadeSpeed;
    const engine::AudioClip* _startClip;
    engine::Ref<engine::Transform> _cameraTransform;
    // The alpha the panel fades towards, for the versions of the panel's and
    // the camera's poses it was measured at (0: not yet): the angle is
    // measured again only when one of them moved or turned.
    std::uint64_t _viewPanel = 0;
    std::uint64_t _viewCamera = 0;
    float _targetAlpha = 0.0f;
    engine::WakeList _followers;  // told when the panel goes
};

}  // namespace rue
