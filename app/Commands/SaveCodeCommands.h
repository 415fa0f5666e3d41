#pragma once

namespace rue::app {

// What `rue save-export --help` and `rue save-import --help` print.
extern const char* const SaveExportUsage;
extern const char* const SaveImportUsage;

// `rue save-export [--data-dir DIR] [--content DIR]`: prints the save code
// of the save the game would load from the data folder. Exit status 0, 1
// when there is no save or the folder cannot be used, 2 for a wrong command
// line or broken content.
int SaveExportCommand(int argc, char** argv);

// `rue save-import CODE|--file FILE [--data-dir DIR] [--content DIR]`: makes
// the save a code carries the newest save of the data folder, through the
// game's crash-safe save (the save it replaces stays in the older slots).
// Exit status 0, 1 with the reason when the code is refused or cannot be
// written (the slots are then as they were), 2 for a wrong command line or
// broken content.
int SaveImportCommand(int argc, char** argv);

}  // namespace rue::app
