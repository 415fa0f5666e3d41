#include <cstdio>
#include <string_view>

#include "app/CommandLine.h"
#include "app/Commands/AdsTestCommand.h"
#include "app/Commands/DevCommand.h"
#include "app/Commands/PlayCommand.h"
#include "app/Commands/SaveInfoCommand.h"
#include "app/Commands/ScreenshotCommand.h"
#include "app/Commands/SimulateCommand.h"
#include "app/Commands/UiDumpCommand.h"
#include "app/ContentCommands.h"
#include "app/EstimatePacingCommand.h"

namespace {

int Usage() {
    std::puts(
        "Rue Marchande - an idle shop-tycoon game on a French shopping street.\n"
        "\n"
        "usage: rue [command] [options]\n"
        "\n"
        "commands:\n"
        "  (none)          play the game\n"
        "  check-content   validate every content file and list the errors\n"
        "  estimate-pacing estimate when a greedy player opens each shop (tuning aid)\n"
        "  save-info FILE  decode one save file (--json for one JSON object)\n"
        "  ads-test        the ads test screen (rue ads-test --help)\n"
        "  simulate        run the street headless with a bot (rue simulate --help)\n"
        "  dev             developer commands: save, delete-all (rue dev --help)\n"
        "  screenshot      run the street in a window and save a frame (rue screenshot --help)\n"
        "  ui-dump         run the street headless and list what is on screen (rue ui-dump\n"
        "                  --help)\n"
        "\n"
        "options:\n"
        "  --content DIR   read the content files from DIR instead of content/\n"
        "  --data-dir D    where saves, preferences and the log go (playing, screenshot)\n"
        "  --developer     playing: the save commands Save and Delete all on screen\n"
        "  --window WxH    playing: open the window at W x H pixels\n"
        "  --input FILE    playing (also screenshot and ui-dump): play a script of timed\n"
        "                  input through the window's event queue, one step a line:\n"
        "                    at T tap X Y          at T drag X1 Y1 X2 Y2 D\n"
        "                    at T wheel X Y DY     at T key NAME     at T quit\n"
        "                  T: seconds since the start; X, Y: fractions of the window\n"
        "                  from its top-left corner; D: seconds; DY: notches, up > 0;\n"
        "                  NAME: Escape, Back, Return, Space, F3...; '#' comments\n"
        "  --help          show this help");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Commands with arguments of their own parse their whole line.
    if (argc > 1 && std::string_view(argv[1]) == "save-info") {
        return rue::app::SaveInfoCommand(argc, argv);
    }
    if (argc > 1 && std::string_view(argv[1]) == "ads-test") {
        return rue::app::AdsTestCommand(argc, argv);
    }
    if (argc > 1 && std::string_view(argv[1]) == "simulate") {
        return rue::app::SimulateCommand(argc, argv);
    }
    if (argc > 1 && std::string_view(argv[1]) == "dev") {
        return rue::app::DevCommand(argc, argv);
    }
    if (argc > 1 && std::string_view(argv[1]) == "screenshot") {
        return rue::app::ScreenshotCommand(argc, argv);
    }
    if (argc > 1 && std::string_view(argv[1]) == "ui-dump") {
        return rue::app::UiDumpCommand(argc, argv);
    }
    // Playing takes options of its own: `rue`, `rue --data-dir D`.
    if (argc == 1 ||
        (std::string_view(argv[1]).starts_with("--") && std::string_view(argv[1]) != "--help")) {
        return rue::app::PlayCommand(argc, argv);
    }
    const auto line = rue::app::CommandLine::Parse(argc, argv);
    if (!line.Error.empty()) {
        std::fprintf(stderr, "rue: %s (see rue --help)\n", line.Error.c_str());
        return 2;
    }
    if (line.Help) {
        return Usage();
    }
    if (line.Command == "check-content") {
        return rue::app::CheckContent(line, argv[0]);
    }
    if (line.Command == "estimate-pacing") {
        return rue::app::EstimatePacingCommand(line, argv[0]);
    }
    if (!line.Command.empty()) {
        std::fprintf(stderr, "rue: unknown command %s (see rue --help)\n", line.Command.c_str());
        return 2;
    }
    return rue::app::PlayCommand(argc, argv);
}
