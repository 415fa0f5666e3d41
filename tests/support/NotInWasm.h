#pragma once

#include <gtest/gtest.h>

// The suite also runs as WebAssembly under node, where a program cannot
// start or fork processes, run threads, lock a file against another
// process, mount a disk or limit a file's size. A test of one of those
// starts with RUE_NOT_IN_WASM("what it needs") and is skipped there, saying
// so; a test with only a part of that kind asks CanStartProcesses.
#ifdef __EMSCRIPTEN__
#define RUE_NOT_IN_WASM(what) GTEST_SKIP() << (what) << ": not in a WebAssembly build"
#else
#define RUE_NOT_IN_WASM(what) static_cast<void>(0)
#endif

namespace rue::testing {

#ifdef __EMSCRIPTEN__
inline constexpr bool CanStartProcesses = false;
#else
inline constexpr bool CanStartProcesses = true;
#endif

}  // namespace rue::testing
