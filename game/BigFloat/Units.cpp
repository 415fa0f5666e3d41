/*
 * Spells the names of the powers of a thousand and packs them into fixed-size blocks. BuildName
 * makes one name, BuildNames calls it for every entry to fill the table behind Names(), and
 * BuildBlocks copies that table into the blocks Copy reads, so the first Copy also builds the
 * names if nothing has asked for them yet.
 */
#include "game/BigFloat/Units.h"

#include <cstring>
#include <stdexcept>
#include <string_view>

namespace rue {
namespace {

constexpr std::string_view FirstNames[] = {"",           "thousand",    "million",     "billion",
                                           "trillion",   "quadrillion", "quintillion", "sextillion",
                                           "septillion", "octillion",   "nonillion"};

constexpr std::string_view UnitPrefixes[] = {"",     "un",  "duo",   "tre",  "quattuor",
                                             "quin", "sex", "septe", "octo", "nove"};
constexpr std::string_view TensPrefixes[] = {
    "",          "deci",        "viginti",   "triginta", "quadraginta", "quinquaginta",
    "sexaginta", "septuaginta", "octoginta", "nonaginta"};
constexpr std::string_view HundredsPrefixes[] = {
    "",          "centi",    "ducenti",     "trecenti",   "quadringenti",
    "quingenti", "sescenti", "septingenti", "octingenti", "nongenti"};

// "septe" and "nove" take an "n" before these prefixes, and only these.
bool TakesN(std::string_view next) {
    return next == "deci" || next == "sexaginta" || next == "septuaginta" || next == "centi" ||
           next == "sescenti" || next == "septingenti";
}

}  // namespace

std::string Units::BuildName(std::size_t k) {
    if (k >= Count) {
        throw std::out_of_range("unit names exist for 0 to 1000, got " + std::to_string(k));
    }
    if (k < std::size(FirstNames)) {
        return std::string(FirstNames[k]);
    }
    // Entry k is 10^(3k) = 10^(3n + 3), and the prefixes spell n with its units digit first. For k
    // = 18, n is 17: "septe", "n" and "deci" join to "septendeci", which becomes
    // "septendecillion".
    const std::size_t n = k - 1;
    const std::size_t u = n % 10;
    const std::size_t t = n / 10 % 10;
    const std::size_t h = n / 100;
    const std::string_view tens = TensPrefixes[t];
    const std::string_view hundreds = HundredsPrefixes[h];
    std::string name(UnitPrefixes[u]);
    if (name == "septe" || name == "nove") {
        // The prefix that directly follows decides, which is the hundreds one when the tens digit
        // is 0: n = 107 gives "septencentillion". Here n is at least 10, so tens and hundreds are
        // never both empty.
        if (TakesN(t > 0 ? tens : hundreds)) {
            name += 'n';
        }
    }
    name += tens;
    name += hundreds;
    name.pop_back();  // the joined prefixes always end in "i" or "a"
    name += "illion";
    return name;
}

std::array<std::string, Units::Count> Units::BuildNames() {
    std::array<std::string, Count> names;
    for (std::size_t k = 0; k < Count; ++k) {
        names[k] = BuildName(k);
    }
    return names;
}

Units::Blocks Units::BuildBlocks() {
    Blocks blocks;
    const auto& names = Names();
    for (std::size_t k = 0; k < Count; ++k) {
        const std::string& name = names[k];
        // Checked before the copy, which would otherwise write past the block. A name of exactly
        // BlockSize bytes fits, because its length is kept in `sizes` and no terminator is needed.
        if (name.size() > BlockSize) {
            throw std::logic_error("unit name longer than its block: " + name);
        }
        std::memcpy(blocks.chars[k].data(), name.data(), name.size());
        blocks.sizes[k] = static_cast<std::uint8_t>(name.size());
    }
    return blocks;
}

}  // namespace rue
