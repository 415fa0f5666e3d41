/*
 * Converts points between screen pixels, canvas units and world space. Screen-space conversions go
 * through ScaleFactor, which compares the window from ScreenSize with the reference resolution,
 * while a world-space canvas uses a camera ray and the object's transform. Nothing is cached, so a
 * resized window or a changed setting counts at the next call.
 */
#include "engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"

namespace rue::engine {

Camera* Canvas::EventCamera() const {
    if (Camera* camera = _eventCamera.Get()) {
        return camera;
    }
    return Camera::Main(GetScene());
}

Vector2 Canvas::ScreenSize() const {
    if (const Screen* screen = GetScene().FindService<Screen>()) {
        return {static_cast<float>(screen->Width()), static_cast<float>(screen->Height())};
    }
    return {static_cast<float>(Screen::DefaultWidth), static_cast<float>(Screen::DefaultHeight)};
}

float Canvas::ScaleFactor() const {
    if (_mode == RenderMode::WorldSpace) {
        return 1.0f;
    }
    const Vector2 screen = ScreenSize();
    if (_scaleMode == ScaleMode::Expand) {
        return std::min(screen.x / _referenceResolution.x, screen.y / _referenceResolution.y);
    }
    // A 2160 x 1920 window against 1080 x 1920 gives logarithms 1 and 0, so a match of 0.5 yields
    // 2^0.5, about 1.41, where Expand yields 1. Both ratios must be positive for the logarithms to
    // be finite.
    const float logWidth = std::log2(screen.x / _referenceResolution.x);
    const float logHeight = std::log2(screen.y / _referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * _matchWidthOrHeight);
}

Rect Canvas::RootRect() const {
    if (_mode == RenderMode::ScreenSpace) {
        const Vector2 size = ScreenSize() / ScaleFactor();
        return Rect{0.0f, 0.0f, size.x, size.y};
    }
    const RectTransform* rect = GetGameObject().GetComponent<RectTransform>();
    const Vector2 size = rect ? rect->SizeDelta() : _referenceResolution;
    const Vector2 pivot = rect ? rect->Pivot() : Vector2{0.5f, 0.5f};
    // A 400 x 200 panel with pivot (0.5, 0.5) starts at (-200, -100), which puts the pivot on the
    // object's origin.
    return Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

bool Canvas::IsRoot() const {
    for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (t->GetGameObject().GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

bool Canvas::ScreenToCanvasPoint(const Vector2& screenPoint, Vector2& canvasPoint) const {
    if (_mode == RenderMode::ScreenSpace) {
        canvasPoint = screenPoint / ScaleFactor();
        return true;
    }
    return ScreenToCanvasPoint(screenPoint, canvasPoint, EventCamera());
}

bool Canvas::ScreenToCanvasPoint(const Vector2& screenPoint, Vector2& canvasPoint,
                                 const Camera* mainCamera) const {
    if (_mode == RenderMode::ScreenSpace) {
        canvasPoint = screenPoint / ScaleFactor();
        return true;
    }
    // The canvas's own event camera wins; the caller's camera only fills in when none is set.
    const Camera* camera = _eventCamera ? _eventCamera.Get() : mainCamera;
    if (camera == nullptr) {
        return false;
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint, ScreenSize());
    const Transform& t = GetTransform();
    const Plane plane(t.Forward(), t.Position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) {
        return false;
    }
    // The inverse transform also undoes the object's scale, so the hit comes out in canvas units;
    // it lies in the canvas plane, so z carries nothing.
    const Vector3 local = t.InverseTransformPoint(ray.GetPoint(enter));
    canvasPoint = {local.x, local.y};
    return true;
}

Vector3 Canvas::CanvasToWorldPoint(const Vector2& canvasPoint) const {
    return GetTransform().TransformPoint(Vector3(canvasPoint, 0.0f));
}

Vector3 Canvas::CanvasToScreenPoint(const Vector2& canvasPoint) const {
    if (_mode == RenderMode::ScreenSpace) {
        const Vector2 p = canvasPoint * ScaleFactor();
        return {p.x, p.y, 0.0f};
    }
    const Camera* camera = EventCamera();
    if (camera == nullptr) {
        // A negative z tells the caller that the point is not in front of a camera.
        return {0.0f, 0.0f, -1.0f};
    }
    return camera->WorldToScreenPoint(CanvasToWorldPoint(canvasPoint), ScreenSize());
}

}  // namespace rue::engine
