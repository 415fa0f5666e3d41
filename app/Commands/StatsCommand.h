#pragma once

namespace rue::app {

// What `rue stats --help` prints.
extern const char* const StatsUsage;

// `rue stats [--data-dir DIR] [--json]`: prints the player's statistics from
// the statistics file in the data folder. Exit status 0; 1 when the folder
// holds no statistics file that can be read (why on stderr); 2 for a wrong
// command line.
int StatsCommand(int argc, char** argv);

}  // namespace rue::app
