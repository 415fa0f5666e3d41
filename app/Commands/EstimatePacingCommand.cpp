/*
 * Prints a pacing report for each scenario that PacingScenarios gives. The command loads the
 * content once, and EstimatePacing turns the same economy, with a scenario's pattern and horizon,
 * into an estimate. Print lays that out as a table of shops followed by lines on resets and
 * purchases, using Duration and Amount for readable numbers. Nothing is saved, and the game scene
 * is not run.
 */
#include "app/Commands/EstimatePacingCommand.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/Commands/Counted.h"
#include "app/Session/CommandContent.h"
#include "game/Content/ContentDirectory.h"
#include "game/Content/EconomyLoader.h"
#include "game/Generators/GeneratorNames.h"
#include "tools/Balance/PacingEstimate.h"

namespace rue::app {

const char* const EstimatePacingUsage =
    "usage: rue estimate-pacing [--content DIR]\n"
    "\n"
    "Estimates, from the economy alone and without playing the game scene, when a\n"
    "greedy player opens each shop and when a first reset pays, for a few ways of\n"
    "playing (content/README.md describes them): a quick tuning aid for designers.\n"
    "rue simulate plays the real game.\n"
    "\n"
    "  --content DIR    the content folder (default: the game's own)\n"
    "  --help           this help\n";

namespace {

constexpr double Minute = 60.0;
constexpr double Hour = 3600.0;
constexpr double Day = 86400.0;

// Formats a time with the largest unit that it fills at least twice: 119 seconds print as "119 s",
// 120 as "2.0 min", 5400 as "90.0 min" and 7200 as "2.0 h". A negative time means that the event
// did not happen and prints as a dash.
std::string Duration(double seconds) {
    if (seconds < 0.0) {
        return "-";
    }
    char text[32];
    if (seconds < 2 * Minute) {
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    } else if (seconds < 2 * Hour) {
        std::snprintf(text, sizeof text, "%.1f min", seconds / Minute);
    } else if (seconds < 2 * Day) {
        std::snprintf(text, sizeof text, "%.1f h", seconds / Hour);
    } else {
        std::snprintf(text, sizeof text, "%.1f d", seconds / Day);
    }
    return text;
}

// "872.076 quintillion", "250.00", "12".
std::string Amount(BigFloat amount, bool asInt) {
    const auto strings = amount.GetStrings(asInt);
    return strings.unit.empty() ? strings.real : strings.real + " " + strings.unit;
}

void Print(const PacingScenario& scenario, const PacingEstimate& estimate) {
    std::printf("\n%s:\n", scenario.Title);
    std::printf("  %-22s %12s %12s\n", "shop", "first unit", "after prev.");
    for (int k = 0; k < PacingEstimate::ShopCount; ++k) {
        const double at = estimate.FirstUnitSeconds[k];
        // The first shop has no entry before it; the 0.0 only avoids reading index -1, as that row
        // prints a dash in the last column anyway.
        const double before = k == 0 ? 0.0 : estimate.FirstUnitSeconds[k - 1];
        // The last column is the gap to the shop before: opened at 30 and 100 seconds, the second
        // shows "70 s". A gap needs both times, so a dash stands when either shop was not opened.
        // The temporary strings behind c_str() live until the printf call has ended.
        std::printf("  %-22s %12s %12s\n",
                    GeneratorNames::GetNameFor(static_cast<GeneratorType>(k + 1)).c_str(),
                    Duration(at).c_str(),
                    at < 0.0 || before < 0.0 || k == 0 ? "-" : Duration(at - before).c_str());
    }
    std::printf("  a reset first doubles the reputation bonus after %s\n",
                Duration(estimate.FirstDoublingResetSeconds).c_str());
    // Builds one list with commas between the entries: resets at 7200 and 18000 seconds give "2.0
    // h, 5.0 h".
    std::string resets;
    for (const double at : estimate.ResetSeconds) {
        resets += (resets.empty() ? "" : ", ") + Duration(at);
    }
    std::printf("  resets: %s\n", resets.empty() ? "none" : resets.c_str());
    // Money keeps its decimals, while reputation is formatted as a whole number.
    std::printf("  bought %s, %s, %s; earned %s; reputation %s\n",
                Counted(estimate.UnitsBought, "unit").c_str(),
                Counted(estimate.UpgradesBought, "upgrade").c_str(),
                Counted(estimate.ManagersBought, "manager").c_str(),
                Amount(estimate.MoneyEarned, false).c_str(),
                Amount(estimate.HeldReputation, true).c_str());
}

}  // namespace

int EstimatePacingCommand(int argc, char** argv) {
    std::optional<std::string> contentDir;
    std::string error;
    if (!ParseContentOption(argc, argv, contentDir, error)) {
        std::fprintf(stderr, "rue estimate-pacing: %s (see rue estimate-pacing --help)\n",
                     error.c_str());
        return 2;
    }
    const auto content = LoadCommandContent(contentDir, "", argv[0], error);
    if (!content) {
        std::fprintf(stderr, "rue estimate-pacing: %s\n", error.c_str());
        return ContentErrorStatus;
    }
    const ContentDirectory& directory = content->Directory;
    const EconomyContent& economy = content->Game.Economy;
    std::printf("Pacing estimate of %s (a greedy player; see content/README.md)\n",
                directory.DisplayNameOf(EconomyFileName).c_str());
    // The horizon comes from the scenario, so each estimate can cover a different span of time.
    for (const PacingScenario& scenario : PacingScenarios()) {
        Print(scenario, EstimatePacing(economy, scenario.Pattern, scenario.HorizonSeconds));
    }
    return 0;
}

}  // namespace rue::app
