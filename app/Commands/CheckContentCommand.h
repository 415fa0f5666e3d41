#pragma once

namespace rue::app {

// What `rue check-content --help` prints.
extern const char* const CheckContentUsage;

// `rue check-content [--content DIR]`: validates every content file, prints
// every error and returns 0 when there is none, else ContentErrorStatus.
int CheckContentCommand(int argc, char** argv);

}  // namespace rue::app
