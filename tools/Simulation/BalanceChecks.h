#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "game/Scenes/GameContent.h"
#include "tools/Simulation/Bot.h"

namespace rue {

// The checks of the economy's shape that `rue check-content` runs once every
// file is valid: faults a loader cannot see in one value, but a player meets.
struct BalanceCheckSettings {
    // The optimal bot plays this long, at frames of at most this many seconds.
    double PlaySeconds = 3.0 * 86400.0;
    float FrameTime = 60.0f;
    // The longest the optimal bot may save for one unit of a shop.
    double LongestWaitSeconds = 86400.0;
    // A frame at full speed.
    double FrameSeconds = 1.0 / 60.0;
};

struct BalanceReport {
    std::vector<std::string> Errors;  // each names economy.json and the shop
    // What the optimal bot's run saw, for the line printed when all is well.
    std::array<UnitWait, 12> LongestWaits{};
    double PlayedSeconds = 0.0;
};

// Milestones of one type ascend strictly within each shop (two at one level
// are a slip: the loader accepts equal levels only so that one level can
// hold a profit and a speed milestone).
void CheckMilestoneOrder(const EconomyContent& economy, std::vector<std::string>& errors);

// No shop's cycle, with every speed milestone and upgrade, is shorter than
// a frame unless a manager exists for it: below a frame a manual shop pays
// once a frame at best, and only an automatic shop's fast state (a full bar,
// income per second) takes over.
void CheckFastCycles(const EconomyContent& economy, double frameSeconds,
                     std::vector<std::string>& errors);

// Plays the real game with the optimal bot and reports every shop whose
// next unit the bot had to save for longer than the limit, and every error
// the game logged meanwhile (a value that overflows every frame passes every
// check of one value, and only shows when the game reaches it).
void CheckWaits(const GameContent& content, const BalanceCheckSettings& settings,
                BalanceReport& report);

// The warnings and errors of `log`, one report line per distinct text with
// how often it came.
void ReportLoggedFaults(const engine::MemoryLog& log, BalanceReport& report);

// All of the above.
BalanceReport CheckBalance(const GameContent& content, const BalanceCheckSettings& settings = {});

}  // namespace rue
