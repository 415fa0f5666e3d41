#include "app/Commands/WindowOptions.h"

#include <charconv>

namespace rue::app {

std::optional<long long> ParseWhole(std::string_view text, long long minimum, long long maximum) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value < minimum || value > maximum) {
        return std::nullopt;
    }
    return value;
}

}  // namespace rue::app
