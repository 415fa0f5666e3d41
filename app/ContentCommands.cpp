#include "app/ContentCommands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/Commands/ContentDataChecks.h"
#include "game/Content/ContentCatalog.h"
#include "game/Content/EconomyLoader.h"

namespace rue::app {
namespace {

std::optional<ContentDirectory> Locate(const CommandLine& line, const char* argv0) {
    std::string error;
    auto directory =
        FindContentDirectory(line.ContentDir, ExecutableDirectory(argv0), SourceDirectory(), error);
    if (!directory) {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    return directory;
}

void PrintAll(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
}

}  // namespace

int CheckContent(const CommandLine& line, const char* argv0) {
    const auto directory = Locate(line, argv0);
    if (!directory) {
        return ContentErrorStatus;
    }
    auto errors = CheckAllContent(*directory);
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

std::unique_ptr<EconomyAssets> LoadEconomyOrReport(const CommandLine& line, const char* argv0) {
    const auto directory = Locate(line, argv0);
    if (!directory) {
        return nullptr;
    }
    const auto errors = CheckAllContent(*directory);
    if (!errors.empty()) {
        PrintAll(errors);
        return nullptr;
    }
    ContentReport report(directory->DisplayNameOf(EconomyFileName));
    const auto economy = LoadEconomyFile(directory->FileNamed(EconomyFileName), report);
    if (!economy) {
        PrintAll(report.Errors());
        return nullptr;
    }
    return std::make_unique<EconomyAssets>(*economy);
}

}  // namespace rue::app
