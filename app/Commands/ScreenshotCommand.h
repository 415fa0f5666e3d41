#pragma once

namespace rue::app {

// What `rue screenshot --help` prints.
extern const char* const ScreenshotUsage;

// `rue screenshot --frames N --out FILE.png [--data-dir D] ...`: runs the
// street in a window for N frames and writes the last one as a PNG; with no
// display it draws on a virtual X server of its own.
int ScreenshotCommand(int argc, char** argv);

}  // namespace rue::app
