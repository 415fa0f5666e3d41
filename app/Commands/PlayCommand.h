#pragma once

namespace rue::app {

// The options of playing, which `rue --help` prints.
extern const char* const PlayUsage;

// Exit status when no window can be opened (no display, no usable OpenGL).
inline constexpr int NoDisplayStatus = 3;

// `rue [--content DIR] [--data-dir D] [--seed N]`: plays the game in a window,
// from the start screen. Where no window can be opened, says so in one line
// and points to `rue simulate`.
int PlayCommand(int argc, char** argv);

}  // namespace rue::app
