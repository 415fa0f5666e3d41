#pragma once

namespace rue::app {

// What `rue simulate --help` prints.
extern const char* const SimulateUsage;

// `rue simulate`: runs the game scene headless with a bot and prints the
// money as the player reads it. `argv[1]` is "simulate".
int SimulateCommand(int argc, char** argv);

}  // namespace rue::app
