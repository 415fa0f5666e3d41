#pragma once

namespace rue::app {

// What `rue dev --help` prints.
extern const char* const DevUsage;

// `rue dev save|delete-all [--data-dir DIR] [--content DIR]`: the developer
// commands "Save" (load the saved game and save it again, rotating the save
// set) and "Delete all" (delete every file of the save set). Exit status 0,
// 1 when the command failed, 2 for a wrong command line.
int DevCommand(int argc, char** argv);

}  // namespace rue::app
