#pragma once

#include <string>
#include <string_view>

namespace rue::app {

// The noun for `count` of it: "unit" for one, "units" for any other count.
inline std::string NounFor(long long count, std::string_view noun) {
    return std::string(noun) + (count == 1 ? "" : "s");
}

// "1 unit", "0 units", "12 units".
inline std::string Counted(long long count, std::string_view noun) {
    return std::to_string(count) + " " + NounFor(count, noun);
}

}  // namespace rue::app
