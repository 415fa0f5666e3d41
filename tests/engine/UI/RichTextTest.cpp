/*
 * Checks how marked-up text becomes runs that share one colour, size and weight. Parse starts from
 * the caller's default style, changes it at tags it recognises and closes a run where the style
 * changes. VisibleText gives the same text without those tags, and a Label feeds its own text and
 * colour through the parser when they change. Markup that isn't recognised stays in the text as
 * ordinary characters.
 */
#include "engine/UI/RichText.h"

#include <gtest/gtest.h>

#include "engine/UI/Label.h"

namespace rue::engine {
namespace {

const Color kWhite{1, 1, 1, 1};

TEST(RichTextTest, SplitsStyledRuns) {
    const auto runs =
        RichText::Parse("<color=#FF0000FF>Profit</color> of <b>Bakery</b> <size=20>x 2</size>",
                        kWhite, 36.0f, false);
    // The lone space between the bold and the sized part is a run of its own, which makes five.
    // The count is asserted first because the lines below index into the result.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (RichText::Run{"Profit", Color{1, 0, 0, 1}, 36.0f, false}));
    EXPECT_EQ(runs[1], (RichText::Run{" of ", kWhite, 36.0f, false}));
    EXPECT_EQ(runs[2], (RichText::Run{"Bakery", kWhite, 36.0f, true}));
    EXPECT_EQ(runs[3], (RichText::Run{" ", kWhite, 36.0f, false}));
    EXPECT_EQ(runs[4], (RichText::Run{"x 2", kWhite, 20.0f, false}));
}

// Closing a colour goes back one level and not straight to the default: "c" gets the colour of "a"
// again, and "d" after the last close gets white.
TEST(RichTextTest, NestedColoursReturnToTheOuterOne) {
    const auto runs = RichText::Parse("<color=#112233FF>a<color=#445566FF>b</color>c</color>d",
                                      kWhite, 10.0f, false);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color, runs[0].color);
    EXPECT_EQ(runs[3].color, kWhite);
}

// An opening tag with a bad value stays as text, while its closing tag is still dropped, as in the
// two malformed colour cases. A close with nothing open is dropped too, but both halves of an
// unknown tag stay.
TEST(RichTextTest, VisibleTextDropsOnlyRecognisedTags) {
    struct Case {
        const char* text;
        const char* visible;
    };
    const Case cases[] = {
        {"<color=#80FF00FF>Profit of <color=#FFFFFFFF>Bakery</color> "
         "<color=#FFD700FF>x 2</color></color>",
         "Profit of Bakery x 2"},
        {"<color=#FFFFFFFF>Level 25</color>", "Level 25"},
        {"Buy\nx10", "Buy\nx10"},
        {"a < b and c > d", "a < b and c > d"},
        {"<i>not ours</i>", "<i>not ours</i>"},
        {"<color=red>named</color>", "<color=red>named"},
        {"<color=#12>short</color>", "<color=#12>short"},
        {"<size=50%>half</size>", "half"},
        {"unclosed <b", "unclosed <b"},
        {"</b>stray close", "stray close"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::VisibleText(c.text), c.visible);
    }
}

// The percentage is taken of the size passed in: 50% of 40 is 20.
TEST(RichTextTest, PercentSizeIsRelativeToTheLabel) {
    const auto runs = RichText::Parse("<size=50%>half</size>", kWhite, 40.0f, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FLOAT_EQ(runs[0].size, 20.0f);
}

TEST(RichTextTest, LabelReparsesWhenTextOrColourChanges) {
    Label label("<b>one</b>");
    EXPECT_EQ(label.VisibleText(), "one");
    EXPECT_TRUE(label.Runs().front().bold);
    label.SetText("two");
    label.SetColor(Color{0, 0, 1, 1});
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_EQ(label.Runs().front().text, "two");
    EXPECT_EQ(label.Runs().front().color, (Color{0, 0, 1, 1}));
    // With markup switched off the tags count as visible characters, so the bold tag must come
    // back unchanged.
    label.SetRichTextEnabled(false);
    label.SetText("<b>raw</b>");
    EXPECT_EQ(label.VisibleText(), "<b>raw</b>");
}

}  // namespace
}  // namespace rue::engine
