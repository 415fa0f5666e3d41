/*
 * Checks colour conversion to RRGGBBAA hex text and back, with clamping, rounding and the refusal
 * of malformed input.
 */
#include "engine/Render/ColorUtil.h"

#include <gtest/gtest.h>

namespace rue::engine {
namespace {

TEST(ColorUtilTest, WritesEightUppercaseHexDigits) {
    EXPECT_EQ(ToHexRGBA(Color{1, 0.5f, 0, 1}), "FF8000FF");
    EXPECT_EQ(ToHexRGBA(Color{0, 0, 0, 0}), "00000000");
    // 0.1 * 255 = 25.5 rounds up to 26, which is 1A.
    EXPECT_EQ(ToHexRGBA(Color{2, -1, 0.1f, 0.999f}), "FF001AFF");  // clamped, rounded
}

TEST(ColorUtilTest, ReadsBackWhatItWrites) {
    for (const char* hex : {"FF8000FF", "12ABCDEF", "00000000", "FFFFFFFF"}) {
        SCOPED_TRACE(hex);
        auto color = ParseHexColor(hex);
        ASSERT_TRUE(color.has_value());
        EXPECT_EQ(ToHexRGBA(*color), hex);
    }
    // Six digits mean full alpha; a leading # and lower case are accepted.
    EXPECT_EQ(ParseHexColor("#ff0000"), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(ParseHexColor("FF00").has_value());
    EXPECT_FALSE(ParseHexColor("GG0000FF").has_value());
}

}  // namespace
}  // namespace rue::engine
