# The libraries the web build compiles itself, from the Debian source
# packages that tools/fetch-web-sources unpacks (the same releases the
# desktop links as -dev packages), and the header-only ones taken from the
# machine's own include folders. Included before the project's warning
# flags: these are not our sources.
set(RUE_WEB_SOURCES "${CMAKE_SOURCE_DIR}/build/web-sources"
    CACHE PATH "Where tools/fetch-web-sources unpacked the source packages")

function(rue_web_source_dir variable pattern)
  file(GLOB found LIST_DIRECTORIES true "${RUE_WEB_SOURCES}/${pattern}")
  list(FILTER found EXCLUDE REGEX "\\.[a-z]+$")
  if(NOT found)
    message(FATAL_ERROR "No ${pattern} in ${RUE_WEB_SOURCES}: run tools/fetch-web-sources")
  endif()
  list(GET found 0 dir)
  set(${variable} "${dir}" PARENT_SCOPE)
endfunction()

rue_web_source_dir(RUE_SDL2_DIR "libsdl2-*")
rue_web_source_dir(RUE_IMGUI_DIR "imgui-*")
rue_web_source_dir(RUE_RECAST_DIR "recastnavigation-*")

# Header-only libraries: only their own folders go on the include path, never
# the whole of /usr/include (its C library is not the one the web build uses).
set(RUE_WEB_HOST_INCLUDE "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${RUE_WEB_HOST_INCLUDE}")
foreach(library nlohmann glm)
  file(CREATE_LINK "/usr/include/${library}" "${RUE_WEB_HOST_INCLUDE}/${library}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${RUE_WEB_HOST_INCLUDE}")
include_directories(SYSTEM "${RUE_WEB_HOST_INCLUDE}")

add_library(rue_web_stb STATIC "${CMAKE_CURRENT_LIST_DIR}/StbImplementation.cpp")
target_include_directories(rue_web_stb SYSTEM PUBLIC /usr/include/stb)
add_library(PkgConfig::STB ALIAS rue_web_stb)

# SDL2 with its emscripten backends, configured by the header it ships for
# that platform (include/SDL_config_emscripten.h): no configure step, whose
# hundreds of trial links cost minutes here.
enable_language(C)
set(sdl_src "${RUE_SDL2_DIR}/src")
set(sdl_folders . atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten loadso/dlopen
    locale locale/emscripten misc misc/emscripten power power/emscripten render render/opengles2
    render/software sensor sensor/dummy stdlib thread thread/generic timer timer/unix video
    video/dummy video/emscripten video/yuv2rgb)
set(sdl_sources "")
foreach(folder ${sdl_folders})
  file(GLOB found "${sdl_src}/${folder}/*.c")
  list(APPEND sdl_sources ${found})
endforeach()
add_library(rue_web_sdl2 STATIC ${sdl_sources})
target_include_directories(rue_web_sdl2 SYSTEM PUBLIC "${RUE_SDL2_DIR}/include")
target_compile_options(rue_web_sdl2 PRIVATE -w)
# Our own SDL2, not the runtime's built-in SDL library.
target_link_options(rue_web_sdl2 INTERFACE -sUSE_SDL=0)
add_library(SDL2::SDL2 ALIAS rue_web_sdl2)
set(SDL2_INCLUDE_DIRS "${RUE_SDL2_DIR}/include")

add_library(rue_web_imgui STATIC "${RUE_IMGUI_DIR}/imgui.cpp" "${RUE_IMGUI_DIR}/imgui_draw.cpp"
                                 "${RUE_IMGUI_DIR}/imgui_tables.cpp"
                                 "${RUE_IMGUI_DIR}/imgui_widgets.cpp")
target_include_directories(rue_web_imgui SYSTEM PUBLIC "${RUE_IMGUI_DIR}")
add_library(PkgConfig::IMGUI ALIAS rue_web_imgui)

file(GLOB RUE_RECAST_SOURCES "${RUE_RECAST_DIR}/Recast/Source/*.cpp"
     "${RUE_RECAST_DIR}/Detour/Source/*.cpp" "${RUE_RECAST_DIR}/DetourCrowd/Source/*.cpp")
add_library(rue_web_recast STATIC ${RUE_RECAST_SOURCES})
target_include_directories(rue_web_recast SYSTEM PUBLIC "${RUE_RECAST_DIR}/Recast/Include"
                                                        "${RUE_RECAST_DIR}/Detour/Include"
                                                        "${RUE_RECAST_DIR}/DetourCrowd/Include")

# WebGL comes with the runtime; the desktop's OpenGL target has nothing to add.
add_library(OpenGL::GL INTERFACE IMPORTED GLOBAL)

# GoogleTest from the sources Debian's libgtest-dev ships (they name their
# targets GTest::gtest, GTest::gtest_main and GTest::gmock themselves).
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
