#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "game/Content/EconomyAssets.h"

namespace rue::app {

// Exit status of a run refused because content is bad or missing.
inline constexpr int ContentErrorStatus = 2;

// `rue check-content`: validates every content file, prints every error and
// returns 0 when there is none, else ContentErrorStatus.
int CheckContent(const CommandLine& line, const char* argv0);

// Validates every content file and builds the economy's data assets; on any
// error prints every message to stderr and gives nothing.
std::unique_ptr<EconomyAssets> LoadEconomyOrReport(const CommandLine& line, const char* argv0);

}  // namespace rue::app
