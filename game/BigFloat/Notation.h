#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Text/Culture.h"
#include "game/BigFloat/BigFloat.h"

namespace rue {

// How an amount of a thousand or more is written. Below a thousand (an
// exponent of at most 2, so fractions too) every notation writes what Names
// writes: "250.00", "0.05", or "250" for reputation, because that is where
// players count coins and the three forms would only differ in noise.
enum class Notation : std::uint8_t {
    // The number and an English unit name: "1.234 quadrillion"; past the
    // last name (10^3003 and up) the unit is the power of ten ("e3003").
    // Exactly BigFloat::GetStrings.
    Names,
    // Four significant digits and the power of ten: "1.234e15".
    Scientific,
    // Four significant digits and a power of ten that is a multiple of
    // three, so the number has one to three integer digits: "123.4e12".
    Engineering,
};

inline constexpr std::array<Notation, 3> AllNotations = {Notation::Names, Notation::Scientific,
                                                         Notation::Engineering};

// "Names", "Scientific" or "Engineering".
std::string_view NotationName(Notation notation);
// The notation called `name` as NotationName writes it, in any letter case;
// none for anything else.
std::optional<Notation> ParseNotation(std::string_view name);
// The notation after `notation` in AllNotations, the first after the last:
// what a press on the settings' button turns to.
Notation NextNotation(Notation notation);

// Everything that decides how an amount reads: the notation, and the culture
// whose decimal separator is used (a comma still shows as a point). Compared
// by value, so a text cache keyed by it is written again when either changes.
struct AmountFormat {
    Notation notation = Notation::Names;
    const engine::Culture* culture = &engine::Culture::Invariant();

    friend bool operator==(const AmountFormat&, const AmountFormat&) = default;
};

// The display pair of `amount` in `format`: every amount the game draws goes
// through here. `asInt` is for reputation, whole below a thousand. In
// Scientific and Engineering the whole text is in `real` and `unit` is empty;
// a mantissa that rounds up to 10 carries into the next power ("9.9996e15"
// shows "1.000e16", unlike Names, which keeps "1000.000" under the lower unit
// name). Exponents of any size are written in full ("1.500e3003",
// "-2.250e2147483647"). A non-finite mantissa (only a damaged save makes one)
// shows as Names shows it.
BigFloatStrings AmountStrings(BigFloat amount, bool asInt, AmountFormat format = {});
// The same texts written into `into`, whose strings keep their capacity: a
// display refilled every frame allocates nothing once they have grown.
void AmountStrings(BigFloat amount, bool asInt, AmountFormat format, BigFloatStrings& into);
// An amount as one text, for the command line and the logs: the number,
// then one blank and the unit when there is one ("250.00",
// "12.345 thousand", "1.234e15").
std::string AmountText(BigFloat amount, AmountFormat format = {});

}  // namespace rue
