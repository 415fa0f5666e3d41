#pragma once

#include <string>
#include <utility>

#include "engine/Render/Color.h"
#include "engine/Render/Renderer.h"

namespace rue::engine {

// Text written in the world, in its object's xy plane and readable from -z
// (a shop sign). Its lines are centred on the object's origin.
class TextRenderer : public Renderer {
public:
    // The scene lists its signs, so a view finds them without a search.
    using SceneListing = TextRenderer;

    TextRenderer() = default;
    TextRenderer(std::string text, float fontSize, Color color)
        : _text(std::move(text)), _fontSize(fontSize), _color(color) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // Height of a line, world units (before the object's scale).
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }

    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    bool Bold() const { return _bold; }
    void SetBold(bool bold) { _bold = bold; }

    // Widest the text may be, world units; longer text is drawn smaller to
    // fit. Zero means no limit.
    float MaxWidth() const { return _maxWidth; }
    void SetMaxWidth(float width) { _maxWidth = width; }

private:
    std::string _text;
    float _fontSize = 0.5f;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _bold = false;
    float _maxWidth = 0.0f;
};

}  // namespace rue::engine
