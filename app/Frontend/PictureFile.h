#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rue::frontend {

// No picture of the game's content comes near this on a side (icons are
// 128 pixels); a larger one would cost its width times height times four
// bytes as soon as it is drawn.
inline constexpr int MaxPictureSide = 2048;

// Why the picture file at `file` cannot be drawn, or nothing when it can:
// a file that is no picture, or one larger than MaxPictureSide on a side.
// Reads the header first, so a huge picture is refused before it costs
// memory, then decodes the whole file to find damage further in.
std::optional<std::string> CheckPicture(const std::filesystem::path& file);

}  // namespace rue::frontend
