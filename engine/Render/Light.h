#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"

namespace rue::engine {

// A sun: light arriving along its object's forward axis from infinitely far
// away. The front end lights the street with the first active one.
class Light : public Component {
public:
    // The scene lists its lights, so a view finds the sun without a search.
    using SceneListing = Light;

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    // How dark the shadows it casts are, 0 (none) to 1 (black).
    float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }

private:
    Color _color{1.0f, 0.96f, 0.88f, 1.0f};
    float _intensity = 1.0f;
    float _shadowStrength = 0.6f;
};

}  // namespace rue::engine
