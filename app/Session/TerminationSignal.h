#pragma once

#include <array>
#include <csignal>

namespace rue::app {

// The signals that ask the game to quit: a desktop session closing
// (SIGTERM), a Ctrl-C (SIGINT), the terminal that started it closing (SIGHUP).
inline constexpr std::array<int, 3> TerminationSignals = {SIGTERM, SIGINT, SIGHUP};

// Turns the termination signals into a request the main loop polls, so the
// game quits the way closing its window does: the quit callbacks run and the
// game saves. A second signal while the first is still pending ends the
// process at once.
void InstallTerminationHandler();

// Whether a termination signal arrived since the handler was installed.
bool TerminationRequested();

}  // namespace rue::app
