/*
 * Decodes a single save file and prints the result as text or JSON, without starting the game or
 * opening a data folder. The command line is checked first; SaveReport then does the decoding and
 * reports an unreadable file by throwing, which becomes exit status 1.
 */
#include "app/Commands/SaveInfoCommand.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/Files/FileSystem.h"
#include "game/SaveSystem/SaveReport.h"

namespace rue::app {

const char* const SaveInfoUsage =
    "usage: rue save-info FILE [--json]\n"
    "\n"
    "Decodes one save file (data_0.qel ... data_4.qel in the data folder): the version,\n"
    "the money, previous and current run, every upgrade and manager flag, the twelve\n"
    "shop records and the save time. With --json, prints one JSON object instead.\n"
    "A file that cannot be read gives exit status 1 and one line saying why and where.\n";
int SaveInfoCommand(int argc, char** argv) {
    std::string file;
    bool json = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            json = true;
        } else if (!arg.empty() && arg.front() == '-') {
            // Anything else that starts with a dash counts as an option, so a file named that way
            // has to be given with a path, as in ./-old.qel.
            std::fprintf(stderr, "rue save-info: unknown option '%s'\n%s", argv[i], SaveInfoUsage);
            return 2;
        } else if (file.empty()) {
            file = arg;
        } else {
            std::fprintf(stderr, "rue save-info: one file at a time\n%s", SaveInfoUsage);
            return 2;
        }
    }
    // An empty argument ends up here too, since it leaves `file` empty.
    if (file.empty()) {
        std::fprintf(stderr, "rue save-info: which file?\n%s", SaveInfoUsage);
        return 2;
    }
    engine::PosixFileSystem fileSystem;
    try {
        const SaveReport report = SaveReport::Read(fileSystem, file, file);
        if (json) {
            std::cout << report.ToJson().dump(2) << "\n";
        } else {
            std::cout << report.ToText();
        }
    } catch (const SaveReportError& error) {
        // Reading comes before the first output, so a file that cannot be read leaves stdout
        // empty.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

}  // namespace rue::app
