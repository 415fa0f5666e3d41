#pragma once

#include "engine/Scene/Component.h"

namespace rue::engine {

// Stacks the active child elements of its object from the top down, each as
// tall as its own height (its size delta's y) and as wide as the group
// inside the padding, with `Spacing` between them; optionally grows the
// group's own height to hold them all. Lays out every frame after the
// updates, and whenever Rebuild is called.
class VerticalLayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { _padding = padding; }
    // Whether the group's height follows its children.
    bool FitHeight() const { return _fitHeight; }
    void SetFitHeight(bool fit) { _fitHeight = fit; }

    void Rebuild();
    void LateUpdate() override { Rebuild(); }

private:
    float _spacing = 0.0f;
    Padding _padding;
    bool _fitHeight = true;
};

}  // namespace rue::engine
