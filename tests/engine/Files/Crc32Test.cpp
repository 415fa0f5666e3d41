/*
 * Compares Crc32 with well-known check values; the helper views the characters as bytes, without
 * copying them or adding a terminating zero.
 */
#include "engine/Files/Crc32.h"

#include <gtest/gtest.h>

#include <string_view>

namespace rue::engine {
namespace {

std::uint32_t Of(std::string_view text) {
    return Crc32(std::as_bytes(std::span(text.data(), text.size())));
}

TEST(Crc32Test, GivesTheStandardCheckValues) {
    EXPECT_EQ(Of(""), 0x00000000U);
    EXPECT_EQ(Of("123456789"), 0xCBF43926U);
    EXPECT_EQ(Of("The quick brown fox jumps over the lazy dog"), 0x414FA339U);
}

}  // namespace
}  // namespace rue::engine
