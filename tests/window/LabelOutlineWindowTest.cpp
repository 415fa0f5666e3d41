// Text drawn over a bright background, as the window draws it: a label's
// outline rings its letters in its colour.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/Frontend/Frontend.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"

namespace rue {
namespace {

// Pixels of the frame that are much darker than the yellow behind the text.
int DarkPixels(const std::vector<std::uint8_t>& frame) {
    // Steps through the frame four bytes to a pixel. The yellow bar is about (255, 217, 51) and
    // white is 255 throughout, so neither passes both limits. The outline at 0.85 opacity over
    // that yellow blends to about 0.3 * 0.85 + 1.0 * 0.15 = 0.405 in red, or 103, and 72 in green,
    // which passes both.
    int dark = 0;
    for (std::size_t i = 0; i + 3 < frame.size(); i += 4) {
        if (frame[i] < 140 && frame[i + 1] < 120) {
            ++dark;
        }
    }
    return dark;
}

TEST(LabelOutlineWindowTest, WhiteTextOnYellowGetsADarkRingOnlyWithAnOutline) {
    engine::MemoryLog log;
    std::string error;
    frontend::FrontendOptions options;
    options.width = 400;
    options.height = 200;
    options.audio = false;
    options.vsync = false;
    auto window = frontend::Frontend::Open(options, log, error);
    ASSERT_TRUE(window) << error;
    int dark[2] = {0, 0};
    // Each pass builds a new scene with its own clock in the same window, so the outline is the
    // one thing that differs between the two counts.
    for (const bool outlined : {false, true}) {
        engine::FakeClock clock;
        engine::Scene scene(clock, 1, &log);
        engine::GameObject& root = scene.CreateGameObject("canvas");
        root.AddComponent<engine::RectTransform>();
        auto& canvas = root.AddComponent<engine::Canvas>();
        canvas.SetReferenceResolution({400, 200});
        engine::GameObject& bar = scene.CreateGameObject("bar", &root.GetTransform());
        bar.AddComponent<engine::RectTransform>().Stretch();
        bar.AddComponent<engine::Image>().SetColor({1.0f, 0.85f, 0.2f, 1.0f});
        engine::GameObject& text = scene.CreateGameObject("text", &bar.GetTransform());
        text.AddComponent<engine::RectTransform>().Stretch(10, 10, 10, 10);
        auto& label = text.AddComponent<engine::Label>("4.666 million/sec");
        label.SetFontSize(40.0f);
        if (outlined) {
            label.SetOutline({0.3f, 0.18f, 0.05f, 0.85f}, 2.5f);
        }
        window->Prepare(scene);
        scene.Step(1.0f / 30.0f);
        window->Draw(scene);
        // ReadFrame has to follow this pass's Draw, or the count would belong to an earlier
        // picture.
        dark[outlined ? 1 : 0] = DarkPixels(window->ReadFrame());
    }
    // The zero shows that the bar covers the view and that plain letters add nothing dark, so the
    // count below can come from the ring alone.
    EXPECT_EQ(dark[0], 0) << "white on yellow alone has nothing dark";
    EXPECT_GT(dark[1], 400) << "the ring around seventeen letters";
}

}  // namespace
}  // namespace rue
