/*
 * Turns the ads settings JSON into an AdsSettings, or into error messages and no settings at all.
 * LoadAdsSettings finds the file in the content directory, LoadAdsSettingsFile parses it, and
 * ReadAdsSettings checks the fields through small readers that each return an empty optional on a
 * bad value. The caller's options are applied last, over the network values from the file.
 */
#include "game/Ads/AdsSettingsLoader.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Ads/ProviderSettings.h"
#include "engine/Ads/SimulatedAdsProvider.h"
#include "game/Content/JsonCursor.h"

namespace rue {
namespace {

// `expected` describes the format in words and serves both the string read and the message for a
// string that fails `valid`, so it must match what `valid` tests.
std::optional<std::string> ReadAccountValue(const JsonCursor& at, std::string_view expected,
                                            bool (*valid)(std::string_view)) {
    const auto text = at.String(expected);
    if (!text) {
        return std::nullopt;
    }
    if (!valid(*text)) {
        at.Fail("must be " + std::string(expected) + ", got " + at.Text());
        return std::nullopt;
    }
    return text;
}

// A number in [0, max]; `range` says it in words.
std::optional<float> ReadUpTo(const JsonCursor& at, float max, std::string_view range) {
    // Both ends are included. A NaN is refused too, because it fails each comparison.
    return at.Float(range, [max](float v) { return v >= 0.0f && v <= max; });
}

std::optional<int> ReadCount(const JsonCursor& at) {
    constexpr std::string_view kExpected = "a whole number of 0 or more";
    const auto number = at.Integer(kExpected);
    if (!number) {
        return std::nullopt;
    }
    // Zero passes; -1 is reported with the same wording as the expectation above.
    if (*number < 0) {
        at.Fail("must be " + std::string(kExpected) + ", got " + at.Text());
        return std::nullopt;
    }
    return *number;
}

std::optional<engine::ads::ProviderSettings> ReadNetwork(const JsonCursor& at) {
    JsonObject network(at, "an object with the simulated ads network's values");
    if (!network.IsValid()) {
        return std::nullopt;
    }
    constexpr float kMaxSeconds = 3600.0f;
    constexpr std::string_view kRate = "from 0 to 1";
    constexpr std::string_view kSeconds = "from 0 to 3600 seconds";
    // All ten fields are read before any is tested, so one bad value does not keep the others from
    // being checked in the same run.
    const auto initFailures = ReadCount(network.Field("initFailures"));
    const auto initFailureRate = ReadUpTo(network.Field("initFailureRate"), 1, kRate);
    const auto loadFailures = ReadCount(network.Field("loadFailures"));
    const auto fill = ReadUpTo(network.Field("fill"), 1, kRate);
    const auto displayFailures = ReadCount(network.Field("displayFailures"));
    const auto initLatency = ReadUpTo(network.Field("initLatency"), kMaxSeconds, kSeconds);
    const auto loadLatency = ReadUpTo(network.Field("loadLatency"), kMaxSeconds, kSeconds);
    const auto video = ReadUpTo(network.Field("videoSeconds"), kMaxSeconds, kSeconds);
    const auto refresh = ReadUpTo(network.Field("refreshSeconds"), kMaxSeconds, kSeconds);
    const auto seed = ReadCount(network.Field("seed"));
    // Comes after the last Field call, when each known name has been asked for.
    network.ReportUnknownFields();
    if (!initFailures || !initFailureRate || !loadFailures || !fill || !displayFailures ||
        !initLatency || !loadLatency || !video || !refresh || !seed) {
        return std::nullopt;
    }
    engine::ads::ProviderSettings settings;
    settings.initFailures = *initFailures;
    settings.initFailureRate = *initFailureRate;
    settings.loadFailures = *loadFailures;
    settings.fill = *fill;
    settings.displayFailures = *displayFailures;
    settings.initLatency = *initLatency;
    settings.loadLatency = *loadLatency;
    settings.videoSeconds = *video;
    settings.refreshSeconds = *refresh;
    // ReadCount has ruled out negatives; otherwise -1 would turn into 18446744073709551615 here.
    settings.seed = static_cast<std::uint64_t>(*seed);
    return settings;
}

}  // namespace

std::optional<AdsSettings> ReadAdsSettings(const Json& document, ContentReport& report) {
    JsonObject root(JsonCursor(document, report), "an object with the ads settings");
    if (!root.IsValid()) {
        return std::nullopt;
    }
    const auto appKey = ReadAccountValue(root.Field("appKey"), "9 lowercase hexadecimal characters",
                                         &engine::ads::SimulatedAdsProvider::IsValidAppKey);
    const auto adUnitId =
        ReadAccountValue(root.Field("rewardedAdUnitId"), "16 lowercase letters and digits",
                         &engine::ads::SimulatedAdsProvider::IsValidAdUnitId);
    const auto network = ReadNetwork(root.Field("network"));
    root.ReportUnknownFields();
    // The optionals alone are not enough: with an unknown extra field all three can be filled
    // while the report holds an error. Errors already in the report when it was passed in also
    // lead to refusal.
    if (report.HasErrors() || !appKey || !adUnitId || !network) {
        return std::nullopt;
    }
    // Filled by position, in the order AdsSettings declares its members. The first two are both
    // strings, so swapping them would still compile.
    return AdsSettings{*appKey, *adUnitId, *network};
}

std::optional<AdsSettings> LoadAdsSettingsFile(const std::filesystem::path& file,
                                               ContentReport& report) {
    const auto document = ReadJsonFile(file, report);
    if (!document) {
        return std::nullopt;
    }
    return ReadAdsSettings(*document, report);
}

std::optional<AdsSettings> LoadAdsSettings(const ContentDirectory& directory,
                                           std::string_view options,
                                           std::vector<std::string>& errors) {
    ContentReport report(directory.DisplayNameOf(AdsFileName));
    auto settings = LoadAdsSettingsFile(directory.FileNamed(AdsFileName), report);
    if (!settings) {
        // Messages are appended, so those the caller has already gathered stay.
        errors.insert(errors.end(), report.Errors().begin(), report.Errors().end());
        return std::nullopt;
    }
    // ApplyOptions changes the network values in place and returns an empty string on success. It
    // gets only Network, so options cannot touch the app key or the ad unit. On an error the whole
    // result is dropped, including values already changed.
    if (std::string error = engine::ads::ApplyOptions(options, settings->Network); !error.empty()) {
        errors.push_back(std::move(error));
        return std::nullopt;
    }
    return settings;
}

}  // namespace rue
