#include "game/BigFloat/Notation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/Text/Format.h"
#include "game/BigFloat/DisplaySeparator.h"

namespace rue {
namespace {

constexpr std::array<std::string_view, AllNotations.size()> kNames = {"Names", "Scientific",
                                                                      "Engineering"};

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// The Scientific or Engineering text of a normalised, finite amount of a
// thousand or more, into `real`.
void WritePowerForm(BigFloat amount, Notation notation, std::string_view separator,
                    std::string& real) {
    // Four significant digits: the mantissa with three decimals, rounded as
    // every other amount is. A normalised mantissa gives "d.ddd", or "10.000"
    // once it rounds up, which carries into the next power.
    const auto fixed =
        engine::Format::WriteFixed(std::fabs(amount.Value()), engine::Format::ThreeDecimals, ".");
    std::int64_t exponent = amount.Exponent();
    std::array<char, 4> digits{'1', '0', '0', '0'};
    if (fixed.size == 5) {
        digits = {fixed.chars[0], fixed.chars[2], fixed.chars[3], fixed.chars[4]};
    } else {
        ++exponent;
    }
    // Engineering moves the point right until the power is a multiple of 3.
    const std::int64_t shift = notation == Notation::Engineering ? exponent % 3 : 0;
    exponent -= shift;
    const auto integerDigits = static_cast<std::size_t>(1 + shift);

    std::array<char, 64> text{};
    std::size_t size = 0;
    const auto put = [&](std::string_view part) {
        for (const char c : part) {
            text[size++] = c;
        }
    };
    if (amount.Value() < 0.0f) {
        put("-");
    }
    put({digits.data(), integerDigits});
    put(separator);
    put({digits.data() + integerDigits, digits.size() - integerDigits});
    put("e");
    size = static_cast<std::size_t>(
        std::to_chars(text.data() + size, text.data() + text.size(), exponent).ptr - text.data());
    real.assign(text.data(), size);
}

}  // namespace

std::string_view NotationName(Notation notation) {
    return kNames[static_cast<std::size_t>(notation) % kNames.size()];
}

std::optional<Notation> ParseNotation(std::string_view name) {
    for (const Notation notation : AllNotations) {
        if (SameLetters(name, NotationName(notation))) {
            return notation;
        }
    }
    return std::nullopt;
}

Notation NextNotation(Notation notation) {
    const auto next = (static_cast<std::size_t>(notation) + 1) % AllNotations.size();
    return AllNotations[next];
}

BigFloatStrings AmountStrings(BigFloat amount, bool asInt, AmountFormat format) {
    if (format.notation == Notation::Names) {
        // The common case keeps the name path's own quick return.
        return amount.GetStrings(asInt, *format.culture);
    }
    BigFloatStrings strings;
    AmountStrings(amount, asInt, format, strings);
    return strings;
}

void AmountStrings(BigFloat amount, bool asInt, AmountFormat format, BigFloatStrings& into) {
    if (format.notation == Notation::Names) {
        amount.GetStrings(asInt, into, *format.culture);
        return;
    }
    // Normalised again, so a mantissa that is not (a damaged save's, or one
    // rounded up to 10) cannot put five digits before the point.
    const BigFloat normal(amount.Value(), amount.Exponent());
    if (normal.Exponent() <= 2 || !std::isfinite(normal.Value())) {
        amount.GetStrings(asInt, into, *format.culture);
        return;
    }
    WritePowerForm(normal, format.notation, DisplaySeparator(*format.culture).View(), into.real);
    into.unit.clear();
}

std::string AmountText(BigFloat amount, AmountFormat format) {
    BigFloatStrings strings = AmountStrings(amount, false, format);
    if (!strings.unit.empty()) {
        strings.real += ' ';
        strings.real += strings.unit;
    }
    return std::move(strings.real);
}

}  // namespace rue
