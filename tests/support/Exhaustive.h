#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace rue::testing {

// Checks over every float split into parts run side by side on threads.
// Under WebAssembly there are no threads: the parts run one after another,
// and the checks step through the values with ExhaustiveStride instead of
// visiting every one (an odd stride, so every low bit pattern still comes).
#ifdef __EMSCRIPTEN__
inline constexpr std::uint32_t ExhaustiveStride = 13;
#else
inline constexpr std::uint32_t ExhaustiveStride = 1;
#endif

inline unsigned ExhaustiveParts() {
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

inline void RunParts(unsigned parts, const std::function<void(unsigned)>& work) {
#ifdef __EMSCRIPTEN__
    for (unsigned i = 0; i < parts; ++i) {
        work(i);
    }
#else
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < parts; ++i) {
        pool.emplace_back(work, i);
    }
    for (auto& thread : pool) {
        thread.join();
    }
#endif
}

}  // namespace rue::testing
