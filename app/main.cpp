/*
 * Hands the arguments to RunCommandLine and exits with its result.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return rue::app::RunCommandLine(argc, argv);
}
