/*
 * Checks what the content files amount to once loaded, in three steps: load the game's content,
 * check the icons, then let CheckBalance judge the economy. A step with errors ends the run, so
 * the later ones do not work on content already known to be bad.
 */
#include "app/Commands/ContentDataChecks.h"

#include <cstdio>

#include "app/Frontend/PictureFile.h"
#include "game/Generators/GeneratorNames.h"
#include "game/Scenes/GameContent.h"
#include "tools/Simulation/BalanceChecks.h"
#include "tools/Simulation/Simulation.h"

namespace rue::app {

std::vector<std::string> RunContentDataChecks(const ContentDirectory& directory) {
    std::vector<std::string> errors;
    const auto content = LoadGameContent(directory, errors);
    if (!content) {
        return errors;
    }
    // Decoded here, so a picture the game could not afford to draw is a
    // content error rather than gigabytes of memory later.
    for (const engine::Sprite& icon : content->Economy.Icons) {
        if (const auto problem = frontend::CheckPicture(directory.FileNamed(icon.Path))) {
            errors.push_back(directory.DisplayNameOf(icon.Path) + ": " + *problem);
        }
    }
    // Tested after the loop and not inside it, so one run names every bad icon.
    if (!errors.empty()) {
        return errors;
    }
    const BalanceCheckSettings settings;
    const BalanceReport report = CheckBalance(*content, settings);
    if (report.Errors.empty()) {
        std::size_t longest = 0;
        // The strict comparison keeps the earlier shop on a tie.
        for (std::size_t s = 1; s < report.LongestWaits.size(); ++s) {
            if (report.LongestWaits[s].Seconds > report.LongestWaits[longest].Seconds) {
                longest = s;
            }
        }
        const UnitWait& wait = report.LongestWaits[longest];
        // GeneratorType counts shops from 1 and the list from 0, hence longest + 1. The unit saved
        // for is the one after those owned: Owned 24 prints unit 25.
        std::printf(
            "balance: over %s the optimal player saved at most %s for a unit (%s, unit %d)\n",
            DurationText(report.PlayedSeconds).c_str(), DurationText(wait.Seconds).c_str(),
            GeneratorNames::GetNameFor(static_cast<GeneratorType>(longest + 1)).c_str(),
            wait.Owned + 1);
    }
    return report.Errors;
}

}  // namespace rue::app
