/*
 * Clicks two link buttons in a scene whose Application passes addresses to a recording opener
 * instead of a browser. The https address must reach the opener; the plain http one must be
 * refused and leave a log line.
 */
#include "game/UI/ExternalLinkButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/Scene.h"

namespace rue {
namespace {

// Reports success every time, so a missing address means it was never passed on.
struct RecordingOpener final : engine::UrlOpener {
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

TEST(ExternalLinkButton, OpensItsLinkAndNothingElse) {
    engine::FakeClock clock;
    engine::MemoryLog log;
    RecordingOpener opener;
    engine::Application application(opener, log);
    engine::Scene scene(clock, 1, &log);
    scene.AttachService(application);
    auto& good = scene.CreateGameObject("Site").AddComponent<ExternalLinkButton>(
        "https://maker.example/games");
    auto& bad =
        scene.CreateGameObject("Bad").AddComponent<ExternalLinkButton>("http://maker.example/");
    good.OnClick();
    bad.OnClick();
    // Comparing the whole list also rules out a second opening.
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://maker.example/games"});
    EXPECT_TRUE(log.Contains("Refused to open 'http://maker.example/'"));
}

}  // namespace
}  // namespace rue
