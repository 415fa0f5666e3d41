/*
 * Checks that one object attached as a service to two scenes is shared by address and keeps its
 * changes after both are gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

struct Settings {
    int volume = 3;
};

TEST(SceneServices, AnAttachedServiceIsSharedAndOutlivesTheScene) {
    FakeClock clock;
    MemoryLog log;
    Settings settings;
    {
        // Both scenes end with this inner block, before settings does, so the last check reads it
        // without them.
        Scene first(clock, 1, &log);
        EXPECT_EQ(&first.AttachService(settings), &settings);
        first.FindService<Settings>()->volume = 7;
        Scene second(clock, 1, &log);
        second.AttachService(settings);
        EXPECT_EQ(second.FindService<Settings>(), &settings);
        EXPECT_EQ(&second.Service<Settings>(), &settings) << "Service must not make a new one";
    }
    EXPECT_EQ(settings.volume, 7) << "the scenes never owned it";
}

}  // namespace
}  // namespace rue::engine
