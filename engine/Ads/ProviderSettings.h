#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rue::engine::ads {

// How the simulated ads network behaves. A settings file gives the values a
// build ships with; `--ads key=value,...` on the command line overrides any
// of them for one run, so a player can try a network that never fills or
// never starts.
struct ProviderSettings {
    // Starts: the first `initFailures` attempts fail, then each attempt fails
    // with probability `initFailureRate` (0 to 1).
    int initFailures = 0;
    float initFailureRate = 0.0f;
    // Loads: the first `loadFailures` loads fail, then each load is filled
    // with probability `fill` (0 never fills, 1 always does).
    int loadFailures = 0;
    float fill = 1.0f;
    // Shows: the first `displayFailures` shows of a ready video fail to display.
    int displayFailures = 0;
    // Seconds of engine time a start and a load take before they are answered.
    float initLatency = 1.0f;
    float loadLatency = 2.0f;
    // Length of the simulated video in seconds: the close control that keeps
    // the reward appears once it has run.
    float videoSeconds = 5.0f;
    // Seconds after which a loaded video that is still waiting is replaced by
    // a fresher one and OnAdInfoChanged is raised; 0 never replaces it.
    float refreshSeconds = 0.0f;
    // Seed of the network's own random draws (failure rates, fill, revenue).
    std::uint64_t seed = 1;
};

// Applies "key=value" items separated by commas to `settings`, any subset in
// any order; whitespace around items is ignored and an empty text changes
// nothing. Keys: init-failures, init-failure-rate, load-failures, fill,
// display-failures, latency (both latencies), init-latency, load-latency,
// video, refresh, seed. Returns an empty text on success; otherwise a message
// naming the offending item, and `settings` is left unchanged.
std::string ApplyOptions(std::string_view options, ProviderSettings& settings);

// The settings written back as options, for logs and the test suite report.
std::string ToOptions(const ProviderSettings& settings);

}  // namespace rue::engine::ads
