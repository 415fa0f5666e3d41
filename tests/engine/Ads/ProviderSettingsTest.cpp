/*
 * Checks the text form of the ads simulation's settings. ApplyOptions reads a comma-separated list
 * of key=value items into a ProviderSettings and returns an empty string, or a message when it
 * refuses the list. ToOptions writes settings back as such a list, and the tests compare two
 * settings by comparing these texts.
 */
#include "engine/Ads/ProviderSettings.h"

#include <gtest/gtest.h>

#include <string>

namespace rue::engine::ads {
namespace {

TEST(ProviderSettingsTest, AppliesAnySubsetOfOptions) {
    ProviderSettings settings;
    // The space after the first comma is accepted, and the single key latency sets both the start
    // and the load latency.
    ASSERT_EQ(ApplyOptions("init-failures=5, fill=0.25,latency=0.5,video=8", settings), "");
    EXPECT_EQ(settings.initFailures, 5);
    EXPECT_FLOAT_EQ(settings.fill, 0.25f);
    EXPECT_FLOAT_EQ(settings.initLatency, 0.5f);
    EXPECT_FLOAT_EQ(settings.loadLatency, 0.5f);
    EXPECT_FLOAT_EQ(settings.videoSeconds, 8.0f);
    EXPECT_EQ(settings.loadFailures, 0);  // untouched

    // Applied on top of the first list: load-latency moves only its own value to 4, while the
    // start latency keeps the 0.5 set earlier.
    ASSERT_EQ(ApplyOptions("load-failures=3,load-latency=4,init-failure-rate=1,display-failures=2,"
                           "refresh=30,seed=99",
                           settings),
              "");
    EXPECT_EQ(settings.loadFailures, 3);
    EXPECT_FLOAT_EQ(settings.loadLatency, 4.0f);
    EXPECT_FLOAT_EQ(settings.initLatency, 0.5f);
    EXPECT_FLOAT_EQ(settings.initFailureRate, 1.0f);
    EXPECT_EQ(settings.displayFailures, 2);
    EXPECT_FLOAT_EQ(settings.refreshSeconds, 30.0f);
    EXPECT_EQ(settings.seed, 99u);

    ProviderSettings same = settings;
    // A blank list means no options and is accepted, unlike an empty item between two commas.
    EXPECT_EQ(ApplyOptions("  ", settings), "");
    EXPECT_EQ(ToOptions(settings), ToOptions(same));
}

TEST(ProviderSettingsTest, OptionsRoundTripThroughTheirText) {
    ProviderSettings settings;
    ASSERT_EQ(ApplyOptions("fill=0.3,init-latency=1.5,video=2", settings), "");
    ProviderSettings copy;
    ASSERT_EQ(ApplyOptions(ToOptions(settings), copy), "");
    EXPECT_EQ(ToOptions(copy), ToOptions(settings));
}

TEST(ProviderSettingsTest, RefusesBadOptionsAndChangesNothing) {
    struct Case {
        const char* options;
        const char* message;
    };
    // Fractions are refused for counts rather than cut to whole numbers. The last case puts a
    // valid item before the bad one, so it fails if items are applied as they are read: video=2
    // must not remain after fill=2 is refused.
    const Case cases[] = {
        {"fill=1.5", "--ads: fill must be a number from 0 to 1, got '1.5'"},
        {"fill=half", "--ads: fill must be a number from 0 to 1, got 'half'"},
        {"init-failures=-1", "--ads: init-failures must be a whole number of 0 or more, got '-1'"},
        {"load-failures=2.5",
         "--ads: load-failures must be a whole number of 0 or more, got '2.5'"},
        {"latency=-2", "--ads: latency must be a number of seconds from 0 to 3600, got '-2'"},
        {"video=nan", "--ads: video must be a number of seconds from 0 to 3600, got 'nan'"},
        {"fill", "--ads: 'fill' must be written key=value"},
        {"fil=1",
         "--ads: unknown option 'fil' (known: init-failures, init-failure-rate, load-failures, "
         "fill, display-failures, latency, init-latency, load-latency, video, refresh, seed)"},
        {"fill=1,,video=2", "--ads: empty item in 'fill=1,,video=2'"},
        {"video=2,fill=2", "--ads: fill must be a number from 0 to 1, got '2'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        ProviderSettings settings;
        // Taken before the call, so the comparison below covers whatever ToOptions writes and not
        // just the option at fault.
        const std::string before = ToOptions(settings);
        EXPECT_EQ(ApplyOptions(c.options, settings), c.message);
        EXPECT_EQ(ToOptions(settings), before);
    }
}

}  // namespace
}  // namespace rue::engine::ads
