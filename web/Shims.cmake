# The web build's standard library lacks a few C++20 pieces the game uses:
# web/shims gives them (std::bit_cast, the floating-point to_chars and
# from_chars, <coroutine> over the experimental coroutine types).
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/shims")
add_compile_options("SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/shims/StandardLibraryShims.h"
                    -Wno-deprecated-experimental-coroutine)
