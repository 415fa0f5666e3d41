/*
 * Validates a content folder in two stages and reports the outcome as text and an exit status.
 * CheckAllContent goes first; RunContentDataChecks follows only when that finds no error, because
 * it loads the content and works on the loaded economy. Errors go to stderr with a closing count,
 * the success line to stdout.
 */
#include "app/Commands/CheckContentCommand.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/Commands/ContentDataChecks.h"
#include "app/Session/CommandContent.h"
#include "game/Content/ContentCatalog.h"

namespace rue::app {

const char* const CheckContentUsage =
    "usage: rue check-content [--content DIR]\n"
    "\n"
    "Validates every content file (the economy, the street, the menus and the ads\n"
    "settings), then what the files make: every icon decoded, milestones in order,\n"
    "no cycle shorter than a frame without a manager, and the optimal player's run\n"
    "without too long a wait for a shop's next unit or a complaint in the log.\n"
    "Lists every error, one line each naming its file and place; exit status 0\n"
    "when there is none, else 2.\n"
    "\n"
    "  --content DIR    the content folder (default: the game's own)\n"
    "  --help           this help\n";

int CheckContentCommand(int argc, char** argv) {
    std::optional<std::string> contentDir;
    std::string error;
    if (!ParseContentOption(argc, argv, contentDir, error)) {
        std::fprintf(stderr, "rue check-content: %s (see rue check-content --help)\n",
                     error.c_str());
        return 2;
    }
    // A folder that cannot be found gives the same status as errors in its files.
    const auto directory = FindCommandContentDirectory(contentDir, argv[0], error);
    if (!directory) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return ContentErrorStatus;
    }
    auto errors = CheckAllContent(*directory);
    if (errors.empty()) {
        // The assignment replaces the list, which is empty at this point, so no error of the first
        // stage is lost.
        errors = RunContentDataChecks(*directory);
    }
    if (!errors.empty()) {
        for (const std::string& line : errors) {
            std::fprintf(stderr, "%s\n", line.c_str());
        }
        // One error gives "content: 1 error", three give "content: 3 errors".
        std::fprintf(stderr, "content: %zu error%s\n", errors.size(),
                     errors.size() == 1 ? "" : "s");
        return ContentErrorStatus;
    }
    std::printf("content: %zu file%s checked in %s, no errors\n", ContentFiles().size(),
                ContentFiles().size() == 1 ? "" : "s", directory->Path.string().c_str());
    return 0;
}

}  // namespace rue::app
