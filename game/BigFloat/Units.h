#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace rue {

// The English names of the powers of a thousand: entry k names 10^(3k).
// Entry 0 is empty, 1 is "thousand", 2 to 10 are "million" to "nonillion",
// and every later entry is built from Latin prefixes by one rule (see
// Units.cpp), up to "novenonagintanongentillion" for 10^3000 at entry 1000.
class Units {
public:
    static constexpr std::size_t Count = 1001;

    // The table, built once on first use and never changed.
    static const std::array<std::string, Count>& Names() {
        static const std::array<std::string, Count> names = BuildNames();
        return names;
    }

    // The name of 10^(3k) built by the rule; `k` must be below `Count`.
    // `Names()` holds exactly these.
    static std::string BuildName(std::size_t k);

private:
    static std::array<std::string, Count> BuildNames();
};

}  // namespace rue
