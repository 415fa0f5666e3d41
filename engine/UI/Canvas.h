#pragma once

#include "engine/Math/MathUtil.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Rect.h"

namespace rue::engine {

class Camera;

// The root of a tree of UI elements (objects with a RectTransform below it).
//
// On the screen (ScreenSpace) the canvas covers the whole window and is
// laid out in reference pixels. With ScaleMode::MatchWidthOrHeight the
// window's pixels per reference pixel blend, in the logarithm, the width
// ratio and the height ratio to the reference resolution
// (MatchWidthOrHeight 0 follows the width, 1 the height); with
// ScaleMode::Expand they are the smaller of the two ratios, so the whole
// reference rectangle always fits in the window, turned either way: a
// layout made for 1080 x 1920 fits a landscape window too, with room to
// spare at the sides.
//
// In the world (WorldSpace) the canvas is a flat panel in its object's xy
// plane, facing -z, with its RectTransform's size in canvas units and the
// object's transform (usually scaled down) placing it; taps reach it through
// the rays of its event camera (the main camera when none is set).
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };
    enum class ScaleMode { MatchWidthOrHeight, Expand };

    RenderMode Mode() const { return _mode; }
    void SetMode(RenderMode mode) { _mode = mode; }

    const Vector2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& value) { _referenceResolution = value; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { _matchWidthOrHeight = value; }
    ScaleMode GetScaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode mode) { _scaleMode = mode; }

    // Screen canvases are drawn in increasing order, over every world canvas.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The camera whose rays find this world canvas's elements.
    Camera* EventCamera() const;
    void SetEventCamera(Ref<Camera> camera) { _eventCamera = std::move(camera); }

    // Screen pixels per canvas unit (screen canvases; 1 in the world).
    float ScaleFactor() const;
    // The canvas's own rectangle, in its coordinates: from (0, 0) to the
    // screen size in reference pixels on the screen; around the object's
    // origin by its pivot in the world.
    Rect RootRect() const;

    // Whether no canvas sits above this one (nested canvases draw as part of
    // their root).
    bool IsRoot() const;

    // The canvas point under a screen pixel: false when the ray misses a
    // world canvas (parallel to it, or behind the camera).
    bool ScreenToCanvasPoint(const Vector2& screenPoint, Vector2& canvasPoint) const;
    // The same, with the main camera already found by the caller (one that
    // tests every canvas of the scene looks it up once): used when no event
    // camera is set.
    bool ScreenToCanvasPoint(const Vector2& screenPoint, Vector2& canvasPoint,
                             const Camera* mainCamera) const;
    // The screen pixel of a canvas point (z: distance in front of the camera
    // for world canvases, 0 on the screen).
    Vector3 CanvasToScreenPoint(const Vector2& canvasPoint) const;
    // The world position of a canvas point (world canvases).
    Vector3 CanvasToWorldPoint(const Vector2& canvasPoint) const;

private:
    Vector2 ScreenSize() const;

    RenderMode _mode = RenderMode::ScreenSpace;
    Vector2 _referenceResolution{1080.0f, 1920.0f};
    float _matchWidthOrHeight = 0.5f;
    ScaleMode _scaleMode = ScaleMode::MatchWidthOrHeight;
    int _sortingOrder = 0;
    Ref<Camera> _eventCamera;
};

}  // namespace rue::engine
