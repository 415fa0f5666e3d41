#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rue::engine {

// The number-formatting conventions of a device: today only the decimal
// separator, which is all the game's fixed patterns use (no grouping, and the
// minus sign is always '-').
//
// A culture is a small plain value. The application reads the device's
// culture once at start-up (`FromProcessLocale`) and hands it to whatever
// formats numbers for the player; code that is not given one uses
// `Invariant()`. Nothing here reads or changes the process-wide C or C++
// locale.
class Culture {
public:
    static constexpr std::size_t MaxSeparatorBytes = 8;

    // The invariant culture: a point as decimal separator.
    constexpr Culture() = default;
    // A culture with the given separator (for example "," for French): 1 to
    // `MaxSeparatorBytes` bytes of UTF-8, else std::invalid_argument.
    explicit Culture(std::string_view decimalSeparator);

    // The culture of the process environment (LC_ALL, LC_NUMERIC, LANG, as the
    // C++ library resolves the "" locale). An environment that names a locale
    // the system does not have gives the invariant culture.
    static Culture FromProcessLocale();
    // The culture of a named locale ("fr_FR.UTF-8"); the invariant culture if
    // the system does not have it.
    static Culture FromLocaleName(const std::string& name);
    // The shared invariant culture (immutable).
    static const Culture& Invariant();

    // The text between the integer and the fractional digits.
    constexpr std::string_view DecimalSeparator() const { return {_separator.data(), _size}; }

private:
    std::array<char, MaxSeparatorBytes> _separator{'.'};
    std::size_t _size = 1;
};

namespace detail {
inline constexpr Culture InvariantCulture{};
}  // namespace detail

inline const Culture& Culture::Invariant() {
    return detail::InvariantCulture;
}

}  // namespace rue::engine
