#pragma once

#include "engine/Math/MathUtil.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/UI/Rect.h"

namespace rue::engine {

class RectTransform;

// Base of every UI element that draws something inside its RectTransform
// (images, labels). A graphic with `RaycastTarget` set is what taps hit.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // The RectTransform of this object, or nullptr.
    RectTransform* GetRectTransform() const;

    // Whether a tap at `point` (canvas units) lands on what this graphic
    // draws in `rect`, its rectangle: all of it by default; a shape drawn
    // smaller than its rectangle says so, so that its tap area is what is
    // seen.
    virtual bool Hits(const Rect& rect, const Vector2& point) const { return rect.Contains(point); }

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
};

}  // namespace rue::engine
