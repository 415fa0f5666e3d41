#include "game/UI/PanelViewFit.h"

#include <cmath>

#include "engine/Render/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Screen.h"
#include "game/UI/GeneratorUI.h"

namespace rue {

float PanelViewFit::EdgeAngle(const engine::Vector3& point, const engine::Vector3& camera,
                              const engine::Vector3& forward, float fieldOfView, float aspect) {
    const engine::Vector3 d = point - camera;
    // The point's depth in the view, and along the view's horizontal
    // direction: at the screen's edge it lies depth x tan(half width) to the
    // side, which the panels' test sees at the angle of that side step over
    // the horizontal depth.
    const float depth = glm::dot(d, forward);
    const engine::Vector3 level{forward.x, 0.0f, forward.z};
    const float levelLength = glm::length(level);
    if (depth <= 0.0f || levelLength <= 0.0f) {
        return 0.0f;
    }
    const float horizontalDepth = glm::dot(d, level / levelLength);
    if (horizontalDepth <= 0.0f) {
        return 0.0f;
    }
    const float halfWidth = std::tan(glm::radians(fieldOfView) * 0.5f) * aspect;
    return glm::degrees(std::atan(depth * halfWidth / horizontalDepth));
}

void PanelViewFit::Update() {
    const engine::Camera* camera = engine::Camera::Main(GetScene());
    if (camera == nullptr) {
        return;
    }
    const engine::Screen& screen = GetScene().Service<engine::Screen>();
    if (screen.Height() <= 0) {
        return;
    }
    const float aspect = static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
    const engine::Transform& view = camera->GetTransform();
    // Sideways moves change no limit: only what sets the view's shape does.
    engine::Vector3 position = view.Position();
    position.x = 0.0f;
    const engine::Vector3 forward = view.Forward();
    if (aspect == _aspect && camera->FieldOfView() == _fieldOfView && position == _camera &&
        forward == _forward) {
        return;
    }
    _aspect = aspect;
    _fieldOfView = camera->FieldOfView();
    _camera = position;
    _forward = forward;
    for (const auto& ref : _panels) {
        if (GeneratorUI* panel = ref.Get()) {
            engine::Vector3 at = panel->GetTransform().Position();
            at.x = view.Position().x;  // straight ahead, as far as the panel
            panel->SetAngleLimit(EdgeAngle(at, view.Position(), forward, _fieldOfView, _aspect));
        }
    }
}

}  // namespace rue
