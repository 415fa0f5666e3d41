#include <cstdio>
#include <string_view>

namespace {

int Usage() {
    std::puts(
        "Rue Marchande - an idle shop-tycoon game on a French shopping street.\n"
        "\n"
        "usage: rue [command] [options]\n"
        "\n"
        "commands:\n"
        "  (none)          play the game\n"
        "  check-content   validate every content file and list the errors");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "--help" || command == "-h" || command == "help") {
        return Usage();
    }
    if (command == "check-content") {
        std::puts("content: nothing to check yet");
        return 0;
    }
    std::puts("Rue Marchande: the street is being built.");
    return 0;
}
