#pragma once

#include <glm/mat4x4.hpp>

#include "engine/Math/MathUtil.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"

namespace rue::engine {

class Scene;
class Screen;

// A perspective camera looking along its object's forward axis (+z with no
// rotation), with +x to the right of the picture and +y up. It fills the
// whole screen; screen points are pixels from the lower-left corner.
class Camera : public Component {
public:
    // The scene lists its cameras, so Main reads a short list.
    using SceneListing = Camera;

    // Vertical field of view in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Distances of the near and far clipping planes, world units.
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipPlanes(float nearClip, float farClip);

    // The sky behind everything.
    const Color& BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const Color& color) { _backgroundColor = color; }

    // Whether this is the scene's main camera (the one that draws the street).
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    // World to view space, the view space of OpenGL (looking down -z).
    glm::mat4 ViewMatrix() const;
    // View to clip space for a picture of this width / height.
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * ViewMatrix(); }

    // The pixel where `world` appears, with z the distance in front of the
    // camera along its forward axis (negative behind it), for a screen of
    // `screenSize` pixels; without one, the scene's Screen.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world, const Vector2& screenSize) const;

    // The ray from the near plane through the pixel `screenPoint`.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint, const Vector2& screenSize) const;

    // The active, enabled camera marked main that was created first, or
    // nullptr.
    static Camera* Main(const Scene& scene);

private:
    Vector2 ScreenSize() const;

    float _fieldOfView = 50.0f;
    float _nearClip = 0.3f;
    float _farClip = 500.0f;
    Color _backgroundColor{0.56f, 0.74f, 0.91f, 1.0f};
    bool _isMain = true;
};

}  // namespace rue::engine
