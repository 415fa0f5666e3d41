/*
 * Turns a parsed economy document into an EconomyContent, or into messages saying what is wrong
 * with it. ReadEconomy hands each section of the root object to its own reader, and these rely on
 * small readers for amounts, colours, levels and paths. A reader signals failure by an empty
 * result (ReadLevel by 0) and leaves the message in the shared ContentReport, while its caller
 * goes on to the neighbouring fields or entries. A single message is enough to withhold the
 * content as a whole.
 */
#include "game/Content/EconomyLoader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/Content/ContentPath.h"
#include "game/Content/JsonCursor.h"
#include "game/Content/ShopKeys.h"

namespace rue {
namespace {

using TypeName = std::pair<std::string_view, MultiplierType>;

// Milestones list as "Profit of ..." or "Speed of ...": a reputation
// milestone would be shown as a speed milestone that grants nothing.
constexpr TypeName MilestoneTypeNames[] = {
    {"Profit", MultiplierType::Profit},
    {"Speed", MultiplierType::Speed},
};

// Unlike milestones, upgrades may be of the Reputation type; ReadUpgrade gives that type its own
// range and its own rule for the target.
constexpr TypeName UpgradeTypeNames[] = {
    {"Profit", MultiplierType::Profit},
    {"Speed", MultiplierType::Speed},
    {"Reputation", MultiplierType::Reputation},
};

// The icons object's keys, in the icons' declaration order.
constexpr std::string_view IconKeys[EconomyContent::IconCount] = {
    "bakery",        "cheese",  "wine",        "macarons",  "chocolate", "beret", "scarves",
    "stripedShirts", "perfume", "luxuryDress", "luxuryBag", "jewelry",   "all",   "percent",
};

// Used when a value is not an amount at all. One that parses but lies outside its range gets the
// range message in ReadAmount instead.
constexpr std::string_view AmountForm = "an amount (a number, or a text such as \"1.5e45\")";

// "1.5e45", "2500", "-3E-2": a float mantissa and a 32-bit power of ten, so
// that amounts beyond the range of a float can be written.
std::optional<BigFloat> ParseAmountText(std::string_view text) {
    // Without an exponent `e` is npos, so the mantissa is the whole text and the power of ten
    // stays 0. "1.5e45" splits into "1.5" and "45".
    const auto e = text.find_first_of("eE");
    const std::string_view mantissaText = text.substr(0, e);
    std::string_view exponentText = e == std::string_view::npos ? "" : text.substr(e + 1);
    // Plain digits around an optional point: no "inf", "nan" or hexadecimal.
    auto isDigits = [](std::string_view s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // The sign is taken off for the digit check only; the parse below still sees a minus.
    std::string_view unsignedMantissa = mantissaText;
    if (!unsignedMantissa.empty() && (unsignedMantissa[0] == '-' || unsignedMantissa[0] == '+')) {
        unsignedMantissa.remove_prefix(1);
    }
    // Digits are required on both sides of a point, so "1." and ".5" are refused, and so is an
    // empty mantissa. This also guarantees that mantissaText has a first character to look at
    // below.
    const auto point = unsignedMantissa.find('.');
    if (!isDigits(unsignedMantissa.substr(0, point)) ||
        (point != std::string_view::npos && !isDigits(unsignedMantissa.substr(point + 1)))) {
        return std::nullopt;
    }
    float mantissa = 0.0f;
    // std::from_chars accepts a leading minus but not a leading plus, so a plus is cut off first.
    const std::string_view forParse =
        mantissaText[0] == '+' ? mantissaText.substr(1) : mantissaText;
    const auto parsed =
        std::from_chars(forParse.data(), forParse.data() + forParse.size(), mantissa);
    // A mantissa outside the range of a float gives an error code here, so a large amount has to
    // carry its size in the exponent: "1e45" is accepted, while a 1 followed by 45 zeros is
    // refused.
    if (parsed.ec != std::errc() || parsed.ptr != forParse.data() + forParse.size() ||
        !std::isfinite(mantissa)) {
        return std::nullopt;
    }
    std::int32_t exponent = 0;
    if (e != std::string_view::npos) {
        // The sign is handled by hand so that "+45" reads the same as "45". A text that ends in
        // "e" leaves no digits and is refused.
        bool negative = false;
        if (!exponentText.empty() && (exponentText[0] == '-' || exponentText[0] == '+')) {
            negative = exponentText[0] == '-';
            exponentText.remove_prefix(1);
        }
        if (!isDigits(exponentText)) {
            return std::nullopt;
        }
        const auto end = exponentText.data() + exponentText.size();
        const auto result = std::from_chars(exponentText.data(), end, exponent);
        // Far from the 32-bit limits, so normalisation cannot wrap the exponent.
        if (result.ec != std::errc() || result.ptr != end || exponent > 1'000'000'000) {
            return std::nullopt;
        }
        // The limit above was checked before the sign is applied, so it bounds negative exponents
        // as well.
        exponent = negative ? -exponent : exponent;
    }
    // "1.5e45" arrives here as mantissa 1.5 and exponent 45, "2500" as mantissa 2500 and exponent
    // 0.
    return BigFloat(mantissa, exponent);
}

// Reads an amount of money, time or a factor, written as a number or, beyond
// the range of a float, as a text. `range` is what the value must be
// ("greater than 1") and `inRange` checks it.
std::optional<BigFloat> ReadAmount(const JsonCursor& at, std::string_view range,
                                   const std::function<bool(BigFloat)>& inRange) {
    // A missing field is reported here, and only a present value gets past, which is what lets the
    // next line dereference it. For a silent cursor Require gives false without adding a message.
    if (!at.Require("an amount " + std::string(range))) {
        return std::nullopt;
    }
    const Json& value = *at.Value();
    std::optional<BigFloat> amount;
    if (value.is_number()) {
        const double number = value.get<double>();
        // The limit holds for both signs. Written as a number, 1e40 is refused with a hint; the
        // same amount written as a text goes through ParseAmountText.
        if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
            at.Fail("must be written as a text such as \"1e40\" when beyond 3.4e38, got " +
                    at.Text());
            return std::nullopt;
        }
        amount = BigFloat(number);
    } else if (value.is_string()) {
        amount = ParseAmountText(value.get<std::string>());
    }
    // Null, booleans, lists and objects leave the amount empty, as does a text that does not
    // parse, so they all share this message.
    if (!amount) {
        at.Fail("must be " + std::string(AmountForm) + ", got " + at.Text());
        return std::nullopt;
    }
    // A text such as "-3" has the right form and is refused only here, so the designer is told
    // about the range and not about the notation.
    if (!inRange(*amount)) {
        at.Fail("must be " + std::string(range) + ", got " + at.Text());
        return std::nullopt;
    }
    return amount;
}

// The comparison is strict, so 0 is refused. Costs, timers, prices and the reputation constants
// share this rule.
std::optional<BigFloat> ReadPositiveAmount(const JsonCursor& at) {
    return ReadAmount(at, "greater than 0", [](BigFloat v) { return v > BigFloat(0.0f); });
}

// Checks only the form of the path; whether the file exists is tested by ReadIcons. The example
// goes into the message, so each icon can suggest a file name of its own.
std::optional<std::string> ReadContentPath(const JsonCursor& at, std::string_view example) {
    const std::string expected =
        "a file path inside the content folder, such as \"" + std::string(example) + "\"";
    const auto text = at.String(expected);
    if (!text) {
        return std::nullopt;
    }
    if (!IsContentRelativePath(*text)) {
        at.Fail("must be " + expected +
                " (relative, '/'-separated names of letters, digits, '_', '-' and '.'), got " +
                at.Text());
        return std::nullopt;
    }
    return text;
}

// Gives 0 to 15, or -1 for a character that is not a hexadecimal digit. 'b' and 'B' both give 11.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "#RRGGBBAA", the form the menus' rich text uses; each channel is byte / 255.
std::optional<engine::Color> ReadColor(const JsonCursor& at) {
    constexpr std::string_view expected =
        "a colour written \"#RRGGBBAA\" (eight hexadecimal digits: red, green, blue, alpha)";
    const auto text = at.String(expected);
    if (!text) {
        return std::nullopt;
    }
    float channels[4] = {};
    // The length has to be checked before the loop, which reads up to index 8.
    bool valid = text->size() == 9 && (*text)[0] == '#';
    // Pair i sits at indexes 1 + 2i and 2 + 2i. "#FF8000FF" gives the bytes 255, 128, 0 and 255,
    // so the channels 1, about 0.502, 0 and 1. A bad digit clears `valid`, which ends the loop,
    // and the channels computed so far are dropped.
    for (int i = 0; valid && i < 4; ++i) {
        const int high = HexDigit((*text)[1 + 2 * i]);
        const int low = HexDigit((*text)[2 + 2 * i]);
        valid = high >= 0 && low >= 0;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    if (!valid) {
        at.Fail("must be " + std::string(expected) + ", got " + at.Text());
        return std::nullopt;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

// A milestone level: at least 1 and not below the level before it (the
// milestones menu lists them in order and scrolls past the reached ones).
// Gives 0 after reporting a problem.
std::int32_t ReadLevel(const JsonCursor& at, std::int32_t previousLevel) {
    const auto level = at.Integer("a whole number of units, at least 1");
    if (!level) {
        return 0;
    }
    if (*level < 1) {
        at.Fail("must be at least 1, got " + at.Text());
        return 0;
    }
    // Equal levels pass, so one level can carry two milestones, for example a Profit and a Speed
    // one at 25.
    if (*level < previousLevel) {
        at.Fail("must not be below the level before it (" + std::to_string(previousLevel) +
                "), got " + at.Text());
        return 0;
    }
    return *level;
}

// Goes on through the entries after a bad one, but gives the list only if each entry was accepted,
// so a shop cannot end up with part of its milestones.
std::optional<std::vector<LevelMultiplier>> ReadMilestones(const JsonCursor& at) {
    const auto entries = at.Array("a list of milestones");
    if (!entries) {
        return std::nullopt;
    }
    if (entries->empty()) {
        at.Fail("must hold at least one milestone");
        return std::nullopt;
    }
    std::vector<LevelMultiplier> milestones;
    bool complete = true;
    std::int32_t previousLevel = 0;
    for (const JsonCursor& entry : *entries) {
        // No IsValid check is needed: when the entry is not an object its fields are silent and
        // give nothing, which ends in `complete` being false.
        JsonObject milestone(entry, "a milestone object");
        const JsonCursor levelAt = milestone.Field("level");
        const std::int32_t level = ReadLevel(levelAt, previousLevel);
        // Only an accepted level moves the lower bound. With levels 25, 10 and 50, the 10 is
        // reported and the 50 is still compared with 25, so one mistake does not spread to later
        // entries.
        if (level > 0) {
            previousLevel = level;
        }
        const auto multiplier =
            milestone.Field("multiplier").Float("greater than 1", [](float m) { return m > 1.0f; });
        const auto type = milestone.Field("type").OneOf<MultiplierType>(
            std::span(MilestoneTypeNames), "Profit or Speed");
        milestone.ReportUnknownFields();
        if (level > 0 && multiplier && type) {
            milestones.emplace_back(level, *multiplier, *type);
        } else {
            complete = false;
        }
    }
    if (!complete) {
        return std::nullopt;
    }
    return milestones;
}

std::optional<ShopContent> ReadShop(const JsonCursor& at) {
    JsonObject shop(at, "a shop object");
    if (!shop.IsValid()) {
        return std::nullopt;
    }
    // The fields are all read before any result is tested, so a shop with a bad rate and a missing
    // timer gets both messages in one run.
    const auto type = shop.Field("type").OneOf<GeneratorType>(ShopKeys, ShopKeyList);
    const auto initialCost = ReadPositiveAmount(shop.Field("initialCost"));
    const auto rate = ReadAmount(shop.Field("rate"), "greater than 1",
                                 [](BigFloat v) { return v > BigFloat(1.0f); });
    const auto initialTimer = ReadPositiveAmount(shop.Field("initialTimer"));
    const auto initialProduction = ReadPositiveAmount(shop.Field("initialProduction"));
    auto milestones = ReadMilestones(shop.Field("milestones"));
    shop.ReportUnknownFields();
    if (!type || !initialCost || !rate || !initialTimer || !initialProduction || !milestones) {
        return std::nullopt;
    }
    // The order is that of ShopContent's members. The four amounts share one type, so swapping two
    // of them would still compile.
    return ShopContent{*type,         *initialCost,       *rate,
                       *initialTimer, *initialProduction, std::move(*milestones)};
}

// Every shop exactly once; the result is in type order.
std::optional<std::array<ShopContent, EconomyContent::ShopCount>> ReadShops(const JsonCursor& at) {
    const auto entries = at.Array("a list of the twelve shops");
    if (!entries) {
        return std::nullopt;
    }
    // Both arrays are indexed by shop type. An empty string in seenAt means the shop has not been
    // seen, which works because the path of a list entry ends in its index and so is not empty.
    std::array<std::optional<ShopContent>, EconomyContent::ShopCount> byType;
    std::array<std::string, EconomyContent::ShopCount> seenAt;
    bool complete = true;
    for (const JsonCursor& entry : *entries) {
        auto shop = ReadShop(entry);
        if (!shop) {
            complete = false;
            continue;
        }
        // Shop types count from 1 and slots from 0, so Bakery lands in slot 0. The search for
        // missing shops below adds the 1 back.
        const auto slot = static_cast<std::size_t>(static_cast<int>(shop->Type) - 1);
        // The message names both places: it is reported at, say, generators[4].type and mentions
        // generators[1] as the earlier entry. Only shops that were read in full are remembered, so
        // a broken entry does not count as the first one.
        if (!seenAt[slot].empty()) {
            entry.Report().Fail(entry.Path() + ".type", "is " + std::string(ShopKeyOf(shop->Type)) +
                                                            " again (already " + seenAt[slot] +
                                                            ")");
            complete = false;
            continue;
        }
        seenAt[slot] = entry.Path();
        byType[slot] = std::move(shop);
    }
    std::string missing;
    for (std::size_t i = 0; i < byType.size(); ++i) {
        if (seenAt[i].empty()) {
            missing += missing.empty() ? "" : ", ";
            missing += ShopKeyOf(static_cast<GeneratorType>(i + 1));
        }
    }
    // Missing shops are named only when no entry was refused. A refused entry may be the very shop
    // that seems to be absent, and it already has a message of its own.
    if (!missing.empty() && complete) {
        at.Fail("has no entry for " + missing + " (every shop needs one)");
    }
    if (!complete || !missing.empty()) {
        return std::nullopt;
    }
    // After the return above each slot is known to be filled, so the optionals can be
    // dereferenced.
    std::array<ShopContent, EconomyContent::ShopCount> shops;
    for (std::size_t i = 0; i < shops.size(); ++i) {
        shops[i] = std::move(*byType[i]);
    }
    return shops;
}

std::optional<BuyableBonus> ReadUpgrade(const JsonCursor& at) {
    JsonObject upgrade(at, "an upgrade object");
    if (!upgrade.IsValid()) {
        return std::nullopt;
    }
    const JsonCursor generatorAt = upgrade.Field("generator");
    const auto generator = generatorAt.OneOf<GeneratorType>(UpgradeTargetKeys, UpgradeTargetList);
    const auto type = upgrade.Field("type").OneOf<MultiplierType>(std::span(UpgradeTypeNames),
                                                                  "Profit, Speed or Reputation");
    std::optional<float> multiplier;
    // `generator` keeps its value when the pairing with the type is refused, so this flag is what
    // makes the upgrade fail at the end.
    bool generatorRefused = false;
    const JsonCursor multiplierAt = upgrade.Field("multiplier");
    if (!type) {
        // Its range depends on the type, which is reported already: only
        // what both ranges share is checked, so one mistake is one message.
        multiplier = multiplierAt.Float("greater than 0", [](float m) { return m > 0.0f; });
    } else if (type == MultiplierType::Reputation) {
        // The fraction added to the bonus per reputation point: 0.05 is + 5%.
        multiplier = multiplierAt.Float("greater than 0", [](float m) { return m > 0.0f; });
        // It raises every shop's profit, so every shop must refresh its production.
        if (generator && *generator != GeneratorType::All) {
            generatorAt.Fail(
                "must be All for a Reputation upgrade, which raises the profit "
                "of every shop, got " +
                generatorAt.Text());
            generatorRefused = true;
        }
    } else {
        // Profit and Speed upgrades use the same strict bound as milestones. A multiplier of 0.05
        // is thus accepted for Reputation and refused here.
        multiplier = multiplierAt.Float("greater than 1", [](float m) { return m > 1.0f; });
    }
    const auto price = ReadPositiveAmount(upgrade.Field("price"));
    upgrade.ReportUnknownFields();
    if (!generator || generatorRefused || !type || !multiplier || !price) {
        return std::nullopt;
    }
    return BuyableBonus(*generator, *multiplier, *type, *price);
}

// An empty list is accepted, unlike for milestones. One bad upgrade withholds the list, yet the
// entries after it are still read for their messages. The order of the entries is kept.
std::optional<std::vector<BuyableBonus>> ReadUpgrades(const JsonCursor& at) {
    const auto entries = at.Array("a list of upgrades");
    if (!entries) {
        return std::nullopt;
    }
    std::vector<BuyableBonus> upgrades;
    bool complete = true;
    for (const JsonCursor& entry : *entries) {
        if (auto upgrade = ReadUpgrade(entry)) {
            upgrades.push_back(*upgrade);
        } else {
            complete = false;
        }
    }
    if (!complete) {
        return std::nullopt;
    }
    return upgrades;
}

// The shop a manager runs: one of the twelve, each with at most one manager.
// `seenAt` remembers where each shop was named first.
std::optional<GeneratorType> ReadManagedShop(
    const JsonCursor& at, const std::string& entryPath,
    std::array<std::string, EconomyContent::ShopCount>& seenAt) {
    const auto generator = at.OneOf<GeneratorType>(ShopKeys, ShopKeyList);
    if (!generator) {
        return std::nullopt;
    }
    // A reference, so the assignment below marks the shop in the caller's array for the entries
    // that follow.
    std::string& first = seenAt[static_cast<std::size_t>(static_cast<int>(*generator) - 1)];
    if (!first.empty()) {
        at.Fail("is " + std::string(ShopKeyOf(*generator)) + " again (already " + first +
                "); a shop has at most one manager");
        return std::nullopt;
    }
    // Marked before the caller reads the price, so a second manager for this shop is reported even
    // when this entry fails on its price.
    first = entryPath;
    return generator;
}

// The path of the whole entry is handed to ReadManagedShop, so a later duplicate points back to
// something like managers[2]. As with upgrades, an empty list is accepted.
std::optional<std::vector<BuyableManager>> ReadManagers(const JsonCursor& at) {
    const auto entries = at.Array("a list of managers");
    if (!entries) {
        return std::nullopt;
    }
    std::vector<BuyableManager> managers;
    std::array<std::string, EconomyContent::ShopCount> seenAt;
    bool complete = true;
    for (const JsonCursor& entry : *entries) {
        JsonObject manager(entry, "a manager object");
        if (!manager.IsValid()) {
            complete = false;
            continue;
        }
        const JsonCursor generatorAt = manager.Field("generator");
        const auto generator = ReadManagedShop(generatorAt, entry.Path(), seenAt);
        const auto price = ReadPositiveAmount(manager.Field("price"));
        manager.ReportUnknownFields();
        if (generator && price) {
            managers.emplace_back(*generator, *price);
        } else {
            complete = false;
        }
    }
    if (!complete) {
        return std::nullopt;
    }
    return managers;
}

// When the section is missing or not an object, that is reported once as the JsonObject is built.
// The three fields are then silent, so the reader needs no IsValid check.
std::optional<ReputationContent> ReadReputation(const JsonCursor& at) {
    JsonObject reputation(at, "an object with the reputation constants");
    const auto coefficient = ReadPositiveAmount(reputation.Field("coefficient"));
    const auto denominator = ReadPositiveAmount(reputation.Field("denominator"));
    const auto bonus = ReadPositiveAmount(reputation.Field("startingBonusPerReputationPoint"));
    reputation.ReportUnknownFields();
    if (!coefficient || !denominator || !bonus) {
        return std::nullopt;
    }
    return ReputationContent{*coefficient, *denominator, *bonus};
}

// The two bounds differ: a delay of 0 is accepted, while a bonus of 0 is refused.
std::optional<BubbleContent> ReadBubble(const JsonCursor& at) {
    JsonObject bubble(at, "an object with the reward bubble's values");
    const auto delay = bubble.Field("delayBetweenSpawnSeconds").Float("at least 0", [](float s) {
        return s >= 0.0f;
    });
    const auto bonus = bubble.Field("baseBonusInSeconds").Float("greater than 0", [](float s) {
        return s > 0.0f;
    });
    bubble.ReportUnknownFields();
    if (!delay || !bonus) {
        return std::nullopt;
    }
    return BubbleContent{*delay, *bonus};
}

std::optional<BoostContent> ReadBoost(const JsonCursor& at) {
    JsonObject boost(at, "an object with the profit boost's values");
    const auto multiplier =
        boost.Field("multiplier").Float("greater than 1", [](float m) { return m > 1.0f; });
    const auto hours =
        boost.Field("hoursPerVideo").Float("greater than 0", [](float h) { return h > 0.0f; });
    // Kept as a cursor of its own so that the comparison with hoursPerVideo can still report at
    // capHours.
    const JsonCursor capAt = boost.Field("capHours");
    const auto cap = capAt.Float("greater than 0", [](float h) { return h > 0.0f; });
    boost.ReportUnknownFields();
    if (!multiplier || !hours || !cap) {
        return std::nullopt;
    }
    // Compared only once both values have passed their own checks. Equal values are accepted: with
    // 2 hours per video a cap of 2 passes and a cap of 1.5 is refused.
    if (*cap < *hours) {
        capAt.Fail("must be at least hoursPerVideo, got " + capAt.Text());
        return std::nullopt;
    }
    return BoostContent{*multiplier, *hours, *cap};
}

// All four colours are required; one left out is reported and no default takes its place.
std::optional<ColorsContent> ReadColors(const JsonCursor& at) {
    JsonObject colors(at, "an object with the four text colours");
    const auto defaultText = ReadColor(colors.Field("defaultText"));
    const auto generatorName = ReadColor(colors.Field("generatorName"));
    const auto multiplier = ReadColor(colors.Field("multiplier"));
    const auto price = ReadColor(colors.Field("price"));
    colors.ReportUnknownFields();
    if (!defaultText || !generatorName || !multiplier || !price) {
        return std::nullopt;
    }
    return ColorsContent{*defaultText, *generatorName, *multiplier, *price};
}

std::optional<std::array<engine::Sprite, EconomyContent::IconCount>> ReadIcons(
    const JsonCursor& at, const std::filesystem::path& contentFolder) {
    JsonObject icons(at, "an object with the fourteen icons");
    std::array<engine::Sprite, EconomyContent::IconCount> sprites;
    bool complete = icons.IsValid();
    // The position in IconKeys becomes the position in the result, so the keys must stay in the
    // order that EconomyContent gives for Icons.
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const std::string example = "icons/" + std::string(IconKeys[i]) + ".png";
        const JsonCursor iconAt = icons.Field(IconKeys[i]);
        auto path = ReadContentPath(iconAt, example);
        std::error_code error;
        // Without a content folder only the form of the path is checked. The overload taking an
        // error code gives false instead of throwing when the file system cannot answer, so that
        // case is reported like a missing file.
        if (path && !contentFolder.empty() &&
            !std::filesystem::is_regular_file(contentFolder / *path, error)) {
            iconAt.Fail("names " + iconAt.Text() + ", which is not a file in the content folder");
            path.reset();
        }
        if (path) {
            sprites[i].Path = std::move(*path);
        } else {
            complete = false;
        }
    }
    icons.ReportUnknownFields();
    if (!complete) {
        return std::nullopt;
    }
    return sprites;
}

}  // namespace

// The sections are all read before any result is looked at, so a mistake in one does not hide
// those in another.
std::optional<EconomyContent> ReadEconomy(const Json& document, ContentReport& report,
                                          const std::filesystem::path& contentFolder) {
    JsonObject root(JsonCursor(document, report), "an object");
    auto shops = ReadShops(root.Field("generators"));
    auto upgrades = ReadUpgrades(root.Field("upgrades"));
    auto managers = ReadManagers(root.Field("managers"));
    auto reputation = ReadReputation(root.Field("reputation"));
    auto bubble = ReadBubble(root.Field("bubble"));
    auto colors = ReadColors(root.Field("colors"));
    auto icons = ReadIcons(root.Field("icons"), contentFolder);
    auto boost = ReadBoost(root.Field("boost"));
    root.ReportUnknownFields();
    // Testing the optionals alone would not do: an unknown field is reported without emptying its
    // reader's result. As the whole report is asked, errors it held before this call withhold the
    // content too.
    if (report.HasErrors() || !shops || !upgrades || !managers || !reputation || !bubble ||
        !colors || !icons || !boost) {
        return std::nullopt;
    }
    // The values follow the order in which EconomyContent declares its members, with the boost
    // last.
    return EconomyContent{std::move(*shops),    std::move(*upgrades),
                          std::move(*managers), std::move(*reputation),
                          std::move(*bubble),   *colors,
                          std::move(*icons),    *boost};
}

// The folder that holds the file serves as the content folder, so the icons named in
// content/economy.json are looked up under content/.
std::optional<EconomyContent> LoadEconomyFile(const std::filesystem::path& file,
                                              ContentReport& report) {
    const auto document = ReadJsonFile(file, report);
    if (!document) {
        return std::nullopt;
    }
    return ReadEconomy(*document, report, file.parent_path());
}

}  // namespace rue
