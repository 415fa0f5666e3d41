#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class RectTransform;
}

namespace rue {

// Fits the interface root into the screen's safe area (clear of notches and
// rounded corners) once, when it starts. A later change of the safe area
// (a rotation) is not followed.
class UISafeArea : public engine::Component {
public:
    explicit UISafeArea(engine::Ref<engine::RectTransform> rectTransform)
        : _rectTransform(std::move(rectTransform)) {}

    void Start() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace rue
