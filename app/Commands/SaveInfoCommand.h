#pragma once

namespace rue::app {

// What `rue save-info --help` prints.
extern const char* const SaveInfoUsage;

// `rue save-info FILE [--json]`: decodes one save file. Exit status 0, or 1
// with one line on stderr saying why the file cannot be read and where, or 2
// for a wrong command line.
int SaveInfoCommand(int argc, char** argv);

}  // namespace rue::app
