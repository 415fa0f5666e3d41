#pragma once

// What the web build's standard library (libc++ 13) lacks of C++20 and the
// game uses, given in its place; included ahead of every source of the web
// build and nowhere else. The floating-point conversions give the same text
// as the desktop's library, so both builds write the same files and output.
#include <charconv>

#include "engine/Text/FloatChars.h"

namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

inline to_chars_result to_chars(char* first, char* last, float value) {
    return rue::engine::FloatChars::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return rue::engine::FloatChars::ToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format,
                                int precision) {
    return rue::engine::FloatChars::ToChars(first, last, value, format, precision);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    return rue::engine::FloatChars::ToChars(first, last, value, format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    return rue::engine::FloatChars::FromChars(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    return rue::engine::FloatChars::FromChars(first, last, value, format);
}

}  // namespace std
