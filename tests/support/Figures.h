#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace rue::testing {

// What a robustness test measured: how many cases it tried, how many faults
// the game came through, and how many saves of the player were lost (the
// promise is none). Printed with the test's output, and appended as one
// tab-separated line to the file that RUE_FIGURES names, so that `make test`
// and `make soak` can list every figure in one table at the end.
struct Figure {
    std::string test;
    long long cases = 0;
    long long survived = 0;
    long long lost = 0;
    std::string detail;
};

inline void ReportFigure(const Figure& figure) {
    std::printf("figure: %s: %lld cases, %lld faults survived, %lld lost; %s\n",
                figure.test.c_str(), figure.cases, figure.survived, figure.lost,
                figure.detail.c_str());
    std::fflush(stdout);
    const char* path = std::getenv("RUE_FIGURES");
    if (path == nullptr || *path == '\0') {
        return;
    }
    // One short line in append mode: tests that run side by side never mix
    // their lines.
    if (std::FILE* out = std::fopen(path, "a")) {
        std::fprintf(out, "%s\t%lld\t%lld\t%lld\t%s\n", figure.test.c_str(), figure.cases,
                     figure.survived, figure.lost, figure.detail.c_str());
        std::fclose(out);
    }
}

}  // namespace rue::testing
