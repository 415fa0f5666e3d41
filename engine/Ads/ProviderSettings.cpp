/*
 * Reads the simulated network's settings from "key=value" text and writes them back in the same
 * form. `ApplyOptions` cuts the text at commas and passes each trimmed item to `ApplyItem`, which
 * picks the field by key and checks the value's range. Errors travel as message strings, with an
 * empty string meaning success. The items go to a copy of the settings that replaces the caller's
 * once the whole list has been accepted.
 */
#include "engine/Ads/ProviderSettings.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace rue::engine::ads {
namespace {

// The result is a view into the caller's characters, so it is valid as long as they are. Text made
// up of spaces and tabs gives an empty view.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// `from_chars` stops at the first character it cannot use, so `ptr` must reach `end`: "3x" is
// refused, and so is an empty text. "-1" parses but fails the sign check. On failure `out` keeps
// its value.
bool ParseWhole(std::string_view text, std::int64_t max, std::int64_t& out) {
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 0 || value > max) {
        return false;
    }
    out = value;
    return true;
}

bool ParseNumber(std::string_view text, float min, float max, float& out) {
    float value = 0.0f;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // `from_chars` accepts "nan", and NaN compares false against both bounds, so the range checks
    // alone would let it through.
    if (ec != std::errc() || ptr != end || !std::isfinite(value) || value < min || value > max) {
        return false;
    }
    out = value;
    return true;
}

// Applies one item to `settings`; an empty text on success.
std::string ApplyItem(std::string_view item, ProviderSettings& settings) {
    // The first '=' splits the item, so "fill=0=1" has the value "0=1", which then fails to parse
    // as a number.
    const auto equals = item.find('=');
    if (equals == std::string_view::npos) {
        return "--ads: '" + std::string(item) + "' must be written key=value";
    }
    const std::string_view key = Trim(item.substr(0, equals));
    const std::string_view value = Trim(item.substr(equals + 1));
    const std::string where = "--ads: " + std::string(key) + " ";
    const std::string got = ", got '" + std::string(value) + "'";
    constexpr float kMaxSeconds = 3600.0f;
    // Capping counts at the largest int keeps the narrowing cast in `count` lossless.
    constexpr std::int64_t kMaxCount = std::numeric_limits<int>::max();

    auto count = [&](int& field) -> std::string {
        std::int64_t parsed = 0;
        if (!ParseWhole(value, kMaxCount, parsed)) {
            return where + "must be a whole number of 0 or more" + got;
        }
        field = static_cast<int>(parsed);
        return {};
    };
    auto rate = [&](float& field) -> std::string {
        if (!ParseNumber(value, 0.0f, 1.0f, field)) {
            return where + "must be a number from 0 to 1" + got;
        }
        return {};
    };
    auto seconds = [&](float& field) -> std::string {
        if (!ParseNumber(value, 0.0f, kMaxSeconds, field)) {
            return where + "must be a number of seconds from 0 to 3600" + got;
        }
        return {};
    };

    if (key == "init-failures") {
        return count(settings.initFailures);
    }
    if (key == "init-failure-rate") {
        return rate(settings.initFailureRate);
    }
    if (key == "load-failures") {
        return count(settings.loadFailures);
    }
    if (key == "fill") {
        return rate(settings.fill);
    }
    if (key == "display-failures") {
        return count(settings.displayFailures);
    }
    // One value is parsed first and then stored in both latencies. Items apply from left to right,
    // so "latency=3,load-latency=1" ends with a start latency of 3 and a load latency of 1.
    if (key == "latency") {
        float both = 0.0f;
        std::string error = seconds(both);
        if (error.empty()) {
            settings.initLatency = both;
            settings.loadLatency = both;
        }
        return error;
    }
    if (key == "init-latency") {
        return seconds(settings.initLatency);
    }
    if (key == "load-latency") {
        return seconds(settings.loadLatency);
    }
    if (key == "video") {
        return seconds(settings.videoSeconds);
    }
    if (key == "refresh") {
        return seconds(settings.refreshSeconds);
    }
    if (key == "seed") {
        std::int64_t parsed = 0;
        // Parsing is signed, so accepted seeds run from 0 to the largest 64-bit signed value and
        // convert to unsigned unchanged.
        if (!ParseWhole(value, std::numeric_limits<std::int64_t>::max(), parsed)) {
            return where + "must be a whole number of 0 or more" + got;
        }
        settings.seed = static_cast<std::uint64_t>(parsed);
        return {};
    }
    return "--ads: unknown option '" + std::string(key) +
           "' (known: init-failures, init-failure-rate, load-failures, fill, display-failures, "
           "latency, init-latency, load-latency, video, refresh, seed)";
}

std::string Number(float value) {
    char buffer[32];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

}  // namespace

std::string ApplyOptions(std::string_view options, ProviderSettings& settings) {
    if (Trim(options).empty()) {
        return {};
    }
    // Items are applied to a copy, so in "fill=0.5,video=x" the bad second item also discards the
    // first.
    ProviderSettings updated = settings;
    std::size_t start = 0;
    while (true) {
        const auto comma = options.find(',', start);
        const auto end = comma == std::string_view::npos ? options.size() : comma;
        const std::string_view item = Trim(options.substr(start, end - start));
        // A trailing comma ends up here too: after "fill=1," `start` equals the text's size and
        // the last item is empty.
        if (item.empty()) {
            return "--ads: empty item in '" + std::string(options) + "'";
        }
        if (std::string error = ApplyItem(item, updated); !error.empty()) {
            return error;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    settings = updated;
    return {};
}

// Writes the two latencies under their separate keys, since the shared "latency" key could not
// express different values.
std::string ToOptions(const ProviderSettings& settings) {
    return "init-failures=" + std::to_string(settings.initFailures) +
           ",init-failure-rate=" + Number(settings.initFailureRate) +
           ",load-failures=" + std::to_string(settings.loadFailures) +
           ",fill=" + Number(settings.fill) +
           ",display-failures=" + std::to_string(settings.displayFailures) +
           ",init-latency=" + Number(settings.initLatency) +
           ",load-latency=" + Number(settings.loadLatency) +
           ",video=" + Number(settings.videoSeconds) +
           ",refresh=" + Number(settings.refreshSeconds) + ",seed=" + std::to_string(settings.seed);
}

}  // namespace rue::engine::ads
