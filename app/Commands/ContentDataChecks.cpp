#include "app/Commands/ContentDataChecks.h"

#include <cstdio>

#include "game/Generators/GeneratorNames.h"
#include "game/Scenes/GameContent.h"
#include "game/Simulation/BalanceChecks.h"
#include "game/Simulation/Simulation.h"

namespace rue::app {

std::vector<std::string> RunContentDataChecks(const ContentDirectory& directory) {
    std::vector<std::string> errors;
    const auto content = LoadGameContent(directory, errors);
    if (!content) {
        return errors;
    }
    const BalanceCheckSettings settings;
    const BalanceReport report = CheckBalance(*content, settings);
    if (report.Errors.empty()) {
        std::size_t longest = 0;
        for (std::size_t s = 1; s < report.LongestWaits.size(); ++s) {
            if (report.LongestWaits[s].Seconds > report.LongestWaits[longest].Seconds) {
                longest = s;
            }
        }
        const UnitWait& wait = report.LongestWaits[longest];
        std::printf(
            "balance: over %s the optimal player saved at most %s for a unit (%s, unit %d)\n",
            DurationText(report.PlayedSeconds).c_str(), DurationText(wait.Seconds).c_str(),
            GeneratorNames::GetNameFor(static_cast<GeneratorType>(longest + 1)).c_str(),
            wait.Owned + 1);
    }
    return report.Errors;
}

}  // namespace rue::app
