#pragma once

namespace rue::app {

// Turns SIGTERM and SIGINT (a desktop session closing, a Ctrl-C) into a
// request the main loop polls, so the game quits the way closing its window
// does: the quit callbacks run and the game saves. A second signal while the
// first is still pending ends the process at once.
void InstallTerminationHandler();

// Whether a termination signal arrived since the handler was installed.
bool TerminationRequested();

}  // namespace rue::app
