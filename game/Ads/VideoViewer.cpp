/*
 * Operates the interface for runs without a person at the screen. WatchVideoToTheEnd is meant to
 * be called once a frame and presses the close control of a finished video, by default through
 * TapOn, which turns an element's place on its canvas into a tap on the screen.
 */
#include "game/Ads/VideoViewer.h"

#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/RectTransform.h"

namespace rue {

void TapOn(engine::Scene& scene, const engine::Component& element) {
    const auto* rect = element.GetGameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = rect ? rect->RootCanvas() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    // The centre is in canvas coordinates while the event system takes screen coordinates, so it
    // is converted first.
    const engine::Vector3 point = canvas->CanvasToScreenPoint(rect->GetRect().Center());
    engine::EventSystem::For(scene).Tap({point.x, point.y});
}

bool WatchVideoToTheEnd(engine::Scene& scene, engine::ads::SimulatedAdsProvider* network,
                        Press press) {
    if (network == nullptr || !network->IsVideoShowing()) {
        return false;
    }
    // A video still running is left alone and reported as showing. The frame that presses the
    // close control also returns true, so the caller learns of the end on a later call.
    if (network->IsVideoComplete()) {
        if (engine::Button* close = network->Overlay().CloseButton()) {
            if (press == Press::Tap) {
                TapOn(scene, *close);
            } else {
                close->OnPointerClick({});
            }
        }
    }
    return true;
}

}  // namespace rue
