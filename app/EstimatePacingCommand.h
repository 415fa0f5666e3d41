#pragma once

#include "app/CommandLine.h"

namespace rue::app {

// `rue estimate-pacing`: runs the quick pacing estimate over the economy
// content for a few ways of playing and prints when each shop opens and when
// a first reset pays. A tuning aid for designers (content/README.md).
int EstimatePacingCommand(const CommandLine& line, const char* argv0);

}  // namespace rue::app
