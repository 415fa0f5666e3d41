/*
 * Turns one save file into a report that can be printed as text or as JSON. Read opens the file,
 * takes it into memory up to a size limit and decodes it, turning a failure at any of those steps
 * into a SaveReportError that starts with the given name. ToText and ToJson then format the filled
 * report without going back to the disk, sharing the small helpers at the top. A bad checksum,
 * money that is not finite and all-zero content are findings to print here, not errors.
 */
#include "game/SaveSystem/SaveReport.h"

#include <cstring>
#include <sstream>

#include "engine/Core/DateTime.h"
#include "engine/Files/BinaryReader.h"
#include "engine/Text/Format.h"
#include "game/DataAssets/Enums.h"
#include "game/Generators/GeneratorNames.h"

namespace rue {
namespace {

// None leaves the switch by break, so the return after it also covers a value outside the enum.
const char* FooterText(FooterState footer) {
    switch (footer) {
        case FooterState::Matches:
            return "checksum matches";
        case FooterState::Mismatch:
            return "checksum does not match: the file is damaged and the game skips it";
        case FooterState::None:
            break;
    }
    return "none (an older or hand-made file: read as it is)";
}

const char* FooterName(FooterState footer) {
    switch (footer) {
        case FooterState::Matches:
            return "matches";
        case FooterState::Mismatch:
            return "mismatch";
        case FooterState::None:
            break;
    }
    return "none";
}

std::string Stored(const BigFloat& value) {
    return engine::Format::Shortest(value.Value()) + "e" + std::to_string(value.Exponent());
}

std::string Shown(const BigFloat& stored) {
    // The game normalises what it loads; show what the player would read.
    const BigFloatStrings strings = BigFloat(stored.Value(), stored.Exponent()).GetStrings(false);
    // Amounts with no unit get no trailing space.
    return strings.unit.empty() ? strings.real : strings.real + " " + strings.unit;
}

// Ticks come straight from the file and may lie outside the range of dates; the raw number is then
// shown instead of failing the whole report.
std::string When(std::int64_t ticks) {
    const auto when = engine::DateTime::FromTicks(ticks);
    return when ? when->ToString() : "(not a date: " + std::to_string(ticks) + " ticks)";
}

// Records are indexed from 0 but shop types count from 1, so index 0 is type 1, the Bakery.
std::string ShopName(std::size_t index) {
    return GeneratorNames::GetNameFor(static_cast<GeneratorType>(index + 1));
}

std::string Bits(const std::vector<bool>& flags) {
    std::string bits;
    for (bool flag : flags) {
        bits += flag ? '1' : '0';
    }
    return bits;
}

// Lists the zero-based positions of the set flags: true, false, true gives "3 flags, 2 purchased:
// 0 2". The colon is added with the first hit only, so a list with none set ends after "0
// purchased".
std::string Purchased(const std::vector<bool>& flags) {
    std::string list;
    int count = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (flags[i]) {
            list += (count++ == 0 ? ": " : " ") + std::to_string(i);
        }
    }
    return std::to_string(flags.size()) + " flags, " + std::to_string(count) + " purchased" + list;
}

// The mantissa is a float32 widened to a double in JSON, so 0.1 is written as 0.10000000149011612.
// JSON has no NaN or infinity and the library writes them as null; "finiteMoney" in the report
// tells such a case apart.
nlohmann::ordered_json Money(const BigFloat& value) {
    return {{"mantissa", value.Value()}, {"exponent", value.Exponent()}, {"text", Shown(value)}};
}

}  // namespace

SaveReport SaveReport::Read(engine::FileSystem& fileSystem, const std::string& path,
                            const std::string& name) {
    SaveReport report;
    report.name = name;
    std::unique_ptr<engine::ReadableFile> file;
    try {
        file = fileSystem.OpenRead(path);
    } catch (const engine::FileError& error) {
        throw SaveReportError(
            name + ": cannot open: " +
            (error.Obstacle().empty() ? std::strerror(error.ErrorCode()) : error.Obstacle()));
    }
    std::vector<std::byte> bytes;
    try {
        // The size error thrown here passes the handler below, which takes only FileError, and so
        // keeps its own wording.
        if (!engine::ReadAtMost(*file, SaveFile::MaxFileSize, bytes)) {
            throw SaveReportError(name + ": not a save file: larger than " +
                                  std::to_string(SaveFile::MaxFileSize) +
                                  " bytes, far more than any save");
        }
    } catch (const engine::FileError& error) {
        throw SaveReportError(name + ": cannot read at byte " + std::to_string(bytes.size()) +
                              ": " + std::strerror(error.ErrorCode()));
    }
    try {
        // Decode raises only for bytes that do not follow the layout. The error's offset is not
        // added to the message because its text already names the place.
        const DecodedSave decoded = SaveFile::Decode(bytes);
        report.data = decoded.data;
        report.footer = decoded.footer;
        report.trailingBytes = decoded.trailingBytes;
        report.fileSize = decoded.size;
    } catch (const SaveFormatError& error) {
        throw SaveReportError(name + ": not a save file: " + error.what());
    }
    return report;
}

std::string SaveReport::ToText() const {
    std::ostringstream out;
    const std::int64_t b = static_cast<std::int64_t>(data.bonusFlags.size());
    const std::int64_t m = static_cast<std::int64_t>(data.managerFlags.size());
    out << name << ": " << fileSize << " bytes";
    // The sum is printed only when it adds up to the file size: 216 includes exactly twelve shop
    // records, and bytes after the save time have no term in it. With 10 upgrades, 12 managers and
    // a footer it is 216 + 10 + 12 + 8 = 246. A mismatching footer takes up its 8 bytes too.
    if (data.shops.size() == static_cast<std::size_t>(SaveFile::ShopCount) && trailingBytes == 0) {
        out << " (216 + " << b << " upgrades + " << m << " managers"
            << (footer == FooterState::None ? "" : " + 8 footer") << ")";
    }
    out << "\n";
    out << "version        " << data.version << "\n";
    out << "money          " << Stored(data.value) << " = " << Shown(data.value) << "\n";
    out << "previous runs  " << Stored(data.previousRuns) << " = " << Shown(data.previousRuns)
        << "\n";
    out << "current run    " << Stored(data.currentRun) << " = " << Shown(data.currentRun) << "\n";
    out << "upgrades       " << Purchased(data.bonusFlags) << "\n";
    out << "  flags        " << Bits(data.bonusFlags) << "\n";
    out << "managers       " << Purchased(data.managerFlags) << "\n";
    out << "  flags        " << Bits(data.managerFlags) << "\n";
    out << "shops          " << data.shops.size() << " records\n";
    for (std::size_t i = 0; i < data.shops.size(); ++i) {
        const SavedShop& shop = data.shops[i];
        char line[160];
        // snprintf cuts the text at the buffer's size, so a long shop name cannot overrun it;
        // %-20s pads a short name but does not shorten a long one. The date is streamed separately
        // and needs no room here.
        std::snprintf(line, sizeof line, "  %2zu %-20s owned %6d  %-11s %-9s last update ", i + 1,
                      ShopName(i).c_str(), shop.owned, shop.isRunning ? "running" : "not running",
                      shop.isAuto ? "automatic" : "manual");
        out << line << When(shop.lastUpdateTicks) << "\n";
    }
    out << "save time      " << When(data.saveTicks) << "\n";
    if (trailingBytes > 0) {
        out << "after the save time: " << trailingBytes << " bytes, ignored\n";
    }
    out << "footer         " << FooterText(footer) << "\n";
    // The two notes are independent of the footer: a file can have a matching checksum, or none,
    // and still be skipped by the game for its content.
    if (!data.HasFiniteMoney()) {
        out << "note: an amount of money is not a number: the game skips the file\n";
    }
    if (data.IsAllZero()) {
        out << "note: every byte is zero, as in a file whose content never reached the disk: "
               "the game skips it and loads an older save, or a new game\n";
    }
    return out.str();
}

nlohmann::ordered_json SaveReport::ToJson() const {
    // Starting from an explicit array makes a save without shop records give [] rather than null.
    // The ordered JSON type keeps keys in the order they are written here.
    nlohmann::ordered_json shops = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < data.shops.size(); ++i) {
        const SavedShop& shop = data.shops[i];
        shops.push_back({{"type", i + 1},
                         {"name", ShopName(i)},
                         {"owned", shop.owned},
                         {"isRunning", shop.isRunning},
                         {"isAuto", shop.isAuto},
                         {"lastUpdateTicks", shop.lastUpdateTicks},
                         {"lastUpdate", When(shop.lastUpdateTicks)}});
    }
    return {{"file", name},
            {"size", fileSize},
            {"version", data.version},
            {"money", Money(data.value)},
            {"previousRuns", Money(data.previousRuns)},
            {"currentRun", Money(data.currentRun)},
            {"upgrades", data.bonusFlags},
            {"managers", data.managerFlags},
            {"shops", shops},
            {"saveTicks", data.saveTicks},
            {"saveTime", When(data.saveTicks)},
            {"trailingBytes", trailingBytes},
            {"footer", FooterName(footer)},
            {"finiteMoney", data.HasFiniteMoney()},
            {"allZero", data.IsAllZero()}};
}

}  // namespace rue
