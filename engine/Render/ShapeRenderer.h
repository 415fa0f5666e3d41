#pragma once

#include "engine/Math/MathUtil.h"
#include "engine/Render/Color.h"
#include "engine/Render/Renderer.h"

namespace rue::engine {

class Texture2D;

// The simple solids the street is built from, each of unit size around its
// object's origin, scaled by the object's transform:
//   Box       1 x 1 x 1;
//   Cylinder  diameter 1 in x and z, height 1 along y;
//   Sphere    diameter 1;
//   Cone      base of diameter 1 at y = -0.5, tip at y = +0.5;
//   Plane     1 x 1 in the xz plane, facing up (+y);
//   Quad      1 x 1 in the xy plane, facing -z (towards a camera that looks
//             along +z).
enum class Shape { Box, Cylinder, Sphere, Cone, Plane, Quad };

// Draws one shape with a colour, an optional tiled texture multiplied into
// it and an emission that glows regardless of light. Lit by the scene's sun
// and sky, or, when its lightmap index names an entry of the scene's
// lightmap settings, by that entry's baked colour texture instead.
class ShapeRenderer : public Renderer {
public:
    // The scene lists its shapes, so a view finds them without a search.
    using SceneListing = ShapeRenderer;

    explicit ShapeRenderer(Shape shape = Shape::Box, Color color = {1.0f, 1.0f, 1.0f, 1.0f})
        : _shape(shape), _color(color) {}

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    // Added to the lit colour: lamps, lit signs.
    const Color& Emission() const { return _emission; }
    void SetEmission(const Color& color) { _emission = color; }

    // A picture multiplied into the colour, repeated `tiling` times across
    // each face (the texture must outlive the renderer); nullptr for none.
    const Texture2D* GetTexture() const { return _texture; }
    const Vector2& Tiling() const { return _tiling; }
    void SetTexture(const Texture2D* texture, Vector2 tiling = {1.0f, 1.0f}) {
        _texture = texture;
        _tiling = tiling;
    }

    // Whether the shape darkens what lies under the sun's light.
    bool CastsShadows() const { return _castsShadows; }
    void SetCastsShadows(bool casts) { _castsShadows = casts; }

private:
    Shape _shape;
    Color _color;
    Color _emission{0.0f, 0.0f, 0.0f, 0.0f};
    const Texture2D* _texture = nullptr;
    Vector2 _tiling{1.0f, 1.0f};
    bool _castsShadows = true;
};

}  // namespace rue::engine
