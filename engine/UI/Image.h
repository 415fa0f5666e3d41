#pragma once

#include <algorithm>
#include <utility>

#include "engine/Render/Sprite.h"
#include "engine/UI/Graphic.h"

namespace rue::engine {

// A picture (or, without a sprite, a plain rectangle) filling its rectangle,
// multiplied by its colour. A filled image shows only the share
// `FillAmount` of itself: from the left (horizontal), from the bottom
// (vertical) or clockwise from the top (radial).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Image() = default;
    explicit Image(Sprite sprite) : _sprite(std::move(sprite)) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    // Takes a copy; nullptr clears the picture.
    void SetSprite(const Sprite* sprite) { _sprite = sprite ? *sprite : Sprite{}; }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    // 0 to 1; values outside are clamped.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

    // Keeps the picture's proportions inside the rectangle.
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // Rounded corners, canvas units (at most half the shorter side: a radius
    // of half a square's side draws a disc).
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }

    // Rounded corners are hit inside their curve only.
    bool Hits(const Rect& rect, const Vector2& point) const override;

private:
    Sprite _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.0f;
    bool _preserveAspect = false;
    float _cornerRadius = 0.0f;
};

}  // namespace rue::engine
