/*
 * Finds the content folder, runs two rounds of checks on it and prints the errors to stderr or a
 * one-line summary to stdout. A folder that can't be found gives the same exit status as faulty
 * content.
 */
#include "app/ContentCommands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/Commands/ContentDataChecks.h"
#include "app/Session/CommandContent.h"
#include "game/Content/ContentCatalog.h"

namespace rue::app {
namespace {

void PrintAll(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
}

}  // namespace

int CheckContent(const CommandLine& line, const char* argv0) {
    std::string error;
    const auto directory = FindCommandContentDirectory(line.ContentDir, argv0, error);
    if (!directory) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return ContentErrorStatus;
    }
    auto errors = CheckAllContent(*directory);
    // The data checks run only when the first round found nothing, so mending its errors can bring
    // up new ones on the next run.
    if (errors.empty()) {
        errors = RunContentDataChecks(*directory);
    }
    if (!errors.empty()) {
        PrintAll(errors);
        std::fprintf(stderr, "content: %zu error%s\n", errors.size(),
                     errors.size() == 1 ? "" : "s");
        return ContentErrorStatus;
    }
    std::printf("content: %zu file%s checked in %s, no errors\n", ContentFiles().size(),
                ContentFiles().size() == 1 ? "" : "s", directory->Path.string().c_str());
    return 0;
}

}  // namespace rue::app
