#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rue::app {

// Reads a whole number in [minimum, maximum]; nothing for anything else.
std::optional<long long> ParseWhole(std::string_view text, long long minimum, long long maximum);

}  // namespace rue::app
