#include "engine/Text/Base64Url.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace rue::engine {
namespace {

std::vector<std::byte> BytesOf(std::string_view text) {
    std::vector<std::byte> bytes;
    for (const char c : text) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    return bytes;
}

// The standard's test vectors, plus the two characters the URL-safe
// alphabet has in place of '+' and '/'.
TEST(Base64UrlTest, WritesTheStandardVectorsWithTheUrlSafeAlphabetAndNoPadding) {
    const struct {
        std::vector<std::byte> bytes;
        std::string text;
    } cases[] = {
        {BytesOf(""), ""},
        {BytesOf("f"), "Zg"},
        {BytesOf("fo"), "Zm8"},
        {BytesOf("foo"), "Zm9v"},
        {BytesOf("foob"), "Zm9vYg"},
        {BytesOf("fooba"), "Zm9vYmE"},
        {BytesOf("foobar"), "Zm9vYmFy"},
        {{std::byte{0xFB}, std::byte{0xFF}, std::byte{0xBF}}, "-_-_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64Url::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64Url::Decode(c.text), c.bytes);
    }
}

TEST(Base64UrlTest, EveryLengthAndByteGoesThereAndBack) {
    std::mt19937 random(20);
    for (std::size_t size = 0; size < 70; ++size) {
        std::vector<std::byte> bytes(size);
        for (auto& byte : bytes) {
            byte = static_cast<std::byte>(random() & 0xFFU);
        }
        EXPECT_EQ(Base64Url::Decode(Base64Url::Encode(bytes)), bytes) << size << " bytes";
    }
}

// Each of these is refused rather than read as some other bytes.
TEST(Base64UrlTest, RefusesWhatEncodeCannotHaveWritten) {
    for (const char* text : {
             "Zm9v=",  // padding
             "Zm+v",   // the other alphabet
             "Zm/v",   // the other alphabet
             "Zm9 v",  // a blank: the caller removes those
             "Zm9vY",  // 4k + 1 characters hold no whole byte
             "Zh",     // 'h' sets bits past the one byte "Zg" holds
             "Zm9",    // '9' sets bits past the two bytes "Zm8" holds
         }) {
        EXPECT_FALSE(Base64Url::Decode(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace rue::engine
