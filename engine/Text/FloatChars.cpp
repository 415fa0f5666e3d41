/*
 * Turns float and double values into text and back through the C library, with a bounded character
 * range on each side. Shortest output searches upward through digit counts, reading each candidate
 * back until one equals the value, then lays the digits out in whichever notation is shorter.
 * Output with a precision is measured first and formatted second. Parsing walks the grammar by
 * hand to find where the number ends, then converts just that stretch. The C library's numeric
 * locale must use '.' as its point, because the text built and read here contains a literal one.
 */
#include "engine/Text/FloatChars.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace rue::engine::FloatChars {
namespace {

template <typename T>
T Parse(const char* text) {
    // Each type is read by its own function, so the text is rounded once. Reading a float through
    // strtod and narrowing it would round twice and could land on a neighbouring float.
    if constexpr (sizeof(T) == sizeof(float)) {
        return std::strtof(text, nullptr);
    } else {
        return std::strtod(text, nullptr);
    }
}

// The most significant digits a type ever needs to read back as itself.
template <typename T>
constexpr int MaxDigits() {
    return sizeof(T) == sizeof(float) ? 9 : 17;
}

// All or nothing: a range that is too short is left untouched and gets `last` with
// value_too_large. No terminating zero is written.
std::to_chars_result Copy(char* first, char* last, std::string_view text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

// `value` (finite, positive) written as d.ddd x 10^exponent with the fewest
// digits that read back as it, the nearest to it among those.
struct Decimal {
    // Only the first `count` characters are set, without a terminator. 12.5 is held as digits
    // "125", count 3, exponent 1.
    char digits[24];
    int count = 0;
    int exponent = 0;
};

// Writes `decimal` as "d.ddde+XX" for the C library to read back.
void WriteScientific(const Decimal& d, char* out) {
    // `out` needs up to 26 bytes: 17 digits, the point, and 8 for the exponent with its
    // terminator. A single digit gets no point, as in "1e+05".
    char* p = out;
    *p++ = d.digits[0];
    if (d.count > 1) {
        *p++ = '.';
        std::memcpy(p, d.digits + 1, static_cast<std::size_t>(d.count - 1));
        p += d.count - 1;
    }
    // Exponents of a double are within +-324; as a short the compiler can
    // tell "e+XXXXX" and its terminator fit the 8 bytes.
    std::snprintf(p, 8, "e%+03d", static_cast<short>(d.exponent));
}

// One unit more (+1) or less (-1) in the last digit, carrying into the
// exponent: 9.99e4 + 1 is 1.00e5, 1.00e5 - 1 is 9.99e4.
bool Step(Decimal& d, int direction) {
    int i = d.count - 1;
    if (direction > 0) {
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i--] = '0';
        }
        // Every digit was 9 and is now 0, so a leading 1 with the exponent raised keeps the count:
        // 999 becomes 100, one power higher.
        if (i < 0) {
            d.digits[0] = '1';
            ++d.exponent;
            return true;
        }
        ++d.digits[i];
        return true;
    }
    while (i >= 0 && d.digits[i] == '0') {
        d.digits[i--] = '9';
    }
    if (i < 0) {
        return false;
    }
    --d.digits[i];
    // The borrow emptied the leading digit. With one digit nothing is left to shift in, so 1 has
    // no lower neighbour of the same length and the step is refused.
    if (d.digits[0] == '0') {
        if (d.count == 1) {
            return false;
        }
        // 1.00 -> 0.99: shift left, keeping the digit count.
        std::memmove(d.digits, d.digits + 1, static_cast<std::size_t>(d.count - 1));
        d.digits[d.count - 1] = '9';
        --d.exponent;
    }
    return true;
}

template <typename T>
bool ReadsBack(const Decimal& d, T value) {
    char text[40];
    WriteScientific(d, text);
    return Parse<T>(text) == value;
}

template <typename T>
Decimal Shortest(T value) {
    // Counting up from one digit makes the first hit the shortest. 0.1f succeeds at count 1,
    // although its exact value has many more digits.
    for (int count = 1; count <= MaxDigits<T>(); ++count) {
        char text[40];
        // The conversion to double is exact, so this rounds the value itself to `count`
        // significant digits: one before the point and count - 1 after it.
        std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
        Decimal nearest;
        nearest.count = count;
        nearest.digits[0] = text[0];
        // Skips the leading digit and the point. For a single digit there is no point, and zero
        // bytes are copied.
        std::memcpy(nearest.digits + 1, text + 2, static_cast<std::size_t>(count - 1));
        nearest.exponent = std::atoi(std::strchr(text, 'e') + 1);
        if (Parse<T>(text) == value) {
            return nearest;
        }
        // Below a power of two the numbers that read back reach less far
        // down than up, so the nearest text can miss while the one above it
        // (never both neighbours) reads back.
        for (int direction : {1, -1}) {
            Decimal neighbour = nearest;
            if (Step(neighbour, direction) && ReadsBack(neighbour, value)) {
                return neighbour;
            }
        }
    }
    Decimal exact;  // unreachable: MaxDigits always read back
    return exact;
}

template <typename T>
std::to_chars_result ShortestToChars(char* first, char* last, T value) {
    if (std::isnan(value)) {
        return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    }
    if (std::isinf(value)) {
        return Copy(first, last, value < 0 ? "-inf" : "inf");
    }
    // Zero has to leave before the digit search, which expects a positive value. The sign bit is
    // asked because -0.0 compares equal to 0.
    if (value == 0) {
        return Copy(first, last, std::signbit(value) ? "-0" : "0");
    }
    char text[400];
    char* out = text;
    if (value < 0) {
        *out++ = '-';
        value = -value;
    }
    Decimal d = Shortest(value);
    // Must come before the lengths below, which are computed from `count`; a trailing zero would
    // distort the choice of notation.
    while (d.count > 1 && d.digits[d.count - 1] == '0') {
        --d.count;
    }
    const int exponentDigits = std::abs(d.exponent) >= 100 ? 3 : 2;
    // Digits, an optional point, "e" with its sign, and the exponent's two or three digits. 100000
    // needs 5 characters as "1e+05" against 6 in fixed, so it goes scientific; 10000 ties at 5 and
    // stays fixed.
    const int scientificLength = d.count + (d.count > 1 ? 1 : 0) + 2 + exponentDigits;
    int fixedLength = 0;
    if (d.exponent >= d.count - 1) {
        fixedLength = d.exponent + 1;
    } else if (d.exponent >= 0) {
        fixedLength = d.count + 1;
    } else {
        // Counts "0.", then -exponent - 1 zeros, then the digits: 0.00123 has exponent -3 and
        // count 3, giving 7.
        fixedLength = d.count + 1 - d.exponent;
    }
    if (scientificLength < fixedLength) {
        WriteScientific(d, out);
        out += std::strlen(out);
    } else if (d.exponent >= d.count - 1) {
        // An integer: its exact digits, which are as many as the shortest
        // ones padded with zeros and nearer to it.
        out += std::snprintf(out, sizeof text - 1, "%.0f", static_cast<double>(value));
    } else if (d.exponent >= 0) {
        // The point falls inside the digits: for 12.5, exponent 1 puts two digits before it and
        // one after.
        std::memcpy(out, d.digits, static_cast<std::size_t>(d.exponent + 1));
        out += d.exponent + 1;
        *out++ = '.';
        std::memcpy(out, d.digits + d.exponent + 1,
                    static_cast<std::size_t>(d.count - d.exponent - 1));
        out += d.count - d.exponent - 1;
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 1; i < -d.exponent; ++i) {
            *out++ = '0';
        }
        std::memcpy(out, d.digits, static_cast<std::size_t>(d.count));
        out += d.count;
    }
    return Copy(first, last, std::string_view(text, static_cast<std::size_t>(out - text)));
}

template <typename T>
std::to_chars_result PrecisionToChars(char* first, char* last, T value, std::chars_format format,
                                      int precision) {
    if (std::isnan(value)) {
        return Copy(first, last, std::signbit(value) ? "-nan" : "nan");
    }
    if (std::isinf(value)) {
        return Copy(first, last, value < 0 ? "-inf" : "inf");
    }
    const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                          : format == std::chars_format::scientific ? "%.*e"
                                                                    : "%.*g";
    // A negative precision means the printf default of 6.
    precision = precision < 0 ? 6 : precision;
    // A dry run that returns the length without the terminator, so a short range is refused before
    // anything is written to it.
    const int length = std::snprintf(nullptr, 0, pattern, precision, static_cast<double>(value));
    if (length < 0 || length > last - first) {
        return {last, std::errc::value_too_large};
    }
    // snprintf writes a terminating zero the caller's range may not hold.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, precision, static_cast<double>(value));
    return Copy(first, last, std::string_view(text.data(), static_cast<std::size_t>(length)));
}

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

// `word` must be in lower case, since only the text's letters are folded.
bool StartsWithNoCase(const char* first, const char* last, std::string_view word) {
    if (static_cast<std::size_t>(last - first) < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = first[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i]) {
            return false;
        }
    }
    return true;
}

template <typename T>
std::from_chars_result ParseChars(const char* first, const char* last, T& value,
                                  std::chars_format format) {
    const char* p = first;
    const bool negative = p != last && *p == '-';
    p += negative ? 1 : 0;
    if (StartsWithNoCase(p, last, "inf")) {
        // The longer word is tried too, so "infinity" is taken whole while "infinit" yields
        // infinity and stops after three characters.
        p += StartsWithNoCase(p, last, "infinity") ? 8 : 3;
        value = negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
        return {p, std::errc{}};
    }
    if (StartsWithNoCase(p, last, "nan")) {
        p += 3;
        // "nan(chars)" takes its parenthesised part when it is closed.
        if (p != last && *p == '(') {
            const char* q = p + 1;
            while (q != last &&
                   (Digit(*q) || std::isalpha(static_cast<unsigned char>(*q)) || *q == '_')) {
                ++q;
            }
            // Without the closing parenthesis `p` stays just after "nan", and the rest is left to
            // the caller.
            if (q != last && *q == ')') {
                p = q + 1;
            }
        }
        value =
            negative ? -std::numeric_limits<T>::quiet_NaN() : std::numeric_limits<T>::quiet_NaN();
        return {p, std::errc{}};
    }
    bool anyDigit = false;
    // Remembers whether a mantissa digit was other than 0, which later tells a written zero such
    // as "0.00" from a number too small for the type.
    bool nonZero = false;
    while (p != last && Digit(*p)) {
        anyDigit = true;
        nonZero = nonZero || *p != '0';
        ++p;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && Digit(*p)) {
            anyDigit = true;
            nonZero = nonZero || *p != '0';
            ++p;
        }
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, while "." and "-" are
    // refused with `first` returned.
    if (!anyDigit) {
        return {first, std::errc::invalid_argument};
    }
    const char* mantissaEnd = p;
    if (format != std::chars_format::fixed && p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) {
            ++q;
        }
        // The exponent counts only if it has a digit. "1e+" is read as 1, with the returned
        // pointer at the 'e'.
        if (q != last && Digit(*q)) {
            while (q != last && Digit(*q)) {
                ++q;
            }
            p = q;
        }
    }
    if (format == std::chars_format::scientific && p == mantissaEnd) {
        return {first, std::errc::invalid_argument};
    }
    // The copy supplies the terminator strtof and strtod need, and stops them from reading on into
    // characters the scan left out, such as the "x10" of "0x10" or an exponent in fixed format.
    std::string text(first, p);
    const T parsed = Parse<T>(text.c_str());
    const bool overflow = std::isinf(parsed);
    const bool underflow = parsed == 0 && nonZero;
    // Both cases still return the end of the number, so a caller can step past it. "1e-999" is out
    // of range, but "0e-999" is a plain zero.
    if (overflow || underflow) {
        return {p, std::errc::result_out_of_range};
    }
    value = parsed;
    return {p, std::errc{}};
}

}  // namespace

// The overload fixes the precision of the search: 0.1f gives "0.1" here, whereas widened to double
// first it would need many more digits to read back.
std::to_chars_result ToChars(char* first, char* last, float value) {
    return ShortestToChars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
    return ShortestToChars(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, float value, std::chars_format format,
                             int precision) {
    return PrecisionToChars(first, last, value, format, precision);
}
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                             int precision) {
    return PrecisionToChars(first, last, value, format, precision);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value,
                                 std::chars_format format) {
    return ParseChars(first, last, value, format);
}
std::from_chars_result FromChars(const char* first, const char* last, double& value,
                                 std::chars_format format) {
    return ParseChars(first, last, value, format);
}

}  // namespace rue::engine::FloatChars
