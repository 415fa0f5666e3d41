/*
 * Clicks two link buttons in one scene and checks that the https address reaches the URL opener
 * while the plain http one is refused and logged.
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

TEST(ExternalLinkButton, OpensItsLinkAndNothingElse) {
    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::RecordingUrlOpener opener;
    engine::Application application(opener, log);
    engine::Scene scene(clock, 1, &log);
    scene.AttachService(application);
    auto& good = scene.CreateGameObject("Site").AddComponent<ExternalLinkButton>(
        "https://maker.example/games");
    auto& bad =
        scene.CreateGameObject("Bad").AddComponent<ExternalLinkButton>("http://maker.example/");
    good.OnClick();
    bad.OnClick();
    // Comparing the whole list proves both halves: the good link was opened exactly once, and the
    // bad one added nothing.
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://maker.example/games"});
    EXPECT_TRUE(log.Contains("Refused to open 'http://maker.example/'"));
}

}  // namespace
}  // namespace rue
