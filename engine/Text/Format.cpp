#include "engine/Text/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace rue::engine::Format {
namespace {

using detail::Pow10U;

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

// A float has 24 significant bits and 10^s for s <= 12 needs at most 29
// more, so a x 10^s is exact in a double and one rounding to an integer
// (halves to even) is the correct rounding. Answers for 10^-6 <= a < 2^20
// or so; returns false for the rest.
bool SignificantFast(float a, Significant& out) {
    const int biased = static_cast<int>(std::bit_cast<std::uint32_t>(a) >> 23);
    if (biased == 0) {
        return false;  // subnormal: far below any pattern's last decimal
    }
    // floor(log10(2^(biased - 127))): floor(log10(a)) is k or k + 1, so
    // a x 10^(6 - k) lies in [10^6, 10^8) and one of the two scales puts it
    // in [10^6, 10^7). Both products are made, one picked.
    const int k = ((biased - 127) * 1233) >> 12;
    const int s = 6 - k;
    if (s < 1 || s > 12) {
        return false;
    }
    const double high = static_cast<double>(a) * Pow10D[s];
    const double low = static_cast<double>(a) * Pow10D[s - 1];
    const bool up = high >= 1e7;
    const double y = up ? low : high;
    if (y < 1e6) {
        return false;  // the estimate of the logarithm was high (no float's exponent makes it so)
    }
    // Adding and removing 2^52 rounds to an integer, halves to even.
    constexpr double Shift = 4503599627370496.0;
    out.digits = static_cast<std::uint64_t>((y + Shift) - Shift);
    out.scale = static_cast<int>(up) - s;
    return true;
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

// The number of decimal digits of `value`; 0 for 0.
int CountDigits(std::uint64_t value) {
    int count = 0;
    while (count < static_cast<int>(Pow10U.size()) &&
           value >= Pow10U[static_cast<std::size_t>(count)]) {
        ++count;
    }
    return count;
}

// The same for value < 10^8, without a loop.
int CountDigits(std::uint32_t value) {
    return (value >= 1) + (value >= 10) + (value >= 100) + (value >= 1000) + (value >= 10000) +
           (value >= 100000) + (value >= 1000000) + (value >= 10000000);
}

// The eight decimal digits of v < 10^8, most significant first, as the bytes
// of one little-endian word: two four-digit halves, then pairs, then single
// digits, each step dividing every lane at once by a multiply and shift.
std::uint64_t EightDigits(std::uint32_t v) {
    std::uint64_t x = (v / 10000) | (static_cast<std::uint64_t>(v % 10000) << 32);
    const std::uint64_t hundreds = ((x * 10486) >> 20) & 0x0000007F0000007FULL;
    x = hundreds | ((x - hundreds * 100) << 16);
    const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000FULL;
    x = tens | ((x - tens * 10) << 8);
    return x + 0x3030303030303030ULL;
}

// Stores the last `count` (0 to 8) of the eight digits of v < 10^8 at `out`,
// writing 8 bytes in all. Three digits or fewer, the common case, come from
// a table.
void StoreDigits(char* out, std::uint32_t v, int count) {
    if (v < 1000 && count <= 3) {
        const std::uint64_t word = detail::ThreeDigits[v] >> (8 * (3 - count));
        std::memcpy(out, &word, 8);
        return;
    }
    const int drop = 4 * (8 - count);  // bits, applied twice: a shift by 64 is undefined
    const std::uint64_t word = (EightDigits(v) >> drop) >> drop;
    std::memcpy(out, &word, 8);
}

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` decimal digits of `value` (with leading zeros) to
// end at `end`; returns where they start.
template <typename Unsigned>
char* WriteDigitsBackwards(char* end, Unsigned value, int count) {
    for (; count >= 2; count -= 2) {
        const Unsigned pair = value % 100;
        value /= 100;
        end -= 2;
        std::memcpy(end, DigitPairs + 2 * pair, 2);
    }
    if (count == 1) {
        *--end = static_cast<char>('0' + value % 10);
    }
    return end;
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

// Values whose digits do not fit 64 bits (above 10^12 or so): the 7
// significant digits followed by zeros, then the decimals (all zeros).
void WriteHuge(FixedText& text, float value, Significant significant, NumberPattern pattern,
               std::string_view decimalSeparator) {
    char* out = text.chars.data();
    if (std::signbit(value)) {
        *out++ = '-';
    }
    out = std::to_chars(out, out + 16, significant.digits).ptr;
    out = WriteZeros(out, significant.scale);
    if (pattern.decimals > 0) {
        out = Append(out, decimalSeparator);
        out = WriteZeros(out, pattern.decimals);
    }
    text.size = static_cast<std::size_t>(out - text.chars.data());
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

namespace detail {

void WriteFixedGeneral(FixedText& text, float value, NumberPattern pattern,
                       std::string_view decimalSeparator) {
    char* out = text.chars.data();
    if (std::isnan(value)) {
        text.size = static_cast<std::size_t>(Append(out, "NaN") - text.chars.data());
        return;
    }
    if (std::isinf(value)) {
        out = Append(out, value > 0 ? "Infinity" : "-Infinity");
        text.size = static_cast<std::size_t>(out - text.chars.data());
        return;
    }
    const int decimals = pattern.decimals;
    const float a = std::fabs(value);

    // M = round(|value| x 10^decimals), halves away from zero on the 7
    // significant digits. It fits 64 bits unless the value is huge.
    std::uint64_t m = 0;
    if (a != 0.0f) {
        Significant significant{};
        if (!SignificantFast(a, significant)) {
            significant = SignificantSlow(a);
        }
        const int shift = significant.scale + decimals;
        if (shift > 12) {
            WriteHuge(text, value, significant, pattern, decimalSeparator);
            return;
        }
        m = shift >= 0 ? significant.digits * Pow10U[static_cast<std::size_t>(shift)]
                       : detail::RoundedQuotient(significant.digits, -shift);
    }

    // The display patterns divide by a constant, which compiles to a multiply.
    const std::uint64_t scale = Pow10U[static_cast<std::size_t>(decimals)];
    const std::uint64_t integer = decimals == 2 ? m / 100 : decimals == 3 ? m / 1000 : m / scale;
    const std::uint64_t fraction = m - integer * scale;
    const bool negative = std::signbit(value) && m != 0;
    const std::size_t separator = decimals > 0 ? decimalSeparator.size() : 0;
    if (std::endian::native == std::endian::little && integer < 100'000'000 &&
        pattern.minIntegerDigits <= 8 && decimals <= 8) {
        // Up to 8 digits a side, each side made in one word and stored at
        // once; the stores run past the text, into the room of `chars`.
        const auto small = static_cast<std::uint32_t>(integer);
        const int integerDigits = std::max(pattern.minIntegerDigits, CountDigits(small));
        *out = '-';
        out += negative ? 1 : 0;
        StoreDigits(out, small, integerDigits);
        out += integerDigits;
        if (separator == 1) {
            *out++ = decimalSeparator[0];
        } else {
            out = Append(out, decimalSeparator.substr(0, separator));
        }
        StoreDigits(out, static_cast<std::uint32_t>(fraction), decimals);
        out += decimals;
        text.size = static_cast<std::size_t>(out - text.chars.data());
        return;
    }
    // Longer integers: each side written straight to its place two digits
    // at a time, last first.
    const int integerDigits = std::max(pattern.minIntegerDigits, CountDigits(integer));
    text.size = (negative ? 1 : 0) + static_cast<std::size_t>(integerDigits) + separator +
                static_cast<std::size_t>(decimals);
    char* p = WriteDigitsBackwards(out + text.size, fraction, decimals);
    p -= separator;
    std::memcpy(p, decimalSeparator.data(), separator);
    p = WriteDigitsBackwards(p, integer, integerDigits);
    if (negative) {
        p[-1] = '-';
    }
}

}  // namespace detail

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
