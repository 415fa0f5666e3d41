#pragma once

namespace rue::app {

// What `rue estimate-pacing --help` prints.
extern const char* const EstimatePacingUsage;

// `rue estimate-pacing [--content DIR]`: runs the quick pacing estimate over
// the economy content for a few ways of playing and prints when each shop
// opens and when a first reset pays. A tuning aid for designers
// (content/README.md).
int EstimatePacingCommand(int argc, char** argv);

}  // namespace rue::app
