#pragma once

#include <cstdint>

namespace rue::bench {

// Heap allocations made by this process so far: the benchmark binary
// replaces the global operator new to count them (CountingAllocator.cpp).
std::uint64_t AllocationCount();

}  // namespace rue::bench
