#pragma once

namespace rue::app {

// What `rue ads-test --help` prints.
extern const char* const AdsTestUsage;

// `rue ads-test`: the ads test screen, in the window or headless with a
// player who presses its button whenever it is enabled. `argv[1]` is
// "ads-test".
int AdsTestCommand(int argc, char** argv);

}  // namespace rue::app
