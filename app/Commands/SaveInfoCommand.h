#pragma once

namespace rue::app {

// `rue save-info FILE [--json]`: decodes one save file. Exit status 0, or 1
// with one line on stderr saying why the file cannot be read and where, or 2
// for a wrong command line.
int SaveInfoCommand(int argc, const char* const* argv);

}  // namespace rue::app
