#include "engine/Text/Format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace rue::engine::Format {
namespace {

constexpr std::uint64_t Pow10U[] = {
    1ULL,           10ULL,           100ULL,          1000ULL,      10000ULL,
    100000ULL,      1000000ULL,      10000000ULL,     100000000ULL, 1000000000ULL,
    10000000000ULL, 100000000000ULL, 1000000000000ULL};

// Powers of ten up to 10^12 are exact doubles.
constexpr double Pow10D[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

// |x| rounded to 7 significant digits: digits x 10^scale, with
// 10^6 <= digits <= 10^7 (10^7 when the rounding carried).
struct Significant {
    std::uint64_t digits;
    int scale;
};

// Exact for 10^-6 <= a < 10^7: a float has 24 significant bits and 10^s for
// s <= 12 needs at most 29 more, so a x 10^s is exact in a double and one
// rounding to an integer (halves to even) is the correct rounding.
bool SignificantFast(float a, Significant& out) {
    const int binaryExponent = std::ilogb(a);
    int k = (binaryExponent * 1233) >> 12;  // floor(binaryExponent x log10(2)), maybe one low
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = 6 - k;
        if (s < 0 || s > 12) {
            return false;
        }
        const double y = static_cast<double>(a) * Pow10D[s];
        if (y < 1e6) {
            --k;
        } else if (y >= 1e7) {
            ++k;
        } else {
            out.digits = static_cast<std::uint64_t>(std::nearbyint(y));
            out.scale = -s;
            return true;
        }
    }
    return false;
}

// The same through the library's correctly rounded scientific conversion.
Significant SignificantSlow(float a) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, a, std::chars_format::scientific, 6);
    // "d.dddddde+XX"
    std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i < 8; ++i) {
        digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    }
    int exponent = 0;
    std::from_chars(buffer + 9 + (buffer[9] == '+' ? 1 : 0), result.ptr, exponent);
    return {digits, exponent - 6};
}

char* WriteZeros(char* out, int count) {
    for (int i = 0; i < count; ++i) {
        *out++ = '0';
    }
    return out;
}

char* Append(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* WriteTwoDigits(char* out, std::int64_t value) {
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

char* WriteInteger(char* out, std::uint64_t value, int minDigits = 1) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const int count = static_cast<int>(end - digits);
    out = WriteZeros(out, minDigits - count);
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
}

struct DurationParts {
    bool negative;
    std::uint64_t days;
    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
    std::int64_t fraction;  // ticks within the second
};

DurationParts Split(std::int64_t ticks) {
    const bool negative = ticks < 0;
    // The magnitude of the most negative count does not fit a signed value.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const std::uint64_t perDay = static_cast<std::uint64_t>(TicksPerDay);
    const auto inDay = static_cast<std::int64_t>(magnitude % perDay);
    return {negative,
            magnitude / perDay,
            inDay / TicksPerHour,
            inDay % TicksPerHour / TicksPerMinute,
            inDay % TicksPerMinute / TicksPerSecond,
            inDay % TicksPerSecond};
}

[[noreturn]] void BadPattern(std::string_view what, std::string_view pattern) {
    throw std::invalid_argument(std::string(what) + " in pattern \"" + std::string(pattern) + "\"");
}

}  // namespace

NumberPattern ParsePattern(std::string_view pattern) {
    std::size_t i = 0;
    int hashes = 0;
    int integerZeros = 0;
    int decimals = 0;
    while (i < pattern.size() && pattern[i] == '#') {
        ++hashes;
        ++i;
    }
    while (i < pattern.size() && pattern[i] == '0') {
        ++integerZeros;
        ++i;
    }
    if (i < pattern.size() && pattern[i] == '.') {
        ++i;
        while (i < pattern.size() && pattern[i] == '0') {
            ++decimals;
            ++i;
        }
        if (decimals == 0) {
            BadPattern("no decimal digit after the point", pattern);
        }
    }
    if (i != pattern.size()) {
        BadPattern("unsupported character", pattern);
    }
    if (hashes + integerZeros + decimals == 0) {
        BadPattern("no digit", pattern);
    }
    if (hashes > 9 || integerZeros > 9 || decimals > 9) {
        BadPattern("too many digits", pattern);
    }
    return {integerZeros, decimals};
}

FixedText WriteFixed(float value, NumberPattern pattern, std::string_view decimalSeparator) {
    FixedText text;
    char* out = text.chars.data();
    if (std::isnan(value)) {
        text.size = static_cast<std::size_t>(Append(out, "NaN") - text.chars.data());
        return text;
    }
    if (std::isinf(value)) {
        out = Append(out, value > 0 ? "Infinity" : "-Infinity");
        text.size = static_cast<std::size_t>(out - text.chars.data());
        return text;
    }
    const int decimals = pattern.decimals;

    // The digits of round(|value| x 10^decimals), halves away from zero on the
    // 7 significant digits.
    char digits[64];
    int count = 1;
    digits[0] = '0';
    const float a = std::fabs(value);
    if (a != 0.0f) {
        Significant significant{};
        if (!SignificantFast(a, significant)) {
            significant = SignificantSlow(a);
        }
        const int shift = significant.scale + decimals;
        if (shift >= 0) {
            count = static_cast<int>(
                std::to_chars(digits, digits + sizeof digits, significant.digits).ptr - digits);
            std::memset(digits + count, '0', static_cast<std::size_t>(shift));
            count += shift;
        } else if (shift > -8) {
            const std::uint64_t divisor = Pow10U[-shift];
            std::uint64_t rounded = significant.digits / divisor;
            if (2 * (significant.digits % divisor) >= divisor) {
                ++rounded;
            }
            count = static_cast<int>(std::to_chars(digits, digits + sizeof digits, rounded).ptr -
                                     digits);
        }
        // else: below half a unit of the last decimal even after the carry.
    }
    const bool zero = count == 1 && digits[0] == '0';
    if (std::signbit(value) && !zero) {
        *out++ = '-';
    }
    const int integerDigits = count - decimals;
    if (integerDigits > 0) {
        out = WriteZeros(out, pattern.minIntegerDigits - integerDigits);
        std::memcpy(out, digits, static_cast<std::size_t>(integerDigits));
        out += integerDigits;
    } else {
        out = WriteZeros(out, pattern.minIntegerDigits);
    }
    if (decimals > 0) {
        out = Append(out, decimalSeparator);
        if (integerDigits >= 0) {
            std::memcpy(out, digits + integerDigits, static_cast<std::size_t>(decimals));
            out += decimals;
        } else {
            out = WriteZeros(out, -integerDigits);
            std::memcpy(out, digits, static_cast<std::size_t>(count));
            out += count;
        }
    }
    text.size = static_cast<std::size_t>(out - text.chars.data());
    return text;
}

std::string Fixed(float value, NumberPattern pattern, const Culture& culture) {
    return std::string(WriteFixed(value, pattern, culture.DecimalSeparator()).View());
}

std::string Fixed(float value, std::string_view pattern, const Culture& culture) {
    return Fixed(value, ParsePattern(pattern), culture);
}

std::string Shortest(float value, const Culture& culture) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text;
    text.reserve(static_cast<std::size_t>(end - buffer) + culture.DecimalSeparator().size());
    for (const char* c = buffer; c != end; ++c) {
        if (*c == '.') {
            text += culture.DecimalSeparator();
        } else {
            text += *c;
        }
    }
    return text;
}

std::string Duration(std::int64_t ticks) {
    const DurationParts parts = Split(ticks);
    char buffer[48];
    char* out = buffer;
    if (parts.negative) {
        *out++ = '-';
    }
    if (parts.days != 0) {
        out = WriteInteger(out, parts.days);
        *out++ = '.';
    }
    out = WriteTwoDigits(out, parts.hours);
    *out++ = ':';
    out = WriteTwoDigits(out, parts.minutes);
    *out++ = ':';
    out = WriteTwoDigits(out, parts.seconds);
    if (parts.fraction != 0) {
        *out++ = '.';
        out = WriteInteger(out, static_cast<std::uint64_t>(parts.fraction), 7);
    }
    return std::string(buffer, out);
}

std::string Duration(std::int64_t ticks, std::string_view pattern) {
    const DurationParts parts = Split(ticks);
    std::string text;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\\') {
            if (i + 1 >= pattern.size()) {
                BadPattern("a backslash at the end", pattern);
            }
            text += pattern[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) {
                BadPattern("an unterminated quote", pattern);
            }
            text += pattern.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        const int n = static_cast<int>(run);
        char buffer[32];
        char* out = buffer;
        switch (c) {
            case 'd':
                if (n > 8) {
                    BadPattern("more than 8 'd'", pattern);
                }
                out = WriteInteger(out, parts.days, n);
                break;
            case 'h':
            case 'm':
            case 's': {
                if (n > 2) {
                    BadPattern("a field longer than two letters", pattern);
                }
                const std::int64_t field =
                    c == 'h' ? parts.hours : (c == 'm' ? parts.minutes : parts.seconds);
                out = WriteInteger(out, static_cast<std::uint64_t>(field), n);
                break;
            }
            case 'f':
            case 'F': {
                if (n > 7) {
                    BadPattern("more than 7 fraction digits", pattern);
                }
                const auto fraction = static_cast<std::uint64_t>(parts.fraction) / Pow10U[7 - n];
                out = WriteInteger(out, fraction, n);
                if (c == 'F') {
                    while (out != buffer && out[-1] == '0') {
                        --out;
                    }
                }
                break;
            }
            default:
                BadPattern("an unescaped literal character", pattern);
        }
        text.append(buffer, out);
        i += run;
    }
    return text;
}

std::string Composite(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string text;
    text.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                text += '}';
                i += 2;
                continue;
            }
            BadPattern("an unmatched '}'", pattern);
        }
        if (c != '{') {
            text += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            text += '{';
            i += 2;
            continue;
        }
        const std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            BadPattern("an unmatched '{'", pattern);
        }
        std::size_t index = 0;
        const char* first = pattern.data() + i + 1;
        const char* last = pattern.data() + close;
        const auto parsed = std::from_chars(first, last, index);
        if (first == last || parsed.ec != std::errc() || parsed.ptr != last) {
            BadPattern("a placeholder that is not a number", pattern);
        }
        if (index >= args.size()) {
            BadPattern("a placeholder without an argument", pattern);
        }
        text += *(args.begin() + index);
        i = close + 1;
    }
    return text;
}

}  // namespace rue::engine::Format
