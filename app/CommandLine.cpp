#include "app/CommandLine.h"

#include <string_view>

namespace rue::app {

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            line.Help = true;
        } else if (argument == "--content") {
            if (i + 1 >= argc) {
                line.Error = "--content needs a folder: --content DIR";
                return line;
            }
            line.ContentDir = argv[++i];
        } else if (argument.starts_with("--content=")) {
            line.ContentDir = std::string(argument.substr(std::string_view("--content=").size()));
        } else if (argument.starts_with("-")) {
            line.Error = "unknown option " + std::string(argument);
            return line;
        } else if (line.Command.empty()) {
            line.Command = argument;
        } else {
            line.Error = "unexpected argument " + std::string(argument);
            return line;
        }
    }
    if (line.Command == "help") {
        line.Command.clear();
        line.Help = true;
    }
    return line;
}

}  // namespace rue::app
