#pragma once

#include <charconv>

// Floating-point numbers to text and back with the results of GCC's standard
// library: the shortest text that reads back as the same number, or a fixed
// count of digits as printf gives them. Built on snprintf and strtof/strtod,
// whose conversions are exact in every C library the game is built with, for
// standard libraries whose <charconv> has only the integer forms (the web
// build's). Slower than a native std::to_chars; the results are the same.
namespace rue::engine::FloatChars {

// std::to_chars(first, last, value): the shortest text that reads back as
// `value`, in fixed or scientific notation, whichever is shorter (fixed on a
// tie); an integer too long for its shortest digits is written exactly.
std::to_chars_result ToChars(char* first, char* last, float value);
std::to_chars_result ToChars(char* first, char* last, double value);

// std::to_chars(first, last, value, format, precision): printf's %.*f, %.*e
// or %.*g. Hexadecimal is not offered.
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision);

// std::from_chars(first, last, value, format): no leading whitespace or '+',
// "inf", "infinity" and "nan" in any case, an exponent as the format allows
// (required for scientific, refused for fixed). A number beyond the type's
// range leaves `value` as it was and says result_out_of_range.
std::from_chars_result FromChars(const char* first, const char* last, float& value,
                                 std::chars_format format = std::chars_format::general);
std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format format = std::chars_format::general);

}  // namespace rue::engine::FloatChars
