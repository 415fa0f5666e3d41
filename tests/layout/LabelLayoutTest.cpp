// A label's text laid out with the renderer's own fonts, as it is drawn.

#include "app/Frontend/LabelLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "app/Frontend/FontSet.h"
#include "engine/Core/Log.h"
#include "engine/UI/Label.h"
#include "game/BigFloat/BigFloat.h"
#include "game/UI/ReputationUI.h"

namespace rue::frontend {
namespace {

// Both objects are created at the first call and then shared by the tests, so the fonts are loaded
// once. The log is declared first because the font set takes it in its constructor.
const FontSet& Fonts() {
    static engine::StderrLog log;
    static const FontSet fonts(FontSet::DefaultFontDir, log, FontSet::Use::MeasureOnly);
    return fonts;
}

// A line is split into pieces wherever the style changes, so its text has to be joined before its
// first or last characters can be checked.
std::string LineText(const TextLine& line) {
    std::string text;
    for (const auto& piece : line.pieces) {
        text += piece.text;
    }
    return text;
}

TEST(LabelLayoutTest, ALineNeverStartsWithTheRestOfAWordFromAnotherStyle) {
    // The reputation screen's sentence: its percentage is styled apart, and
    // the full stop after it must stay with it.
    engine::Label label(ReputationUI::DescriptionText(BigFloat(0.01f)));
    label.SetFontSize(42.0f);
    label.SetWordWrap(true);
    // Sweeps 86 widths from 300 to 895, since a wrong break would show up only where the line
    // happens to end right at the percentage.
    for (float width = 300.0f; width <= 900.0f; width += 7.0f) {
        const LabelLayout layout = LayOutLabel(Fonts(), label, width, 2000.0f, 1.0f, 1.0f);
        // Without a second line there would be no break to test, so a sentence that does not wrap
        // fails here instead of passing unnoticed.
        ASSERT_GT(layout.block.lines.size(), 1u);
        for (const TextLine& line : layout.block.lines) {
            const std::string text = LineText(line);
            EXPECT_FALSE(text.starts_with(".")) << "at " << width << ": \"" << text << "\"";
        }
    }
}

TEST(LabelLayoutTest, BestFitShrinksThenWrapsThenCutsWithAnEllipsis) {
    struct Case {
        const char* text;
        float width;
        float height;
        engine::TextFit fit;
        std::size_t lines;
    };
    const Case cases[] = {
        {"Bakery", 400, 60, engine::TextFit::Fits, 1},
        {"Manager for Bakery", 300, 60, engine::TextFit::Shrunk, 1},  // a little smaller
        {"Manager for Leather Goods Shop", 260, 90, engine::TextFit::Shrunk, 2},
        {"Manager for Leather Goods Shop and everything else it sells", 200, 50,
         engine::TextFit::Truncated, 2},
        {"5h 44m 43s", 150, 60, engine::TextFit::Shrunk, 1},
    };
    // The font may shrink from 40 to 20. A text that fits on one or more lines within that range
    // counts as Shrunk, and one that still does not fit is Truncated and must end in an ellipsis.
    // Whatever the outcome, the block has to stay inside its box, with half a pixel allowed for
    // rounding.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Label label(c.text);
        label.SetFontSize(40.0f);
        label.SetBestFit(20.0f);
        const LabelLayout layout = LayOutLabel(Fonts(), label, c.width, c.height, 1.0f, 1.0f);
        EXPECT_EQ(layout.fit, c.fit);
        EXPECT_EQ(layout.block.lines.size(), c.lines);
        EXPECT_LE(layout.block.width, c.width + 0.5f);
        EXPECT_LE(layout.block.height, c.height + 0.5f);
        if (c.fit == engine::TextFit::Truncated) {
            EXPECT_TRUE(LineText(layout.block.lines.back()).ends_with("\xE2\x80\xA6"));
        }
    }
    // Without a fit mode the same text runs out of its box.
    engine::Label plain("Manager for Leather Goods Shop");
    // The same text and box gave two shrunk lines above, so the difference comes from leaving out
    // SetBestFit.
    plain.SetFontSize(40.0f);
    EXPECT_EQ(LayOutLabel(Fonts(), plain, 260, 90, 1.0f, 1.0f).fit, engine::TextFit::Overflows);
}

}  // namespace
}  // namespace rue::frontend
