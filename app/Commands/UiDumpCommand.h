#pragma once

namespace rue::app {

// What `rue ui-dump --help` prints.
extern const char* const UiDumpUsage;

// `rue ui-dump [--frames N] [--input FILE] [--window WxH] [--json]`: runs the
// street headless for N frames and lists every element on the screen, top
// first, with its rectangle, text and whether it takes taps and fits.
int UiDumpCommand(int argc, char** argv);

}  // namespace rue::app
