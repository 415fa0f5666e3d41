#pragma once

#include "app/Frontend/FontSet.h"
#include "app/Frontend/TextLayout.h"
#include "engine/UI/TextMeasure.h"

namespace rue::engine {
class Label;
}

namespace rue::frontend {

// A label's text laid out in its box the way it is drawn: at its own size
// when it fits; else, as the label allows, smaller down to its minimum
// size, then on more lines at the largest size that fits them, then cut
// with an ellipsis at the minimum size.
struct LabelLayout {
    TextBlock block;
    engine::TextFit fit = engine::TextFit::Fits;
};

// `width` x `height` is the box in layout units, `scale` multiplies the
// label's font sizes, `pixelsPerUnit` picks the sharpest baked font.
LabelLayout LayOutLabel(const FontSet& fonts, const engine::Label& label, float width, float height,
                        float scale, float pixelsPerUnit);

}  // namespace rue::frontend
