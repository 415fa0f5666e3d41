#include "engine/Render/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace rue::engine {
namespace {

// A window whose frames take `drawSeconds` to draw and `presentSeconds` to
// present: the waits the pacer asks for between them.
std::vector<double> Waits(FramePacer& pacer, double drawSeconds, double presentSeconds,
                          int frames) {
    std::vector<double> waits;
    double now = 0.0;
    for (int i = 0; i < frames; ++i) {
        now += drawSeconds + presentSeconds;
        pacer.RecordPresent(presentSeconds);
        const double wait = pacer.SecondsToNextFrame(now);
        waits.push_back(wait);
        now += wait;
    }
    return waits;
}

TEST(FramePacerTest, FramesStartOnTheCapUnlessVerticalSyncPacesThem) {
    struct Case {
        const char* what;
        double refresh;
        double cap;  // 0: the refresh rate
        double draw;
        double present;
        double frameSeconds;  // what each frame should last, wait included
    };
    const Case cases[] = {
        {"presents that return at once: sleep to 60 fps", 60.0, 0.0, 0.004, 0.0005, 1.0 / 60.0},
        {"an unknown refresh rate counts as 60", 0.0, 0.0, 0.004, 0.0005, 1.0 / 60.0},
        {"a 144 Hz display caps at 144", 144.0, 0.0, 0.002, 0.0001, 1.0 / 144.0},
        {"presents that wait for the refresh: no sleep", 60.0, 0.0, 0.004, 0.0127, 0.0167},
        {"battery saver under vertical sync still sleeps to 30", 60.0, 30.0, 0.004, 0.0127,
         1.0 / 30.0},
        {"frames slower than the cap start at once", 60.0, 0.0, 0.030, 0.0005, 0.0305},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer(c.refresh);
        pacer.SetCap(c.cap);
        const std::vector<double> waits = Waits(pacer, c.draw, c.present, 40);
        // After the first frame, every frame lasts its share of the cap.
        for (std::size_t i = 1; i < waits.size(); ++i) {
            EXPECT_NEAR(c.draw + c.present + waits[i], c.frameSeconds, 1e-9) << "frame " << i;
        }
    }
}

TEST(FramePacerTest, ALateFrameIsNotMadeUpWithABurst) {
    FramePacer pacer(60.0);
    pacer.RecordPresent(0.0);
    EXPECT_EQ(pacer.SecondsToNextFrame(0.0), 0.0);
    EXPECT_NEAR(pacer.SecondsToNextFrame(0.005), 1.0 / 60.0 - 0.005, 1e-12);
    // The next frame took a quarter of a second (a stall): the one after
    // starts at once, and the cap counts again from there.
    const double late = 1.0 / 60.0 + 0.25;
    EXPECT_EQ(pacer.SecondsToNextFrame(late), 0.0);
    EXPECT_NEAR(pacer.SecondsToNextFrame(late + 0.005), 1.0 / 60.0 - 0.005, 1e-12);
}

TEST(FramePacerTest, AnUnusableCapGoesBackToTheRefreshRate) {
    FramePacer pacer(75.0);
    EXPECT_EQ(pacer.Cap(), 75.0);
    pacer.SetCap(FramePacer::BatterySaverCap);
    EXPECT_EQ(pacer.Cap(), 30.0);
    pacer.SetCap(-1.0);
    EXPECT_EQ(pacer.Cap(), 75.0);
    pacer.SetCap(30.0);
    pacer.SetCap(0.0);
    EXPECT_EQ(pacer.Cap(), 75.0);
}

}  // namespace
}  // namespace rue::engine
