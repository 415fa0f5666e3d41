/*
 * Checks how the ads settings are read from JSON and how mistakes in them are worded. The text
 * cases start from one good document, change a single spot and pass it through Read, which parses
 * and then interprets it with one report collecting the errors of both steps. The final test goes
 * through the content folder instead, adds command-line overrides and receives its errors in a
 * plain list.
 */
#include "game/Ads/AdsSettingsLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Content/ContentReport.h"

namespace rue {
namespace {

// The mistake table below searches this text for exact fragments such as "fill": 0.5, so a change
// of value or spacing here has to be repeated there.
constexpr const char* kGood = R"({
  "appKey": "0a1b2c3d4",
  "rewardedAdUnitId": "abcdefgh12345678",
  "network": {
    "initFailures": 2,
    "initFailureRate": 0.25,
    "loadFailures": 1,
    "fill": 0.5,
    "displayFailures": 3,
    "initLatency": 1.5,
    "loadLatency": 2,
    "videoSeconds": 6,
    "refreshSeconds": 0,
    "seed": 42
  }
})";

// Either step can end in nullopt, and the reason is then found in the report and not in the return
// value.
std::optional<AdsSettings> Read(const std::string& text, ContentReport& report) {
    const auto document = ParseJson(text, report);
    return document ? ReadAdsSettings(*document, report) : std::nullopt;
}

TEST(AdsSettingsLoaderTest, ReadsTheAccountAndTheNetwork) {
    ContentReport report("content/ads.json");
    const auto settings = Read(kGood, report);
    // The message is evaluated only when the assertion fails, so a successful read never asks an
    // empty error list for its first entry.
    ASSERT_TRUE(settings) << report.Errors().at(0);
    EXPECT_EQ(settings->AppKey, "0a1b2c3d4");
    EXPECT_EQ(settings->RewardedAdUnitId, "abcdefgh12345678");
    const auto& network = settings->Network;
    EXPECT_EQ(network.initFailures, 2);
    EXPECT_FLOAT_EQ(network.initFailureRate, 0.25f);
    EXPECT_EQ(network.loadFailures, 1);
    EXPECT_FLOAT_EQ(network.fill, 0.5f);
    EXPECT_EQ(network.displayFailures, 3);
    EXPECT_FLOAT_EQ(network.initLatency, 1.5f);
    // The document writes this as a whole number, 2, which has to be accepted where a fraction is
    // allowed.
    EXPECT_FLOAT_EQ(network.loadLatency, 2.0f);
    EXPECT_FLOAT_EQ(network.videoSeconds, 6.0f);
    EXPECT_FLOAT_EQ(network.refreshSeconds, 0.0f);
    EXPECT_EQ(network.seed, 42u);
}

TEST(AdsSettingsLoaderTest, TheShippedFileIsValid) {
    ContentReport report("content/ads.json");
    // Built from the source folder, so the test doesn't depend on the directory it is started
    // from.
    const auto settings =
        LoadAdsSettingsFile(std::string(RUE_SOURCE_DIR) + "/content/ads.json", report);
    ASSERT_TRUE(settings) << report.Errors().at(0);
}

TEST(AdsSettingsLoaderTest, ReportsEachMistakeWithItsPlace) {
    // In each row, "from" is replaced by "to" in the good text, and "error" is how the first
    // reported error has to begin. The two appKey rows break one rule each: the first keeps nine
    // characters but uses capitals, the second is lowercase but only eight long.
    const struct {
        const char* from;
        const char* to;
        const char* error;
    } cases[] = {
        {"\"0a1b2c3d4\"", "\"0A1B2C3D4\"",
         "content/ads.json: appKey must be 9 lowercase hexadecimal characters, got \"0A1B2C3D4\""},
        {"\"0a1b2c3d4\"", "\"0a1b2c3d\"",
         "content/ads.json: appKey must be 9 lowercase hexadecimal characters, got \"0a1b2c3d\""},
        {"\"abcdefgh12345678\"", "\"abcdefgh-2345678\"",
         "content/ads.json: rewardedAdUnitId must be 16 lowercase letters and digits, got "
         "\"abcdefgh-2345678\""},
        {"\"fill\": 0.5", "\"fill\": 1.5",
         "content/ads.json: network.fill must be from 0 to 1, got 1.5"},
        {"\"initFailures\": 2", "\"initFailures\": -2",
         "content/ads.json: network.initFailures must be a whole number of 0 or more, got -2"},
        {"\"videoSeconds\": 6", "\"videoSeconds\": \"six\"",
         "content/ads.json: network.videoSeconds must be a number from 0 to 3600 seconds, got "
         "\"six\""},
        {"\"seed\": 42", "\"sead\": 42", "content/ads.json: network.seed is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kGood;
        const auto at = text.find(c.from);
        // Stops a row whose fragment is no longer in the good text; replacing at npos would throw
        // instead of naming the row.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        ContentReport report("content/ads.json");
        EXPECT_FALSE(Read(text, report));
        ASSERT_FALSE(report.Errors().empty());
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test. The message may go on after the expected words, and later errors are not looked
        // at, which suits the misspelt seed: its row checks only that the right key is missing.
        EXPECT_EQ(report.Errors()[0].rfind(c.error, 0), 0u) << report.Errors()[0];
    }
}

TEST(AdsSettingsLoaderTest, AnUnknownKeyIsReported) {
    std::string text = kGood;
    // The 9 is the length of "network" with both quotes. The result, "bonus": 1, "network": {, is
    // still well-formed JSON, so the refusal is due to the extra key and not to the syntax.
    text.replace(text.find("\"network\""), 9, "\"bonus\": 1, \"network\"");
    ContentReport report("content/ads.json");
    EXPECT_FALSE(Read(text, report));
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_NE(report.Errors()[0].find("bonus"), std::string::npos) << report.Errors()[0];
}

}  // namespace
}  // namespace rue

namespace rue {
namespace {

TEST(AdsSettingsLoaderTest, TheCommandLineChangesTheShippedNetwork) {
    // The first part is the folder to read from, the second the name that error messages give it,
    // as the last case here shows.
    const ContentDirectory directory{std::filesystem::path(RUE_SOURCE_DIR) / "content", "content"};
    std::vector<std::string> errors;
    const auto settings = LoadAdsSettings(directory, "fill=0,video=3", errors);
    ASSERT_TRUE(settings) << errors.at(0);
    // Exact comparison is fine because 0 and 3 have exact float values.
    EXPECT_EQ(settings->Network.fill, 0.0f);
    EXPECT_EQ(settings->Network.videoSeconds, 3.0f);

    EXPECT_FALSE(LoadAdsSettings(directory, "fill=3", errors));
    // A count of one also proves that the successful load above added nothing to the list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "--ads: fill must be a number from 0 to 1, got '3'");

    // Emptied so that the count below covers the next call alone.
    errors.clear();
    const ContentDirectory nowhere{std::filesystem::path(RUE_SOURCE_DIR) / "no-such-folder",
                                   "elsewhere"};
    EXPECT_FALSE(LoadAdsSettings(nowhere, "", errors));
    ASSERT_EQ(errors.size(), 1u);
    // The message names the folder by its label, "elsewhere", and not by the path that was tried.
    EXPECT_EQ(errors[0].rfind("elsewhere/ads.json: ", 0), 0u) << errors[0];
}

}  // namespace
}  // namespace rue
