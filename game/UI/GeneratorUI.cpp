/*
 * Fades a shop's panel by how far it lies from the camera's view direction and picks which of its
 * two views is active. Awake links the camera, the shop and the views and registers for their
 * changes; Update then runs HandleVisibility and rests once the fade has settled. The measured
 * angle is reduced to a target alpha, kept until the panel's or the camera's version moves on.
 * Other components can follow the panel through WakeOnChange, which also covers its destruction.
 */
#include "game/UI/GeneratorUI.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Clock.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Generators/Generator.h"
#include "game/UI/GeneratorFirstBuyButton.h"
#include "game/UI/GeneratorRunningUI.h"

namespace rue {

float GeneratorUI::HorizontalAngle(const engine::Vector3& panel, const engine::Vector3& camera,
                                   const engine::Vector3& forward) {
    const engine::Vector3 d{panel.x - camera.x, 0.0f, panel.z - camera.z};
    const engine::Vector3 g{forward.x, 0.0f, forward.z};
    // Product of the two flattened lengths. It is near zero when the camera looks straight up or
    // down or stands right above or below the panel; the 0 returned then counts as in view.
    const float root = std::sqrt(glm::dot(d, d) * glm::dot(g, g));
    if (root < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the quotient just past 1, where acos gives NaN. Example: d = (1, 0, 1) and
    // g = (0, 0, 1) give 1 / 1.414 = 0.707, so 45 degrees, outside the default limit of 30.
    const float cosine = std::clamp(glm::dot(d, g) / root, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

bool GeneratorUI::IsVisible() const {
    const engine::CanvasGroup* group = _canvasGroup.Get();
    return group != nullptr && group->Alpha() > 0.0f;
}

bool GeneratorUI::IsPaused() const {
    const Generator* generator = _generator.Get();
    if (generator == nullptr) {
        return false;
    }
    if (generator->Owned() == 0) {
        return generator->CanBuy(1);
    }
    return !generator->IsAuto() && !generator->IsRunning();
}

float GeneratorUI::PositionX() const {
    return GetTransform().Position().x;
}

bool GeneratorUI::PausedFollowsMoney() const {
    const Generator* generator = _generator.Get();
    return generator != nullptr && generator->Owned() == 0;
}

void GeneratorUI::WakeOnChange(engine::Component& watcher) {
    GetTransform().WakeOnChange(watcher);
    if (Generator* generator = _generator.Get()) {
        generator->WakeOnChange(watcher);
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->WakeOnChange(watcher);
    }
    // The registrations above report changes; this list is for the panel's end, when OnDestroy
    // wakes everyone on it.
    _followers.Add(watcher);
}

void GeneratorUI::OnDestroy() {
    _followers.Wake();
}

void GeneratorUI::SetAngleLimit(float degrees) {
    if (degrees != _angleLimit) {
        _angleLimit = degrees;
        _viewPanel = 0;  // measure the angle against the new limit
        SetResting(false);
    }
}

void GeneratorUI::Awake() {
    if (engine::Camera* camera = engine::Camera::Main(GetScene())) {
        // The camera is looked up only here. If there is no main camera yet, HandleVisibility
        // returns early from then on and the panel keeps the alpha it has.
        _cameraTransform = &camera->GetTransform();
        camera->GetTransform().WakeOnChange(*this);
    }
    GetTransform().WakeOnChange(*this);
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->WakeOnChange(*this);
    }
    if (Generator* generator = _generator.Get()) {
        generator->WakeOnChange(*this);
        if (GeneratorRunningUI* running = _runningUI.Get()) {
            running->SetGenerator(*generator);
        }
        if (GeneratorFirstBuyButton* first = _firstButtonUI.Get()) {
            first->SetGenerator(*generator);
        }
    }
}

bool GeneratorUI::HandleVisibility() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    const engine::Transform* camera = _cameraTransform.Get();
    if (group == nullptr || camera == nullptr) {
        return false;
    }
    const engine::Transform& self = GetTransform();
    const std::uint64_t panelVersion = self.Version();
    const std::uint64_t cameraVersion = camera->Version();
    if (panelVersion != _viewPanel || cameraVersion != _viewCamera) {
        // The comparison is strict, so a panel exactly at the limit still shows.
        _targetAlpha =
            HorizontalAngle(self.Position(), camera->Position(), camera->Forward()) > _angleLimit
                ? 0.0f
                : 1.0f;
        _viewPanel = panelVersion;
        _viewCamera = cameraVersion;
    }
    const float target = _targetAlpha;
    const float alpha = group->Alpha();
    if (alpha == target && _fadeSpeed >= 0.0f) {
        // Settled, as the panels are nearly always: no fade step to take.
        group->SetBlocksRaycasts(alpha >= 0.1f);
        return false;
    }
    const float step = _fadeSpeed * DeltaTime();
    // Landing exactly on the target lets the equality test above succeed next frame and the panel
    // rest. With alpha 0.9, target 1 and a step of 0.25, adding the step would overshoot to 1.15.
    if (std::abs(target - alpha) <= step) {
        group->SetAlpha(target);
    } else {
        group->SetAlpha(alpha + (target > alpha ? step : -step));
    }
    group->SetBlocksRaycasts(group->Alpha() >= 0.1f);
    return true;
}

void GeneratorUI::Update() {
    // Settled, the panel shows the same until the camera, the panel, its
    // group or the shop changes (or the angle limit), each of which wakes it.
    SetResting(!HandleVisibility());
    // IsVisible reads the alpha just set, so a panel that starts to fade in gets the right view in
    // the same frame. While fully transparent, the switch between views waits.
    const Generator* generator = _generator.Get();
    if (generator == nullptr || !IsVisible()) {
        return;
    }
    const bool owned = generator->Owned() > 0;
    if (GeneratorFirstBuyButton* first = _firstButtonUI.Get()) {
        first->SetActive(!owned);
    }
    if (GeneratorRunningUI* running = _runningUI.Get()) {
        running->SetActive(owned);
    }
}

void GeneratorUI::ClickOnBar() {
    Generator* generator = _generator.Get();
    if (generator == nullptr || generator->IsRunning()) {
        return;
    }
    // Launch takes its start from the wall clock, the same clock the running view measures
    // progress and remaining time against.
    generator->Launch(WallClock().NowTicks());
    if (SFXPlayer* player = SFXPlayer::Player()) {
        player->PlayOneShot(_startClip);
    }
}

}  // namespace rue
