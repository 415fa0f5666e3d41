/*
 * Tests how the settings of the menus are read from JSON and how mistakes in them are reported.
 * Parsing and reading are two stages that share one ContentReport, and either may end without
 * content. The failure tests take one valid text, swap a single piece of it and look for the
 * matching message. The remaining tests read the file in the content folder and try the host name
 * check by itself.
 */
#include "game/UI/MenusLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "game/Content/ContentReport.h"

namespace rue {
namespace {

// The failure tests search this text for exact pieces, spacing included, so an edit here has to be
// repeated in their tables. The second volume's default sits on the lowest accepted value, 0.0001.
constexpr const char* kGood = R"({
  "siteHost": "maker.example",
  "upgradesShown": 20,
  "managersShown": 15,
  "volumes": [
    {"label": "Music", "group": "Music", "mixerParameter": "MusicVolume", "key": "MusicVolume", "default": 0.5},
    {"label": "Effects", "group": "Effects", "mixerParameter": "EffectsVolume", "key": "EffectsVolume", "default": 0.0001}
  ],
  "links": [
    {"label": "Terms of Use", "path": "/terms.shtml"},
    {"label": "News", "url": "https://news.maker.example/"}
  ]
})";

// Returns nothing when the text is not valid JSON or when the settings in it are refused; the
// report then says which.
std::optional<MenusContent> Read(const std::string& text, ContentReport& report) {
    const auto document = ParseJson(text, report);
    return document ? ReadMenus(*document, report) : std::nullopt;
}

TEST(MenusLoader, ReadsTheSettingsOfTheMenus) {
    ContentReport report("content/menus.json");
    const auto content = Read(kGood, report);
    // The choice guards the message: content could be absent with an empty error list, and
    // indexing it would then be undefined.
    ASSERT_TRUE(content) << (report.Errors().empty() ? "" : report.Errors()[0]);
    EXPECT_EQ(content->SiteHost, "maker.example");
    EXPECT_EQ(content->MaxShownBonuses, 20);
    EXPECT_EQ(content->MaxShownManagers, 15);
    ASSERT_EQ(content->Volumes.size(), 2u);
    EXPECT_EQ(content->Volumes[1].Group, "Effects");
    EXPECT_EQ(content->Volumes[1].MixerParameter, "EffectsVolume");
    EXPECT_EQ(content->Volumes[1].PrefsKey, "EffectsVolume");
    EXPECT_EQ(content->Volumes[1].DefaultVolume, 0.0001f);
    ASSERT_EQ(content->Links.size(), 2u);
    // A link given as a path is joined to the site host behind https, while one given as a url is
    // taken as written.
    EXPECT_EQ(content->Links[0].Url, "https://maker.example/terms.shtml");
    EXPECT_EQ(content->Links[1].Url, "https://news.maker.example/");
}

TEST(MenusLoader, TheShippedFileIsValid) {
    ContentReport report("content/menus.json");
    // The source directory is a macro set at build time, so the test finds the file from any
    // working directory. Loading comes first because the next line looks at the errors it left.
    EXPECT_TRUE(LoadMenusFile(std::string(RUE_SOURCE_DIR) + "/content/menus.json", report));
    // The message is evaluated only when the check fails, and then there is at least one error to
    // index.
    EXPECT_TRUE(report.Errors().empty()) << report.Errors()[0];
}

TEST(MenusLoader, ReportsEachMistakeWithItsPlace) {
    // Each row is a piece to find, its replacement and a part of the expected message. The pieces
    // are long enough to hit the right place first: with its quotes the host name matches the
    // siteHost value and not the news address, and the parameter name is given with its key
    // because the same value also appears under "key".
    const struct {
        const char* from;
        const char* to;
        const char* error;
    } cases[] = {
        {"\"maker.example\"", "\"maker.example/evil\"", "siteHost must be a host name"},
        {"\"maker.example\"", "\"-maker.example\"", "siteHost must be a host name"},
        {"\"upgradesShown\": 20", "\"upgradesShown\": 0", "upgradesShown must be a whole number"},
        {"\"group\": \"Music\"", "\"group\": \"Voices\"", "volumes[0].group must be \"Music\""},
        {"\"default\": 0.5", "\"default\": 0", "volumes[0].default must be from 0.0001 to 1"},
        {"\"default\": 0.5", "\"default\": 1.5", "volumes[0].default must be from 0.0001 to 1"},
        {"\"key\": \"EffectsVolume\"", "\"key\": \"MusicVolume\"",
         "volumes[1].key names a preference key already used"},
        {"\"mixerParameter\": \"EffectsVolume\"", "\"mixerParameter\": \"MusicVolume\"",
         "volumes[1].mixerParameter names a mixer parameter already used"},
        {"\"https://news.maker.example/\"", "\"http://news.maker.example/\"",
         "links[1].url must be an https address"},
        {"\"path\": \"/terms.shtml\"", "\"path\": \"terms.shtml\"", "links[0].path must be a path"},
        {"\"path\": \"/terms.shtml\"", "\"path\": \"/terms.shtml\", \"url\": \"https://a.example\"",
         "links[0] must have either"},
        {"\"label\": \"Music\"", "\"label\": \"Music\", \"colour\": 1", "colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = kGood;
        const auto at = text.find(c.from);
        // Stops the test when a piece is no longer in the text. Otherwise the unchanged, valid
        // text would be read and the failure would point at the wrong cause.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        ContentReport report("content/menus.json");
        EXPECT_FALSE(Read(text, report));
        ASSERT_FALSE(report.Errors().empty());
        EXPECT_NE(report.Errors()[0].find(c.error), std::string::npos) << report.Errors()[0];
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix that names the file.
        EXPECT_EQ(report.Errors()[0].rfind("content/menus.json: ", 0), 0u) << report.Errors()[0];
    }
}

// The link given as a path depends on the host, so a bad host could easily be reported again
// there. The three values cover an empty name, a name with a space and a value that is not a
// string.
TEST(MenusLoader, ABrokenSiteHostIsOneMessageNotOnePerLink) {
    for (const char* host : {"\"\"", "\"maker example\"", "true"}) {
        SCOPED_TRACE(host);
        std::string text = kGood;
        const std::string from = "\"maker.example\"";
        text.replace(text.find(from), from.size(), host);
        ContentReport report("content/menus.json");
        EXPECT_FALSE(Read(text, report));
        // The count is exact, where the test above looks at the first error alone.
        ASSERT_EQ(report.Errors().size(), 1u) << ::testing::PrintToString(report.Errors());
        EXPECT_EQ(report.Errors()[0].rfind("content/menus.json: siteHost must be", 0), 0u)
            << report.Errors()[0];
    }
}

TEST(MenusLoader, SiteHostsAreNamesWithAnOptionalPort) {
    for (const char* good :
         {"maker.example", "a-b.example.com", "localhost", "maker.example:8443"}) {
        EXPECT_TRUE(IsSiteHost(good)) << good;
    }
    // Covers empty labels, a trailing dot, a leading hyphen, an underscore, an empty port and one
    // with a letter. The last three hold more than a host; put between https and a path, they
    // would change the address the links lead to.
    for (const char* bad : {"", "maker..example", "maker.example.", "-a.example", "a_b.example",
                            "maker.example:", "maker.example:99999x", "user@maker.example",
                            "maker.example/terms", "https://maker.example"}) {
        EXPECT_FALSE(IsSiteHost(bad)) << bad;
    }
}

}  // namespace
}  // namespace rue
