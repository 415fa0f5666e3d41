#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rue::app {

// Reads a whole number in [minimum, maximum]; nothing for anything else.
std::optional<long long> ParseWhole(std::string_view text, long long minimum, long long maximum);

// A window size in pixels, as `--window WxH` gives it.
struct WindowSize {
    int width = 0;
    int height = 0;
};
inline constexpr int MinWindowSide = 64;
inline constexpr int MaxWindowSide = 8192;
inline constexpr const char* WindowSizeRule = "--window takes WxH, each 64 to 8192 pixels";
// Reads "WxH" (540x960); nothing unless both sides are 64 to 8192 pixels.
std::optional<WindowSize> ParseWindowSize(std::string_view text);

}  // namespace rue::app
