/*
 * Turns command-line text into checked numbers and window sizes; ParseWindowSize splits at the x
 * and leaves both halves to ParseWhole.
 */
#include "app/Commands/WindowOptions.h"

#include <charconv>

namespace rue::app {

std::optional<long long> ParseWhole(std::string_view text, long long minimum, long long maximum) {
    long long value = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts no leading blank or plus sign and reports overflow; comparing ptr with
    // end refuses leftovers, as in 30px.
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || value < minimum || value > maximum) {
        return std::nullopt;
    }
    return value;
}

}  // namespace rue::app

namespace rue::app {

std::optional<WindowSize> ParseWindowSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseWhole(text.substr(0, x), MinWindowSide, MaxWindowSide);
    // A second x stays in this half, so 540x960x2 is refused.
    const auto height = ParseWhole(text.substr(x + 1), MinWindowSide, MaxWindowSide);
    if (!width || !height) {
        return std::nullopt;
    }
    return WindowSize{static_cast<int>(*width), static_cast<int>(*height)};
}

}  // namespace rue::app
