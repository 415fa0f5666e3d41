#pragma once

#include <span>
#include <string>
#include <string_view>

namespace rue::app {

// A command of `rue`: its name on the command line (empty for playing, which
// takes no name), the line `rue --help` gives it, its own help (`rue NAME
// --help`), and what runs it with the whole command line (the command's own
// arguments start at argv[2]; playing's at argv[1]).
struct Command {
    std::string_view Name;
    std::string_view Summary;
    const char* const* Usage;
    int (*Run)(int argc, char** argv);
};

// Every command, playing first, in the order `rue --help` lists them.
std::span<const Command> Commands();

// What `rue --help` prints: the game, every command, and the options of
// playing.
std::string TopLevelHelp();

// Runs what the command line asks for and gives the exit status: a command's
// help when any of its arguments is --help (or -h), an unknown command
// refused with status 2.
int RunCommandLine(int argc, char** argv);

}  // namespace rue::app
