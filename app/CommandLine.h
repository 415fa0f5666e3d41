#pragma once

#include <optional>
#include <string>

namespace rue::app {

// What the command line asks for: `rue [command] [--content DIR] [--help]`.
struct CommandLine {
    std::string Command;                    // empty: play
    std::optional<std::string> ContentDir;  // --content DIR
    bool Help = false;
    std::string Error;  // set when the line cannot be understood

    static CommandLine Parse(int argc, const char* const* argv);
};

}  // namespace rue::app
