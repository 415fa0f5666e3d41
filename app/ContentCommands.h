#pragma once

#include "app/CommandLine.h"

namespace rue::app {

// `rue check-content`: validates every content file, prints every error and
// returns 0 when there is none, else ContentErrorStatus.
int CheckContent(const CommandLine& line, const char* argv0);

}  // namespace rue::app
