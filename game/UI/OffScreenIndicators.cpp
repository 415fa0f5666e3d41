/*
 * Lights an edge arrow while a hidden, paused shop panel lies on its side of the camera, and on a
 * tap hands the x of the nearest such panel to the glide callback. Awake asks the camera and the
 * panels to wake this component; Update then works out both arrows afresh and rests again unless a
 * hidden panel's state hangs on the money. NearestWaiting applies the same tests as Update, so the
 * two must change together or a lit arrow could lead nowhere.
 */
#include "game/UI/OffScreenIndicators.h"

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/UI/GeneratorUI.h"

namespace rue {
namespace {

void Show(const engine::Ref<engine::GameObject>& arrow, bool shown) {
    if (engine::GameObject* object = arrow.Get(); object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

}  // namespace

void OffScreenIndicators::Awake() {
    if (engine::Camera* camera = engine::Camera::Main(GetScene())) {
        _mainCamera = &camera->GetTransform();
        camera->GetTransform().WakeOnChange(*this);
    }
    for (const auto& ref : _generatorsUI) {
        if (GeneratorUI* panel = ref.Get()) {
            panel->WakeOnChange(*this);
        }
    }
}

const GeneratorUI* OffScreenIndicators::NearestWaiting(float direction) const {
    const engine::Transform* camera = _mainCamera.Get();
    if (camera == nullptr) {
        return nullptr;
    }
    const float cameraX = camera->Position().x;
    const GeneratorUI* nearest = nullptr;
    float nearestGap = 0.0f;
    for (const auto& ref : _generatorsUI) {
        const GeneratorUI* panel = ref.Get();
        if (panel == nullptr || panel->IsVisible() || !panel->IsPaused()) {
            continue;
        }
        // Signed by direction, so panels on the wrong side come out negative: with the camera at
        // 10 and direction -1, panels at 4 and 7 give gaps 6 and 3, and the one at 7 wins. A panel
        // level with the camera has gap 0 and is left out, just as it lights neither arrow.
        const float gap = (panel->PositionX() - cameraX) * direction;
        if (gap > 0.0f && (nearest == nullptr || gap < nearestGap)) {
            nearest = panel;
            nearestGap = gap;
        }
    }
    return nearest;
}

void OffScreenIndicators::GoTowards(float direction) {
    if (const GeneratorUI* panel = NearestWaiting(direction); panel && _glideCamera) {
        _glideCamera(panel->PositionX());
    }
}

void OffScreenIndicators::Update() {
    bool left = false;
    bool right = false;
    // Whether a hidden shop's waiting follows the money, which wakes no one.
    bool followsMoney = false;
    if (const engine::Transform* camera = _mainCamera.Get()) {
        camera->Version();  // read, so the next move wakes the arrows
        const float cameraX = camera->Position().x;
        for (const auto& ref : _generatorsUI) {
            const GeneratorUI* panel = ref.Get();
            if (panel == nullptr) {
                continue;
            }
            // Read ahead of the visibility test, so that a visible panel's move is noticed too.
            panel->GetTransform().Version();
            if (panel->IsVisible()) {
                continue;
            }
            // Asked before the IsPaused test, since a hidden shop that is not waiting yet may
            // start to once the money changes.
            followsMoney = followsMoney || panel->PausedFollowsMoney();
            if (!panel->IsPaused()) {
                continue;
            }
            const float x = panel->PositionX();
            if (x < cameraX) {
                left = true;
            } else if (x > cameraX) {
                right = true;
            }
        }
    }
    Show(_leftIndicator, left);
    Show(_rightIndicator, right);
    // Until a panel fades, moves or its shop changes, or the camera moves.
    SetResting(!followsMoney);
}

}  // namespace rue
