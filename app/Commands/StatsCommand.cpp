/*
 * Reads the player's statistics record from a data folder and prints it as a text table or as one
 * JSON object. StatsCommand parses the arguments, settles the folder, loads the record through
 * StatisticsStore and hands it to PrintText or ToJson. Both writers take their captions and
 * formatted amounts from StatisticsTexts, while the JSON also carries the raw figures. Problems go
 * to stderr, so stdout holds the result alone and can be piped.
 */
#include "app/Commands/StatsCommand.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Session/DataFolder.h"
#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Text/Format.h"
#include "game/Statistics/StatisticsFile.h"
#include "game/Statistics/StatisticsStore.h"
#include "game/Statistics/StatisticsTexts.h"

namespace rue::app {

const char* const StatsUsage =
    "usage: rue stats [--data-dir DIR] [--json]\n"
    "\n"
    "Prints the player's statistics, kept beside the saves in the data folder\n"
    "(statistics_0.dat, or statistics_1.dat when the newest copy is damaged): for\n"
    "this run and all time, the money earned, the time played, the best income per\n"
    "second, the bubbles tapped and the videos watched; the resets and the reputation\n"
    "they gave; when the run and the first play started and the last play; and each\n"
    "shop's units bought and cycles paid. With --json, prints one JSON object instead.\n"
    "It only reads, so the game may be running. A folder without a statistics file\n"
    "that can be read gives exit status 1 and says why.\n";

namespace {

using StatisticsTexts::Line;

// The raw amount is a string that joins Value and Exponent with an "e": 1.5 and 12 give "1.5e12".
// As text it does not depend on the range of the number type a JSON reader uses.
nlohmann::ordered_json AmountJson(const BigFloat& amount) {
    return {{"amount",
             engine::Format::Shortest(amount.Value()) + "e" + std::to_string(amount.Exponent())},
            {"shown", StatisticsTexts::Amount(amount)}};
}

nlohmann::ordered_json PeriodJson(const PeriodFigures& period) {
    nlohmann::ordered_json shops = nlohmann::ordered_json::array();
    // The same index picks the figures and the name, so the order of period.shops must stay the
    // order ShopName counts in.
    for (int i = 0; i < PeriodFigures::ShopCount; ++i) {
        const ShopFigures& shop = period.shops[static_cast<std::size_t>(i)];
        shops.push_back({{"shop", StatisticsTexts::ShopName(i)},
                         {"unitsBought", shop.unitsBought},
                         {"cyclesPaid", shop.cyclesPaid}});
    }
    // A braced list becomes a JSON object when each entry is a pair that starts with a string.
    // ordered_json keeps the keys in the order written here.
    return {{"moneyEarned", AmountJson(period.moneyEarned)},
            {"secondsPlayed", period.secondsPlayed},
            {"timePlayed", StatisticsTexts::Duration(period.secondsPlayed)},
            {"bestIncomePerSecond", AmountJson(period.bestIncomePerSecond)},
            {"bubblesTapped", period.bubblesTapped},
            {"videosWatched", period.videosWatched},
            {"shops", shops}};
}

nlohmann::ordered_json ToJson(const StatisticsRecord& record, const std::string& path, int slot) {
    auto when = [](std::int64_t ticks) {
        return nlohmann::ordered_json{{"ticks", ticks}, {"shown", StatisticsTexts::Date(ticks)}};
    };
    // The version is the constant StatisticsFile::CurrentVersion, not a field of the record.
    return {{"file", path},
            {"slot", slot},
            {"version", StatisticsFile::CurrentVersion},
            {"firstPlay", when(record.firstPlayTicks)},
            {"lastPlay", when(record.lastPlayTicks)},
            {"runStart", when(record.runStartTicks)},
            {"resets", record.resets},
            {"reputationGained", AmountJson(record.reputationGained)},
            {"run", PeriodJson(record.run)},
            {"allTime", PeriodJson(record.allTime)}};
}

void PrintLine(const Line& line, const char* indent = "") {
    // The indent joins the caption before padding, so indented rows keep their figures in the same
    // columns. A caption over 22 characters is not cut; it pushes the columns right.
    const std::string caption = indent + line.caption;
    std::printf("%-22s %-22s %s\n", caption.c_str(), line.run.c_str(), line.allTime.c_str());
}

void PrintText(const StatisticsRecord& record, const std::string& path) {
    std::printf("statistics of %s\n\n", path.c_str());
    PrintLine({"", StatisticsTexts::RunHead, StatisticsTexts::AllTimeHead});
    for (const Line& line : StatisticsTexts::General(record)) {
        PrintLine(line);
    }
    for (int i = 0; i < PeriodFigures::ShopCount; ++i) {
        std::printf("%s\n", StatisticsTexts::ShopName(i).c_str());
        for (const Line& line : StatisticsTexts::Shop(record, i)) {
            PrintLine(line, "  ");
        }
    }
}

}  // namespace

int StatsCommand(int argc, char** argv) {
    std::optional<std::string> dataDir;
    bool json = false;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--json") {
            json = true;
        } else if (argument == "--data-dir" && i + 1 < argc) {
            // Takes the value and steps past it. A --data-dir that ends the line fails the test
            // above and is reported as unexpected, with status 2.
            dataDir = argv[++i];
        } else {
            std::fprintf(stderr, "rue stats: unexpected %s\n%s", argv[i], StatsUsage);
            return 2;
        }
    }
    const std::optional<std::string> folder = dataDir ? dataDir : DataFolder::PlatformFolder();
    // An empty folder name, as from --data-dir "", is refused like a missing one.
    if (!folder || folder->empty()) {
        std::fprintf(stderr, "rue stats: no data folder: choose one with --data-dir\n");
        return 1;
    }
    engine::PosixFileSystem fileSystem;
    const engine::Files files(fileSystem, *folder);
    engine::MemoryLog quiet;  // reading alone has nothing to tidy or report
    const StatisticsStore store(files, quiet);
    const StatisticsStore::Loaded loaded = store.Load();
    // Problems are printed even when a record was loaded, and the status is then still 0.
    for (const std::string& problem : loaded.problems) {
        std::fprintf(stderr, "rue stats: %s\n", problem.c_str());
    }
    if (!loaded.record) {
        // When there are problems they have already said why, so this message is kept for a folder
        // that gave neither a record nor a problem.
        if (loaded.problems.empty()) {
            std::fprintf(stderr, "rue stats: no statistics in %s yet\n", folder->c_str());
        }
        return 1;
    }
    const std::string path = store.PathOf(loaded.slot);
    if (json) {
        std::cout << ToJson(*loaded.record, path, loaded.slot).dump(2) << "\n";
    } else {
        PrintText(*loaded.record, path);
    }
    return 0;
}

}  // namespace rue::app
