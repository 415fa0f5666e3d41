#include "app/Frontend/LabelLayout.h"
#include "app/Frontend/FontTextMeasure.h"

#include <algorithm>

#include "engine/UI/Label.h"

namespace rue::frontend {
namespace {

// Layout rounds nothing, but sums of glyph widths may land a hair over a
// box they were shrunk to fit.
constexpr float kSlack = 0.5f;

bool Inside(const TextBlock& block, float width, float height) {
    return block.width <= width + kSlack && block.height <= height + kSlack;
}

}  // namespace

LabelLayout LayOutLabel(const FontSet& fonts, const engine::Label& label, float width, float height,
                        float scale, float pixelsPerUnit) {
    const auto& runs = label.Runs();
    const float wrap = label.WordWrap() ? width : 0.0f;
    auto layout = [&](float factor, float wrapWidth) {
        return LayoutText(fonts, runs, scale * factor, pixelsPerUnit, wrapWidth);
    };
    LabelLayout result{layout(1.0f, wrap), engine::TextFit::Fits};
    if (Inside(result.block, width, height)) {
        return result;
    }
    result.fit = engine::TextFit::Overflows;
    const bool shrinks = label.AutoSize() || label.BestFit();
    if (!shrinks || result.block.width <= 0.0f) {
        return result;
    }
    const float minimum = std::min(1.0f, label.MinFontSize() / std::max(1e-3f, label.FontSize()));
    // Smaller, on the lines the text has.
    float factor =
        std::min(width / result.block.width, height / std::max(1e-3f, result.block.height));
    for (int attempt = 0; attempt < 4; ++attempt) {
        factor = std::clamp(factor, minimum, 1.0f);
        result.block = layout(factor, wrap);
        if (Inside(result.block, width, height)) {
            result.fit = engine::TextFit::Shrunk;
            return result;
        }
        if (factor <= minimum) {
            break;
        }
        factor *= 0.95f * std::min(width / std::max(1e-3f, result.block.width),
                                   height / std::max(1e-3f, result.block.height));
    }
    if (!label.BestFit()) {
        return result;
    }
    // On more lines: the largest size that fits them, found by halving.
    if (Inside(layout(minimum, width), width, height)) {
        float low = minimum;
        float high = 1.0f;
        for (int step = 0; step < 7; ++step) {
            const float middle = (low + high) * 0.5f;
            (Inside(layout(middle, width), width, height) ? low : high) = middle;
        }
        result.block = layout(low, width);
        result.fit = engine::TextFit::Shrunk;
        return result;
    }
    // Cut short: as many lines as the height holds, the last one ending
    // in an ellipsis.
    result.block = layout(minimum, width);
    Ellipsize(result.block, width, height);
    result.fit = engine::TextFit::Truncated;
    return result;
}

}  // namespace rue::frontend

namespace rue::frontend {

engine::TextExtent FontTextMeasure::Fit(const engine::Label& label, float width, float height,
                                        float scale, float pixelsPerUnit) const {
    const LabelLayout layout = LayOutLabel(_fonts, label, width, height, scale, pixelsPerUnit);
    return {layout.fit, {layout.block.width, layout.block.height}};
}

}  // namespace rue::frontend
