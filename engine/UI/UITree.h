#pragma once

#include <vector>

#include "engine/Render/Color.h"
#include "engine/UI/Rect.h"

namespace rue::engine {

class Camera;
class Canvas;
class Graphic;
class Scene;

// One graphic as it is to be drawn and hit: its rectangle in its canvas's
// coordinates and what the objects above it do to it.
struct UIElement {
    Graphic* graphic = nullptr;
    Rect rect;
    float alpha = 1.0f;                  // product of the canvas groups above
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};  // state tint of the control it shows
    bool clipped = false;                // a mask above limits it to `clip`
    Rect clip;
    bool blocksRaycasts = true;  // every canvas group above blocks
};

// A root canvas and its graphics in drawing order (later ones on top).
struct UICanvasView {
    Canvas* canvas = nullptr;
    std::vector<UIElement> elements;
};

// Every active root canvas of the scene with its active graphics, in drawing
// order: world canvases from the farthest from `camera` to the nearest, then
// screen canvases by sorting order (creation order among equals). Drawing
// and tapping both read this one walk, so what is seen is what is hit.
std::vector<UICanvasView> CollectUI(const Scene& scene, const Camera* camera);

}  // namespace rue::engine
