#pragma once

#include <any>
#include <bit>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/Text/Culture.h"
#include "game/BigFloat/PowersOfTen.h"

namespace rue {

// Raised by `BigFloat::Divide` (and so by the incremental formulas) when the
// divisor is zero. Its message is the name of the offending argument: "other".
class DivideByZeroError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by the explicit conversions of `BigFloat` when the value does not
// fit the target type.
class OverflowError : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

// The text pair every amount is shown with: the number and its unit name
// ("12.345" and "thousand"); `unit` is empty below a thousand.
struct BigFloatStrings {
    std::string real;
    std::string unit;
};

// The number of all money, prices, production, timers and multipliers: a
// single-precision mantissa times a power of ten with a 32-bit exponent, so
// amounts far beyond the range of a float can be added, compared and shown.
//
// Every constructor and every arithmetic result is normalised: either the
// mantissa is zero and the exponent is 0, or 1 <= |mantissa| < 10 (up to the
// rounding of single-precision log10 and pow: a mantissa next to a power of
// ten may land a hair below 1, such as 0.99999994, and nothing corrects it).
// All arithmetic is IEEE single precision, evaluated operation by operation,
// so results are reproducible bit for bit. Exponent arithmetic wraps as 32-bit
// two's complement. There are no equality operators: equality is
// `CompareTo(...) == 0`, which has a relative tolerance.
//
// Non-finite mantissas (infinity or NaN, which only single-precision overflow
// far outside the game's ranges can produce) are never normalised: they keep
// their exponent, and the arithmetic then follows IEEE rules on the mantissas,
// so they propagate. A NaN difference compares as -1. Converting to float
// yields the non-finite value (after the range checks); converting +infinity
// to an unsigned integer raises the overflow error, NaN gives 0. A power by a
// non-finite exponent is NaN (with exponent 0), and `Round` leaves a
// non-finite mantissa as it is. Where a float far outside the game's range
// (a power by an exponent beyond +-2^31, say) is floored to a 32-bit integer,
// the result saturates instead of being undefined.
//
// No arithmetic allocates except when it raises an error; the text forms
// allocate only their strings.
class BigFloat {
public:
    // Zero.
    constexpr BigFloat() = default;
    // (value, 0), normalised. Implicit, like the conversion from float.
    BigFloat(float value);  // NOLINT(google-explicit-constructor)
    // `value` narrowed to float first, then as above.
    BigFloat(double value);  // NOLINT(google-explicit-constructor)
    // Whole numbers enter through float, as a count converted to float would.
    template <std::integral T>
    requires(!std::same_as<T, bool>) BigFloat(T value)  // NOLINT(google-explicit-constructor)
        : BigFloat(static_cast<float>(value)) {}
    // (value, exponent), normalised: normalisation adds to the given exponent.
    BigFloat(float value, std::int32_t exponent);
    // An exact copy of both fields, without normalisation.
    constexpr BigFloat(const BigFloat&) = default;
    constexpr BigFloat& operator=(const BigFloat&) = default;

    // The two fields exactly as given, without normalisation (as a save file
    // holds them, or a mantissa of 10.00 left by `Round`).
    static constexpr BigFloat FromFields(float value, std::int32_t exponent) {
        BigFloat result;
        result._value = value;
        result._exponent = exponent;
        return result;
    }

    // The mantissa.
    constexpr float Value() const { return _value; }
    // The power of ten.
    constexpr std::int32_t Exponent() const { return _exponent; }

    // The sum. When the exponents differ by more than 10 the operand with the
    // smaller exponent is dropped, whatever the magnitudes; a gap of exactly
    // 10 is still added.
    BigFloat Add(BigFloat other) const;
    // `Add` of the negated operand.
    BigFloat Subtract(BigFloat other) const;
    // The product.
    BigFloat Multiply(BigFloat other) const;
    // The quotient; raises `DivideByZeroError("other")` when the divisor's
    // mantissa is zero (of either sign).
    BigFloat Divide(BigFloat other) const;
    // The power by a float exponent. Exponents above 10 are taken as nested
    // powers by a tenth of the exponent and then by 10, which keeps the float
    // power of the mantissa in range.
    BigFloat Pow(float exponent) const;
    // The base-10 logarithm, meaningful for positive values only.
    BigFloat Log10() const;
    // `Log10()` times log10(f) (the latter computed in double precision).
    BigFloat Log(float f) const;

    // -1, 0 or 1. Returns 0 when the difference is zero or lies more than nine
    // orders of magnitude below this value (the tolerance is measured against
    // the left operand only).
    int CompareTo(BigFloat other) const {
        // Non-zero operands with mantissas in [1, 10) (those normalisation
        // leaves as they are, so negating `other` is exact) are decided by
        // the order of their fields, as the subtraction decides them:
        // - equal exponents: the sum is the rounded mA - mB, whose sign is
        //   that of the exact difference, and which is 0 only when they are
        //   equal; non-zero, it is at least 2^-23, only 8 orders below;
        // - different exponents: the operand with the smaller exponent,
        //   shifted one place or more into the other's, is below 1 in size,
        //   so the sum has the sign of the other operand and at least
        //   6 x 10^-8 of its size, 8 orders below at most: the tolerance
        //   (more than 9 orders below this) cannot apply.
        // So the numbers are ordered as sign, then exponent, then mantissa
        // (reversed for negative numbers): one comparison of two 64-bit keys.
        // The checks are combined as integers into one branch, which the
        // numbers a game compares always take the same way.
        const PowersOfTen::Comparison& range = PowersOfTen::ForComparison();
        const std::uint32_t a = std::bit_cast<std::uint32_t>(_value);
        const std::uint32_t b = std::bit_cast<std::uint32_t>(other._value);
        const std::uint32_t magnitudeA = a & 0x7FFFFFFFu;
        const std::uint32_t magnitudeB = b & 0x7FFFFFFFu;
        // The exponent, moved by 2^30, above the magnitude's 31 bits: not
        // negative exactly for exponents in [-2^30, 2^30).
        const auto ordered = [](std::int32_t exponent, std::uint32_t magnitude) {
            const std::uint32_t moved = static_cast<std::uint32_t>(exponent) + (1u << 30);
            return static_cast<std::int64_t>((std::uint64_t{moved} << 32) | magnitude);
        };
        const std::int64_t orderedA = ordered(_exponent, magnitudeA);
        const std::int64_t orderedB = ordered(other._exponent, magnitudeB);
        const unsigned fast = unsigned{magnitudeA - range.lowBits < range.spanBits} &
                              unsigned{magnitudeB - range.lowBits < range.spanBits} &
                              unsigned{(orderedA | orderedB) >= 0};
        if (fast == 0) [[unlikely]] {
            return CompareBySubtracting(*this, other);
        }
        // Negative numbers' keys flipped below 0.
        const std::int64_t keyA = orderedA ^ -static_cast<std::int64_t>(a >> 31);
        const std::int64_t keyB = orderedB ^ -static_cast<std::int64_t>(b >> 31);
        return static_cast<int>(keyA > keyB) - static_cast<int>(keyA < keyB);
    }
    // 0 unless `other` holds a BigFloat, else `CompareTo` of it.
    int CompareTo(const std::any& other) const;

    // In place: the mantissa rounded to two decimals, halves to the even
    // neighbour; the exponent is kept and the result is not normalised again
    // (9.996 becomes 10.00).
    void Round();
    // In place: normalisation (see the class comment).
    void ClampValue();

    // Raises OverflowError("value is less than float.MinValue.") or
    // OverflowError("value is greater than float.MaxValue.") out of range;
    // tiny values underflow to 0.
    explicit operator float() const;
    // Raises OverflowError("value is greater than long.MaxValue.") above
    // 9 x 10^18; values below 1 give 0. Meant for non-negative values: a
    // negative value gives 0.
    explicit operator std::uint64_t() const;

    // The number and its unit name, as the player sees them. Below a thousand
    // the unit is empty and the number has two decimals ("250.00"), or is a
    // whole number when `asInt` (only reputation uses that); from a thousand
    // up the number has one to three integer digits and three decimals, and
    // the unit names the power of 10^3. The decimal separator is always a
    // point: the culture's separator is used and then every comma becomes a
    // point. From 10^3003 on, beyond the last unit name, the number is the
    // mantissa with three decimals and the unit is the power of ten in
    // scientific form ("1.500", "e3003").
    BigFloatStrings GetStrings(bool asInt,
                               const engine::Culture& culture = engine::Culture::Invariant()) const;
    // The same texts written into `into`, whose strings keep their capacity:
    // a display that refills one pair every frame allocates nothing once its
    // strings have grown to fit.
    void GetStrings(bool asInt, BigFloatStrings& into,
                    const engine::Culture& culture = engine::Culture::Invariant()) const;
    // Technical form for diagnostics: the mantissa with the pattern "#.000"
    // in the culture's decimal separator, "e", and the exponent: "1.500e3",
    // ".000e0", "-2.500e-1".
    std::string ToString(const engine::Culture& culture = engine::Culture::Invariant()) const;

    friend BigFloat operator+(BigFloat a, BigFloat b) { return a.Add(b); }
    friend BigFloat operator-(BigFloat a, BigFloat b) { return a.Subtract(b); }
    friend BigFloat operator*(BigFloat a, BigFloat b) { return a.Multiply(b); }
    friend BigFloat operator/(BigFloat a, BigFloat b) { return a.Divide(b); }
    // Power, as `a.Pow(f)`. Mind the low precedence of ^: write (a ^ f).
    friend BigFloat operator^(BigFloat a, float f) { return a.Pow(f); }
    // The mantissa's sign flipped, normalised.
    BigFloat operator-() const;

    BigFloat& operator+=(BigFloat other) { return *this = Add(other); }
    BigFloat& operator-=(BigFloat other) { return *this = Subtract(other); }
    BigFloat& operator*=(BigFloat other) { return *this = Multiply(other); }
    BigFloat& operator/=(BigFloat other) { return *this = Divide(other); }

    friend bool operator>(BigFloat a, BigFloat b) { return a.CompareTo(b) > 0; }
    friend bool operator<(BigFloat a, BigFloat b) { return a.CompareTo(b) < 0; }
    friend bool operator>=(BigFloat a, BigFloat b) { return a.CompareTo(b) >= 0; }
    friend bool operator<=(BigFloat a, BigFloat b) { return a.CompareTo(b) < 1; }

private:
    // CompareTo by its definition: the difference this - other, 0 when it is
    // zero or more than nine orders of magnitude below this, else its sign.
    static int CompareBySubtracting(BigFloat a, BigFloat b);
    // `Pow` for a finite exponent of at most 10, taken directly.
    BigFloat PowAtMostTen(float exponent) const;

    float _value = 0.0f;
    std::int32_t _exponent = 0;
};

static_assert(sizeof(BigFloat) == 8, "BigFloat is two 4-byte fields");

}  // namespace rue
