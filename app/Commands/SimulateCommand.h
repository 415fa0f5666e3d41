#pragma once

namespace rue::app {

// `rue simulate`: runs the game scene headless with a bot and prints the
// money as the player reads it. `argv[1]` is "simulate".
int SimulateCommand(int argc, char** argv);

}  // namespace rue::app
