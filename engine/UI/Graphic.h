#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"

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

private:
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _raycastTarget = true;
};

}  // namespace rue::engine
