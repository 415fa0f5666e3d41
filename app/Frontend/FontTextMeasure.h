#pragma once

#include "engine/UI/TextMeasure.h"

namespace rue::frontend {

class FontSet;

// The renderer's fonts and label layout as a measure of the UI's labels;
// works without a window, with a FontSet made to measure only.
class FontTextMeasure final : public engine::TextMeasure {
public:
    explicit FontTextMeasure(const FontSet& fonts) : _fonts(fonts) {}
    engine::TextExtent Fit(const engine::Label& label, float width, float height, float scale,
                           float pixelsPerUnit) const override;

private:
    const FontSet& _fonts;
};

}  // namespace rue::frontend
