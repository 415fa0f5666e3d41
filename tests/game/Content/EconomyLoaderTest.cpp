/*
 * Checks that an economy file is either read into plain values or refused with exact messages.
 * Text goes through ParseJson and then ReadEconomy, both adding to one ContentReport whose name
 * starts the messages. The refusals in the table come from a JSON patch that spoils the valid
 * fixture, or from a whole text, and the messages must match in number, wording and order. Other
 * tests follow the fixture's values into EconomyAssets and load files from disk, where missing
 * icons and missing files are reported too.
 */
#include "game/Content/EconomyLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/Content/ContentCatalog.h"
#include "game/Content/EconomyAssets.h"

namespace rue {
namespace {

// A label for the report, which puts it before the messages; no file is opened by this name.
constexpr const char* FileName = "content/economy.json";

// Reads the whole fixture through its stream buffer. If the file cannot be opened the result is an
// empty text, which then fails to parse.
std::string FixtureText() {
    std::ifstream in(std::string(RUE_TEST_FIXTURES) + "/economy-minimal.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the two reading steps on a text and returns what they reported. ReadEconomy is skipped when
// ParseJson yields no document, so a syntax error stands alone. The check inside applies to each
// text that parses: an economy must come back exactly when the report has no errors.
std::vector<std::string> ErrorsOf(const std::string& text) {
    ContentReport report(FileName);
    if (const auto document = ParseJson(text, report)) {
        const auto economy = ReadEconomy(*document, report);
        EXPECT_EQ(economy.has_value(), !report.HasErrors());
    }
    return report.Errors();
}

// Shared by the rows where a single shop is required and All or Percent is not allowed; upgrades
// accept All and have a wording of their own.
constexpr const char* ShopList =
    "one of the twelve shops: Bakery, Cheese, Wine, Macarons, Chocolate, Beret, StripedShirts, "
    "Scarves, Perfume, LuxuryDress, LuxuryBag or Jewelry";

// A broken economy file: either the valid fixture changed by a JSON patch
// (RFC 6902), or a whole text of its own.
struct BrokenCase {
    // Also becomes the test's name once other characters are replaced, so names must stay distinct
    // after that.
    const char* name;
    // Array positions in the patch paths count from zero, as they do in the messages:
    // /generators/3/rate is generators[3].rate.
    const char* patch;  // applied to the fixture when `text` is null
    // When set, it is used as it stands, which allows input that a patch cannot produce, such as
    // invalid JSON.
    const char* text;
    std::vector<std::string> messages;  // without the "content/economy.json: " prefix
};

std::string Describe(const BrokenCase& c) {
    return c.name;
}
// GoogleTest finds this overload by argument-dependent lookup and prints the name when a case
// fails, in place of the struct's raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

// The rows rely on the fixture's layout: Wine at index 2 and Jewelry at 11, upgrades[2] a
// Reputation upgrade, and a first milestone at level 10 in generators[7], so that 5 in the second
// is out of order. Patch operations run in sequence, and removing an entry shifts the later ones
// down. "missing shops" therefore removes index 11 before index 2; the other way round, only
// indices 0 to 10 would be left. The row with four errors patches rate before initialCost but
// expects initialCost first, since messages follow reading order.
const BrokenCase BrokenCases[] = {
    {"rate of one",
     R"([{"op":"replace","path":"/generators/3/rate","value":1}])",
     nullptr,
     {"generators[3].rate must be greater than 1, got 1"}},
    {"rate below one as text",
     R"([{"op":"replace","path":"/generators/0/rate","value":"9e-1"}])",
     nullptr,
     {"generators[0].rate must be greater than 1, got \"9e-1\""}},
    {"missing rate",
     R"([{"op":"remove","path":"/generators/3/rate"}])",
     nullptr,
     {"generators[3].rate is missing: expected an amount greater than 1"}},
    {"rate of the wrong type",
     R"([{"op":"replace","path":"/generators/3/rate","value":true}])",
     nullptr,
     {"generators[3].rate must be an amount (a number, or a text such as \"1.5e45\"), got true"}},
    {"malformed amount text",
     R"([{"op":"replace","path":"/generators/1/initialCost","value":"1.5 million"}])",
     nullptr,
     {"generators[1].initialCost must be an amount (a number, or a text such as \"1.5e45\"), got "
      "\"1.5 million\""}},
    {"amount beyond a float as a number",
     R"([{"op":"replace","path":"/generators/1/initialCost","value":1e40}])",
     nullptr,
     {"generators[1].initialCost must be written as a text such as \"1e40\" when beyond 3.4e38, "
      "got 1e+40"}},
    {"zero cycle time",
     R"([{"op":"replace","path":"/generators/5/initialTimer","value":0}])",
     nullptr,
     {"generators[5].initialTimer must be greater than 0, got 0"}},
    {"negative production",
     R"([{"op":"replace","path":"/generators/6/initialProduction","value":"-2e3"}])",
     nullptr,
     {"generators[6].initialProduction must be greater than 0, got \"-2e3\""}},
    {"unknown shop",
     R"([{"op":"replace","path":"/generators/4/type","value":"Bakry"}])",
     nullptr,
     {std::string("generators[4].type must be ") + ShopList + ", got \"Bakry\""}},
    {"a shop named All",
     R"([{"op":"replace","path":"/generators/0/type","value":"All"}])",
     nullptr,
     {std::string("generators[0].type must be ") + ShopList + ", got \"All\""}},
    {"duplicate shop",
     R"([{"op":"replace","path":"/generators/5/type","value":"Cheese"}])",
     nullptr,
     {"generators[5].type is Cheese again (already generators[1])"}},
    {"missing shops",
     R"([{"op":"remove","path":"/generators/11"},{"op":"remove","path":"/generators/2"}])",
     nullptr,
     {"generators has no entry for Wine, Jewelry (every shop needs one)"}},
    {"generators not a list",
     R"([{"op":"replace","path":"/generators","value":{}}])",
     nullptr,
     {"generators must be a list of the twelve shops, got an object"}},
    {"unknown field in a shop",
     R"([{"op":"add","path":"/generators/0/speed","value":2}])",
     nullptr,
     {"generators[0].speed is not a known field (known: type, initialCost, rate, initialTimer, "
      "initialProduction, milestones)"}},
    {"empty milestone list",
     R"([{"op":"replace","path":"/generators/2/milestones","value":[]}])",
     nullptr,
     {"generators[2].milestones must hold at least one milestone"}},
    {"milestone level zero",
     R"([{"op":"replace","path":"/generators/0/milestones/0/level","value":0}])",
     nullptr,
     {"generators[0].milestones[0].level must be at least 1, got 0"}},
    {"milestone level not whole",
     R"([{"op":"replace","path":"/generators/0/milestones/0/level","value":2.5}])",
     nullptr,
     {"generators[0].milestones[0].level must be a whole number of units, at least 1, got 2.5"}},
    {"milestones out of order",
     R"([{"op":"replace","path":"/generators/7/milestones/1/level","value":5}])",
     nullptr,
     {"generators[7].milestones[1].level must not be below the level before it (10), got 5"}},
    {"reputation milestone",
     R"([{"op":"replace","path":"/generators/0/milestones/2/type","value":"Reputation"}])",
     nullptr,
     {"generators[0].milestones[2].type must be Profit or Speed, got \"Reputation\""}},
    {"milestone multiplier of one",
     R"([{"op":"replace","path":"/generators/9/milestones/0/multiplier","value":1}])",
     nullptr,
     {"generators[9].milestones[0].multiplier must be greater than 1, got 1"}},
    {"upgrade for Percent",
     R"([{"op":"replace","path":"/upgrades/0/generator","value":"Percent"}])",
     nullptr,
     {"upgrades[0].generator must be All or one of the twelve shops (Bakery ... Jewelry), got "
      "\"Percent\""}},
    {"reputation upgrade for one shop",
     R"([{"op":"replace","path":"/upgrades/2/generator","value":"Bakery"}])",
     nullptr,
     {"upgrades[2].generator must be All for a Reputation upgrade, which raises the profit of "
      "every shop, got \"Bakery\""}},
    {"reputation upgrade adding nothing",
     R"([{"op":"replace","path":"/upgrades/2/multiplier","value":0}])",
     nullptr,
     {"upgrades[2].multiplier must be greater than 0, got 0"}},
    {"speed upgrade slowing down",
     R"([{"op":"replace","path":"/upgrades/1/multiplier","value":0.5}])",
     nullptr,
     {"upgrades[1].multiplier must be greater than 1, got 0.5"}},
    {"unknown upgrade type",
     R"([{"op":"replace","path":"/upgrades/0/type","value":"profit"}])",
     nullptr,
     {"upgrades[0].type must be Profit, Speed or Reputation, got \"profit\""}},
    {"reputation upgrade without its type",
     R"([{"op":"remove","path":"/upgrades/2/type"}])",
     nullptr,
     {"upgrades[2].type is missing: expected Profit, Speed or Reputation"}},
    {"free upgrade",
     R"([{"op":"replace","path":"/upgrades/0/price","value":0}])",
     nullptr,
     {"upgrades[0].price must be greater than 0, got 0"}},
    {"manager for All",
     R"([{"op":"replace","path":"/managers/0/generator","value":"All"}])",
     nullptr,
     {std::string("managers[0].generator must be ") + ShopList + ", got \"All\""}},
    {"manager for Percent",
     R"([{"op":"replace","path":"/managers/1/generator","value":"Percent"}])",
     nullptr,
     {std::string("managers[1].generator must be ") + ShopList + ", got \"Percent\""}},
    {"two managers for one shop",
     R"([{"op":"replace","path":"/managers/1/generator","value":"Bakery"}])",
     nullptr,
     {"managers[1].generator is Bakery again (already managers[0]); a shop has at most one "
      "manager"}},
    {"zero denominator",
     R"([{"op":"replace","path":"/reputation/denominator","value":0}])",
     nullptr,
     {"reputation.denominator must be greater than 0, got 0"}},
    {"missing coefficient",
     R"([{"op":"remove","path":"/reputation/coefficient"}])",
     nullptr,
     {"reputation.coefficient is missing: expected an amount greater than 0"}},
    {"negative bubble delay",
     R"([{"op":"replace","path":"/bubble/delayBetweenSpawnSeconds","value":-1}])",
     nullptr,
     {"bubble.delayBetweenSpawnSeconds must be at least 0, got -1"}},
    {"a boost that does not multiply",
     R"([{"op":"replace","path":"/boost/multiplier","value":1}])",
     nullptr,
     {"boost.multiplier must be greater than 1, got 1"}},
    {"a cap shorter than one video",
     R"([{"op":"replace","path":"/boost/capHours","value":1.5}])",
     nullptr,
     {"boost.capHours must be at least hoursPerVideo, got 1.5"}},
    {"short colour",
     R"([{"op":"replace","path":"/colors/price","value":"#FFF"}])",
     nullptr,
     {"colors.price must be a colour written \"#RRGGBBAA\" (eight hexadecimal digits: red, "
      "green, blue, alpha), got \"#FFF\""}},
    {"colour as numbers",
     R"([{"op":"replace","path":"/colors/multiplier","value":[1,0,0,1]}])",
     nullptr,
     {"colors.multiplier must be a colour written \"#RRGGBBAA\" (eight hexadecimal digits: red, "
      "green, blue, alpha), got a list"}},
    {"unknown icon name",
     R"([{"op":"add","path":"/icons/bakerie","value":"icons/b.png"}])",
     nullptr,
     {"icons.bakerie is not a known field (known: bakery, cheese, wine, macarons, chocolate, "
      "beret, scarves, stripedShirts, perfume, luxuryDress, luxuryBag, jewelry, all, percent)"}},
    {"missing icon",
     R"([{"op":"remove","path":"/icons/percent"}])",
     nullptr,
     {"icons.percent is missing: expected a file path inside the content folder, such as "
      "\"icons/percent.png\""}},
    {"icon path climbing out",
     R"([{"op":"replace","path":"/icons/wine","value":"../wine.png"}])",
     nullptr,
     {"icons.wine must be a file path inside the content folder, such as \"icons/wine.png\" "
      "(relative, '/'-separated names of letters, digits, '_', '-' and '.'), got "
      "\"../wine.png\""}},
    {"unknown top-level field",
     R"([{"op":"add","path":"/shops","value":[]}])",
     nullptr,
     {"shops is not a known field (known: generators, upgrades, managers, reputation, bubble, "
      "colors, icons, boost)"}},
    {"missing section",
     R"([{"op":"remove","path":"/bubble"}])",
     nullptr,
     {"bubble is missing: expected an object with the reward bubble's values"}},
    {"every error of the file, in reading order",
     R"([{"op":"replace","path":"/generators/3/rate","value":1},
         {"op":"replace","path":"/generators/3/initialCost","value":-4},
         {"op":"replace","path":"/managers/0/price","value":"free"},
         {"op":"replace","path":"/colors/price","value":"#GG0000FF"}])",
     nullptr,
     {"generators[3].initialCost must be greater than 0, got -4",
      "generators[3].rate must be greater than 1, got 1",
      "managers[0].price must be an amount (a number, or a text such as \"1.5e45\"), got \"free\"",
      "colors.price must be a colour written \"#RRGGBBAA\" (eight hexadecimal digits: red, green, "
      "blue, alpha), got \"#GG0000FF\""}},
    {"not an object", nullptr, "[1, 2]", {"the top level must be an object, got a list"}},
    {"not JSON",
     nullptr,
     "{\"generators\": [}",
     {"is not valid JSON: parse error at line 1, column 17: syntax error while parsing value - "
      "unexpected '}'; expected '[', '{', or a literal"}},
    {"empty file", nullptr, " \n", {"is empty: expected a JSON object"}},
    {"number beyond a double",
     nullptr,
     "{\"generators\": 2E2222}",
     {"has a number too large to read: number overflow parsing '2E2222'"}},
};

class BrokenEconomy : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenEconomy, IsRefusedWithExactlyTheseMessages) {
    const BrokenCase& c = GetParam();
    std::string text;
    if (c.text != nullptr) {
        text = c.text;
    } else {
        // The patched document is written back to text so that it takes the same route as a file,
        // through ParseJson. A patch that replaces or removes a path the fixture lacks makes
        // patch() throw, so a row that no longer fits the fixture fails instead of testing
        // nothing.
        text = Json::parse(FixtureText()).patch(Json::parse(c.patch)).dump(2);
    }
    std::vector<std::string> expected;
    for (const std::string& message : c.messages) {
        expected.push_back(std::string(FileName) + ": " + message);
    }
    // Comparing whole lists also catches a follow-on message that one mistake should not cause.
    EXPECT_EQ(ErrorsOf(text), expected);
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenEconomy, ::testing::ValuesIn(BrokenCases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores here, so
                             // "rate of one" becomes rate_of_one.
                             std::string name = Describe(info.param);
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

TEST(EconomyContent, AKeyWrittenTwiceIsReported) {
    // The duplicate has to be put into the text itself, because a parsed JSON object holds one
    // value per key and a patch could not add a second.
    std::string text = FixtureText();
    const std::string rate = "\"rate\": 1.1,";
    // The search for the rate begins at Wine, so it finds the one in generators[2]. This needs
    // type to be written before rate in that entry. If either text is absent the result is npos
    // and the next check stops the test.
    const auto at = text.find(rate, text.find("\"Wine\""));
    ASSERT_NE(at, std::string::npos);
    // Gives "rate": 3, "rate": 1.1, where both values are valid on their own and only the
    // repetition is wrong.
    text.insert(at, "\"rate\": 3, ");
    EXPECT_EQ(ErrorsOf(text),
              std::vector<std::string>{
                  "content/economy.json: generators[2].rate is written twice in the same object"});
}

TEST(EconomyContent, TheFixtureReadsIntoPlainValues) {
    ContentReport report(FileName);
    const auto document = ParseJson(FixtureText(), report);
    ASSERT_TRUE(document);
    const auto economy = ReadEconomy(*document, report);
    // front() on an empty list is undefined, so the message is taken only after checking that
    // there is one.
    ASSERT_TRUE(economy) << (report.Errors().empty() ? "" : report.Errors().front());

    const ShopContent& wine = economy->Shops[2];
    EXPECT_EQ(wine.Type, GeneratorType::Wine);
    EXPECT_EQ(wine.InitialCost.CompareTo(BigFloat(400.0f)), 0);
    EXPECT_EQ(wine.Rate.CompareTo(BigFloat(1.1f)), 0);
    ASSERT_EQ(wine.Milestones.size(), 3u);
    EXPECT_EQ(wine.Milestones[1].Level(), 25);
    EXPECT_EQ(wine.Milestones[1].MultiplierType(), MultiplierType::Speed);
    // Beyond 32 bits and beyond a float: still exact to float precision.
    EXPECT_EQ(economy->Shops[11].InitialCost.Exponent(), 11);

    ASSERT_EQ(economy->Upgrades.size(), 3u);
    // A float ends near 3.4e38, so an exponent of 45 shows that the price was kept as a value and
    // a power of ten and not passed through a float.
    const BigFloat& dear = economy->Upgrades[2].Price();
    EXPECT_EQ(dear.Value(), 1.0f);
    EXPECT_EQ(dear.Exponent(), 45);
    EXPECT_EQ(economy->Upgrades[2].MultiplierType(), MultiplierType::Reputation);
    // Purchase state lives in the same object as the content, and a freshly read upgrade must
    // start unbought.
    EXPECT_FALSE(economy->Upgrades[0].IsPurchased());
    EXPECT_EQ(economy->Managers[1].Price().CompareTo(BigFloat(7.5f, 3)), 0);

    // 0.8 is 204 of 255, CC in the "#RRGGBBAA" notation.
    EXPECT_EQ(economy->Colors.GeneratorName, (engine::Color{1.0f, 0.8f, 0.0f, 1.0f}));
    // The icon list has scarves before stripedShirts, while the shop types run StripedShirts,
    // Scarves. Indexing the icons by shop position would swap these two.
    EXPECT_EQ(economy->Icons[6].Path, "icons/scarves.png");
    EXPECT_EQ(economy->Icons[7].Path, "icons/stripedShirts.png");
    EXPECT_EQ(economy->Bubble.BaseBonusInSeconds, 30.0f);

    EconomyAssets assets(*economy);
    // Compares addresses, not amounts: the shops' data must refer to the one currency object that
    // the assets hand out, or a change to one would not reach the other.
    EXPECT_EQ(&assets.GeneratorsData().Currency(), &assets.Currency());
    EXPECT_EQ(assets.GeneratorsData()
                  .GetDataFor(GeneratorType::Wine)
                  ->InitialTimer()
                  .CompareTo(BigFloat(3.0f)),
              0);
    EXPECT_EQ(assets.BuyableManagers().GetCount(), 2);
    EXPECT_EQ(assets.Reputation().BonusPerReputationPoint().CompareTo(BigFloat(0.01f)), 0);
    EXPECT_EQ(assets.GeneratorIcons().GetIconFor(GeneratorType::Percent)->Path,
              "icons/percent.png");
}

TEST(EconomyContent, TheShippedContentIsValid) {
    // The first part is the real folder, the second the name shown in messages.
    ContentDirectory shipped{std::string(RUE_SOURCE_DIR) + "/content", "content"};
    EXPECT_EQ(CheckAllContent(shipped), std::vector<std::string>{});
    ContentReport report("content/economy.json");
    const auto economy = LoadEconomyFile(shipped.FileNamed(EconomyFileName), report);
    ASSERT_TRUE(economy);
    // Upgrades have a lower bound, so more can be added without touching the test. The manager
    // count is exact: a shop has at most one, so twelve means that each of the twelve shops has
    // its own.
    EXPECT_GE(economy->Upgrades.size(), 60u);
    EXPECT_EQ(economy->Managers.size(), 12u);
}

TEST(EconomyContent, IconsMustBeFilesInTheContentFolder) {
    // The fixture's own folder has no icons/ beside it.
    ContentReport report("content/economy.json");
    // LoadEconomyFile also looks for the icon files on disk, which ReadEconomy alone does not;
    // that is why the same fixture reads without errors in the tests above.
    EXPECT_FALSE(LoadEconomyFile(std::string(RUE_TEST_FIXTURES) + "/economy-minimal.json", report));
    // One error per icon: the twelve shops plus all and percent.
    ASSERT_EQ(report.Errors().size(), 14u);
    EXPECT_EQ(report.Errors().front(),
              "content/economy.json: icons.bakery names \"icons/bakery.png\", which is not a file "
              "in the content folder");
}

TEST(EconomyContent, AMissingFileIsOneError) {
    // The display name differs from the real path, so a message that mixed up the two would show.
    ContentDirectory nowhere{std::string(RUE_TEST_FIXTURES) + "/no-such-folder", "elsewhere"};
    const auto errors = CheckAllContent(nowhere);
    // One line per content file, each saying only that it is missing.
    ASSERT_EQ(errors.size(), ContentFiles().size());
    // Errors come in the order of ContentFiles(), so one index serves both lists.
    for (std::size_t i = 0; i < errors.size(); ++i) {
        const std::string& name = ContentFiles()[i].FileName;
        EXPECT_EQ(errors[i], "elsewhere/" + name + ": is missing (looked for " +
                                 nowhere.FileNamed(name).string() + ")");
    }
}

}  // namespace
}  // namespace rue
