#pragma once

#include "engine/Math/MathUtil.h"

namespace rue::engine {

class Label;

// How a label's text sits in its rectangle once laid out as it is drawn.
enum class TextFit {
    Unmeasured,  // no measure was at hand
    Fits,        // whole, at its own size
    Shrunk,      // whole, drawn smaller (or on more lines) to fit
    Truncated,   // cut short with an ellipsis: the end is not shown
    Overflows,   // runs out of its rectangle
};

const char* TextFitName(TextFit fit);

// A label's text as laid out: how it fits, and the size of the block of
// lines drawn, in the layout units it was measured in.
struct TextExtent {
    TextFit fit = TextFit::Unmeasured;
    Vector2 size{0.0f};
};

// Lays text out the way the renderer draws it, to tell whether a label's
// text fits: the front end answers with its own fonts and layout, so what
// is measured is what is drawn.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // How `label` fits a box of `width` x `height` layout units, its font
    // sizes multiplied by `scale`; `pixelsPerUnit` is how large a unit
    // appears on the screen (it picks the font the renderer would).
    virtual TextExtent Fit(const Label& label, float width, float height, float scale,
                           float pixelsPerUnit) const = 0;
};

}  // namespace rue::engine
