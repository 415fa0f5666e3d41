#include "game/BigFloat/BigFloat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Text/Format.h"
#include "game/BigFloat/DisplaySeparator.h"
#include "game/BigFloat/PowersOfTen.h"
#include "game/BigFloat/TenthPower.h"
#include "game/BigFloat/Units.h"

namespace rue {
namespace {

// Exponents are 32-bit two's complement: sums and differences wrap.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// floor(x) as a signed 32-bit integer. The game's inputs are always in range;
// outside it the result saturates and NaN gives 0, instead of undefined
// behaviour.
std::int32_t FloorToInt(float x) {
    if (x >= -2147483648.0f && x < 2147483648.0f) {
        // Truncate, then step down for negative fractions. Beyond 2^24 every
        // float is whole, so the conversion back is exact.
        const auto truncated = static_cast<std::int32_t>(x);
        return static_cast<float>(truncated) > x ? truncated - 1 : truncated;
    }
    if (x >= 2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return std::isnan(x) ? 0 : std::numeric_limits<std::int32_t>::min();
}

std::int32_t RoundToInt(double x) {
    const double r = std::nearbyint(x);  // halves to even in the default rounding mode
    if (r >= 2147483648.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (r >= -2147483648.0) {
        return static_cast<std::int32_t>(r);
    }
    return std::isnan(r) ? 0 : std::numeric_limits<std::int32_t>::min();
}

// pow(10, p) in single precision, p converted to float.
float Pow10(std::int32_t p) {
    return PowersOfTen::Pow(p);
}

// A mantissa and its exponent.
struct Fields {
    float value;
    std::int32_t exponent;
};

// Normalisation of zero, subnormal and non-finite mantissas, which are rare
// and taken apart from the rest (by value, so that the common case keeps
// its fields in registers).
Fields NormaliseUnusual(float value, std::int32_t exponent);

// The normalisation of every constructor and result: a zero mantissa takes
// exponent 0; otherwise the mantissa is divided by 10^floor(log10|m|) and
// that power is added to the exponent. Non-finite mantissas stay as they are.
inline void Normalise(float& value, std::int32_t& exponent) {
    const std::uint32_t magnitude = std::bit_cast<std::uint32_t>(value) & 0x7FFFFFFFu;
    constexpr std::uint32_t SmallestNormal = 0x00800000u;
    constexpr std::uint32_t Infinity = 0x7F800000u;
    if (magnitude - SmallestNormal >= Infinity - SmallestNormal) [[unlikely]] {
        const Fields fields = NormaliseUnusual(value, exponent);
        value = fields.value;
        exponent = fields.exponent;
        return;
    }
    // One table entry gives the power and both divisors it may take, and
    // the divisor is picked without a branch: whether a sum or a product
    // reaches the next power of ten is as likely as not. A division by
    // 10^0 = 1 changes nothing.
    const PowersOfTen::Binade& binade = PowersOfTen::BinadeOf(magnitude);
    const bool up = magnitude >= binade.nextDecadeBits;
    exponent = WrapAdd(exponent, binade.floorLog10 + static_cast<std::int32_t>(up));
    value = value / binade.divisors[static_cast<std::size_t>(up)];
}

Fields NormaliseUnusual(float value, std::int32_t exponent) {
    if (value == 0.0f) {
        return {value, 0};
    }
    if (!std::isfinite(value)) {
        return {value, exponent};
    }
    // A subnormal mantissa (only a damaged save or a tiny literal makes one)
    // would be divided by a subnormal power of ten, which has too few digits
    // to bring it into [1, 10): 9.8e-44 became 10.0, and the next
    // normalisation changed it again. Scaled into the normal range first, it
    // normalises like any other value.
    value *= 1e30f;
    exponent = WrapAdd(exponent, -30);
    Normalise(value, exponent);
    return {value, exponent};
}

// The number text of a value shown with a unit name, packed, and the unit's
// index, in the common case (see engine::Format::TryPackThreeDecimals); false
// for anything else. Exactly what the refilling GetStrings writes.
bool TryPackUnitNumber(BigFloat value, const engine::Culture& culture,
                       engine::Format::PackedText& number, std::size_t& unit) {
    const std::int32_t e = value.Exponent();
    if (e <= 2) {
        return false;
    }
    const std::string_view separator = culture.DecimalSeparator();
    const auto q = static_cast<std::uint32_t>(e) / 3;
    const auto r = static_cast<std::int32_t>(static_cast<std::uint32_t>(e) - 3 * q);
    if (q >= Units::Count || separator.size() != 1) {
        return false;
    }
    unit = q;
    const char point = separator[0] == ',' ? '.' : separator[0];
    return engine::Format::TryPackThreeDecimals(value.Value() * Pow10(r), point, number);
}

// A string of the packed text, made with a fixed-size copy: the text always
// fits the small-string buffer, so nothing is allocated.
std::string FromPacked(engine::Format::PackedText text) {
    char bytes[sizeof text.bytes];
    std::memcpy(bytes, &text.bytes, sizeof bytes);
    std::string result(bytes, sizeof bytes);
    result.erase(text.size);
    return result;
}

}  // namespace

BigFloat::BigFloat(float value) : _value(value), _exponent(0) {
    Normalise(_value, _exponent);
}

BigFloat::BigFloat(double value) : BigFloat(static_cast<float>(value)) {}

BigFloat::BigFloat(float value, std::int32_t exponent) : _value(value), _exponent(exponent) {
    Normalise(_value, _exponent);
}

void BigFloat::ClampValue() {
    Normalise(_value, _exponent);
}

BigFloat BigFloat::Add(BigFloat other) const {
    if (_exponent > other._exponent) {
        const std::int32_t d = WrapSub(_exponent, other._exponent);
        if (d > 10) {
            return *this;
        }
        return BigFloat(other._value / Pow10(d) + _value, _exponent);
    }
    const std::int32_t d = WrapSub(other._exponent, _exponent);
    if (d > 10) {
        return other;
    }
    return BigFloat(Pow10(WrapSub(0, d)) * _value + other._value, other._exponent);
}

BigFloat BigFloat::operator-() const {
    return BigFloat(-_value, _exponent);
}

BigFloat BigFloat::Subtract(BigFloat other) const {
    return Add(-other);
}

BigFloat BigFloat::Multiply(BigFloat other) const {
    return BigFloat(_value * other._value, WrapAdd(_exponent, other._exponent));
}

BigFloat BigFloat::Divide(BigFloat other) const {
    if (other._value == 0.0f) {
        throw DivideByZeroError("other");
    }
    return BigFloat(_value / other._value, WrapSub(_exponent, other._exponent));
}

BigFloat BigFloat::Pow(float exponent) const {
    if (!std::isfinite(exponent)) {
        return FromFields(std::numeric_limits<float>::quiet_NaN(), 0);
    }
    // A power above 10 is the power by 10 of the power by a tenth of it,
    // repeatedly: unrolled, divide until at most 10, take that power, then
    // raise to 10 once per division.
    int tens = 0;
    while (exponent > 10.0f) {
        exponent = exponent / 10.0f;
        ++tens;
    }
    BigFloat result = PowAtMostTen(exponent);
    for (; tens > 0; --tens) {
        // The steps below for a power of exactly 10: a = 10, b = 0 x e = 0.
        result = BigFloat(TenthPower::Of(result._value), WrapMul(10, result._exponent));
    }
    return result;
}

BigFloat BigFloat::PowAtMostTen(float exponent) const {
    const std::int32_t a = FloorToInt(exponent);
    const float b = (exponent - static_cast<float>(a)) * static_cast<float>(_exponent);
    const std::int32_t c = FloorToInt(b);
    const std::int32_t resultExponent = WrapAdd(WrapMul(a, _exponent), c);
    const float fraction = b - static_cast<float>(c);
    float mantissa = std::pow(_value, exponent);
    if (fraction != 0.0f) {  // pow(10, +-0) is exactly 1
        mantissa = mantissa * std::pow(10.0f, fraction);
    }
    return BigFloat(mantissa, resultExponent);
}

BigFloat BigFloat::Log10() const {
    return BigFloat(std::log10(_value) + static_cast<float>(_exponent));
}

BigFloat BigFloat::Log(float f) const {
    const BigFloat x = Log10();
    const BigFloat y(static_cast<float>(std::log10(static_cast<double>(f))));
    return x.Multiply(y);
}

int BigFloat::CompareBySubtracting(BigFloat a, BigFloat b) {
    const BigFloat d = a.Subtract(b);
    if (d._value == 0.0f) {
        return 0;
    }
    if (WrapSub(a._exponent, d._exponent) > 9) {
        return 0;
    }
    return d._value > 0.0f ? 1 : -1;
}

int BigFloat::CompareTo(const std::any& other) const {
    if (const auto* value = std::any_cast<BigFloat>(&other)) {
        return CompareTo(*value);
    }
    return 0;
}

void BigFloat::Round() {
    if (!std::isfinite(_value)) {
        return;
    }
    const float m = _value * 100.0f;
    _value = static_cast<float>(RoundToInt(static_cast<double>(m))) / 100.0f;
}

BigFloat::operator float() const {
    if (BigFloat(-3.4028235e38f).CompareTo(*this) >= 1) {
        throw OverflowError("value is less than float.MinValue.");
    }
    if (BigFloat(3.4028235e38f).CompareTo(*this) < 0) {
        throw OverflowError("value is greater than float.MaxValue.");
    }
    return Pow10(_exponent) * _value;
}

BigFloat::operator std::uint64_t() const {
    if (_exponent > 18 || (_exponent == 18 && _value > 9.0f)) {
        throw OverflowError("value is greater than long.MaxValue.");
    }
    if (_exponent < 0) {
        return 0;
    }
    const float x = Pow10(_exponent) * _value;
    if (!(x > 0.0f)) {
        return 0;  // negative or NaN
    }
    if (x >= 18446744073709551616.0f) {
        // Only an infinite or non-normalised mantissa gets here.
        throw OverflowError("value is greater than long.MaxValue.");
    }
    return static_cast<std::uint64_t>(x);
}

BigFloatStrings BigFloat::GetStrings(bool asInt, const engine::Culture& culture) const {
    // The common case, a number before a unit name, builds both strings
    // straight in the returned pair, each with a fixed-size copy: the number
    // from its packed bytes (it fits the small-string buffer), the name from
    // its padded block. Filling a pair and returning it would instead copy
    // each text again, with a copy whose length decides its path. Anything
    // else fills a new pair.
    engine::Format::PackedText number;
    std::size_t unit = 0;
    if (TryPackUnitNumber(*this, culture, number, unit)) {
        return {FromPacked(number), Units::Copy(unit)};
    }
    BigFloatStrings strings;
    GetStrings(asInt, strings, culture);
    return strings;
}

void BigFloat::GetStrings(bool asInt, BigFloatStrings& into, const engine::Culture& culture) const {
    namespace Format = engine::Format;
    if (_exponent <= 2) {
        const float x = _value * Pow10(_exponent);
        into.unit.clear();
        if (asInt) {
            char buffer[16];
            const auto end = std::to_chars(buffer, buffer + sizeof buffer, FloorToInt(x)).ptr;
            into.real.assign(buffer, end);
            return;
        }
        const auto text =
            Format::WriteFixed(x, Format::TwoDecimals, DisplaySeparator(culture).View());
        into.real.assign(text.chars.data(), text.size);
        return;
    }
    const std::int32_t q = _exponent / 3;
    const std::int32_t r = _exponent - 3 * q;
    if (static_cast<std::size_t>(q) < Units::Count) {
        const float x = _value * Pow10(r);
        const auto text =
            Format::WriteFixed(x, Format::ThreeDecimals, DisplaySeparator(culture).View());
        into.real.assign(text.chars.data(), text.size);
        into.unit.assign(Units::Names()[static_cast<std::size_t>(q)]);
        return;
    }
    // Beyond the last unit name: scientific form.
    const auto text =
        Format::WriteFixed(_value, Format::ThreeDecimals, DisplaySeparator(culture).View());
    into.real.assign(text.chars.data(), text.size);
    char buffer[16];
    buffer[0] = 'e';
    const auto end = std::to_chars(buffer + 1, buffer + sizeof buffer, _exponent).ptr;
    into.unit.assign(buffer, end);
}

std::string BigFloat::ToString(const engine::Culture& culture) const {
    namespace Format = engine::Format;
    const auto text =
        Format::WriteFixed(_value, Format::ThreeDecimalsNoInteger, culture.DecimalSeparator());
    std::string result;
    result.reserve(text.size + 12);
    result.append(text.View());
    result += 'e';
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, _exponent).ptr;
    result.append(buffer, end);
    return result;
}

}  // namespace rue
