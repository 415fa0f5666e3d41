/*
 * Gathers findings on the economy's shape into one list of error texts. Two checks read the
 * content tables alone, comparing milestone levels and the shortest cycle of each shop; the third
 * plays a whole simulated session and turns its log and the bot's waits into further errors. A
 * finding never stops the checks, so one run reports the faults of all three.
 */
#include "tools/Simulation/BalanceChecks.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include "engine/Core/Log.h"
#include "game/Content/ShopKeys.h"

#include "tools/Simulation/Simulation.h"

namespace rue {
namespace {

constexpr const char* File = "content/economy.json";

// The shop named as the content names it (the file may list the shops in
// any order).
std::string ShopPlace(GeneratorType type) {
    return std::string(File) + ": " + std::string(ShopKeyOf(type));
}

const char* TypeName(MultiplierType type) {
    return type == MultiplierType::Profit ? "Profit" : "Speed";
}

}  // namespace

// Keeps the last level per multiplier type and starts afresh for each shop, so a Profit and a
// Speed milestone may share a level while two of one type may not.
void CheckMilestoneOrder(const EconomyContent& economy, std::vector<std::string>& errors) {
    for (std::size_t s = 0; s < economy.Shops.size(); ++s) {
        const ShopContent& shop = economy.Shops[s];
        std::map<MultiplierType, std::int32_t> last;
        for (std::size_t m = 0; m < shop.Milestones.size(); ++m) {
            const LevelMultiplier& milestone = shop.Milestones[m];
            const auto found = last.find(milestone.MultiplierType());
            if (found != last.end() && milestone.Level() <= found->second) {
                errors.push_back(ShopPlace(shop.Type) + ".milestones[" + std::to_string(m) +
                                 "]: a " + TypeName(milestone.MultiplierType()) +
                                 " milestone at level " + std::to_string(milestone.Level()) +
                                 " must come after the one at level " +
                                 std::to_string(found->second));
            }
            // Stored even after an error, so each milestone is compared with its direct
            // predecessor of that type: levels 10, 50, 25, 30 give one error, for 25, and 30 then
            // passes against 25.
            last[milestone.MultiplierType()] = milestone.Level();
        }
    }
}

void CheckFastCycles(const EconomyContent& economy, double frameSeconds,
                     std::vector<std::string>& errors) {
    for (std::size_t s = 0; s < economy.Shops.size(); ++s) {
        const ShopContent& shop = economy.Shops[s];
        // Multiplies up every speed bonus the shop can ever get, as if all were owned at once. A 3
        // s timer with bonuses of 2 and 100 gives 3 / 200 = 0.015 s, which is below a frame of
        // 1/60 s (about 0.0167 s).
        BigFloat speed(1.0f);
        for (const LevelMultiplier& milestone : shop.Milestones) {
            if (milestone.MultiplierType() == MultiplierType::Speed) {
                speed = speed * BigFloat(milestone.Multiplier());
            }
        }
        for (const BuyableBonus& upgrade : economy.Upgrades) {
            if (upgrade.MultiplierType() == MultiplierType::Speed &&
                (upgrade.Generator() == GeneratorType::All || upgrade.Generator() == shop.Type)) {
                speed = speed * BigFloat(upgrade.Multiplier());
            }
        }
        const BigFloat cycle = shop.InitialTimer / speed;
        // A cycle exactly one frame long still passes.
        if (!(cycle < BigFloat(static_cast<float>(frameSeconds)))) {
            continue;
        }
        bool managed = false;
        for (const BuyableManager& manager : economy.Managers) {
            managed = managed || manager.Generator() == shop.Type;
        }
        if (!managed) {
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.3g",
                          static_cast<double>(static_cast<float>(cycle)));
            errors.push_back(ShopPlace(shop.Type) + ": at full speed a cycle lasts " + seconds +
                             " s, shorter than a frame, and no manager is offered for the shop, "
                             "so the fast state never takes over");
        }
    }
}

void ReportLoggedFaults(const engine::MemoryLog& log, BalanceReport& report) {
    // In the order first seen, each with how often it came.
    std::vector<std::pair<std::string, long long>> faults;
    for (const engine::MemoryLog::Line& line : log.Lines()) {
        if (line.level == engine::Log::Level::Info) {
            continue;
        }
        // A linear search in a vector keeps the first-seen order, which a map keyed by text would
        // lose.
        auto it = std::find_if(faults.begin(), faults.end(),
                               [&](const auto& fault) { return fault.first == line.text; });
        if (it == faults.end()) {
            faults.emplace_back(line.text, 1);
        } else {
            ++it->second;
        }
    }
    for (const auto& [text, count] : faults) {
        report.Errors.push_back(
            "content: the optimal player's game reported " +
            (count == 1 ? std::string("once") : std::to_string(count) + " times") + ": " + text);
    }
}

void CheckWaits(const GameContent& content, const BalanceCheckSettings& settings,
                BalanceReport& report) {
    SimulationSettings play;
    play.Player = Bot::Kind::Optimal;
    play.Seconds = settings.PlaySeconds;
    // This is the coarse step of the simulated play, not FrameSeconds, which only the cycle check
    // uses.
    play.FrameTime = settings.FrameTime;
    play.MoneySamples = 1;
    engine::MemoryLog quiet;  // the session's start-up line is no finding
    // The simulation is given a pointer, so the log is declared before it and outlives it.
    play.Log = &quiet;
    Simulation simulation(content, play);
    simulation.Run();
    ReportLoggedFaults(quiet, report);
    report.PlayedSeconds = simulation.SimulatedSeconds();
    // Includes a wait still running when play ends, so a unit the bot never managed to buy counts
    // too.
    report.LongestWaits = simulation.GetBot().LongestUnitWaits();
    // The bot files its waits under the shop type minus one, so naming the shop by the same index
    // relies on Shops being in type order.
    for (std::size_t s = 0; s < report.LongestWaits.size(); ++s) {
        const ShopContent& shop = content.Economy.Shops[s];
        if (simulation.FirstOpenedSeconds()[s] < 0.0) {
            report.Errors.push_back(ShopPlace(shop.Type) +
                                    ": the optimal player never afforded its first unit in " +
                                    DurationText(settings.PlaySeconds) + " of play");
            // A shop that never opened gets this one error, without a second one for its wait.
            continue;
        }
        const UnitWait& wait = report.LongestWaits[s];
        if (wait.Seconds <= settings.LongestWaitSeconds) {
            continue;
        }
        // Owned is the count held while saving, hence the + 1: a wait noted at 24 owned was for
        // unit 25.
        report.Errors.push_back(ShopPlace(shop.Type) + ": the optimal player saved " +
                                DurationText(wait.Seconds) + " for unit " +
                                std::to_string(wait.Owned + 1) + ", more than " +
                                DurationText(settings.LongestWaitSeconds) + " (over " +
                                DurationText(settings.PlaySeconds) + " of play)");
    }
}

// The table checks come first, so their errors head the list, ahead of those from the much longer
// simulated play.
BalanceReport CheckBalance(const GameContent& content, const BalanceCheckSettings& settings) {
    BalanceReport report;
    CheckMilestoneOrder(content.Economy, report.Errors);
    CheckFastCycles(content.Economy, settings.FrameSeconds, report.Errors);
    CheckWaits(content, settings, report);
    return report;
}

}  // namespace rue
