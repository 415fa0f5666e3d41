#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Input/InputScript.h"
#include "engine/Input/ScriptPlayer.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/HeadlessRunner.h"
#include "engine/UI/Screen.h"
#include "engine/UI/UIDump.h"
#include "game/Scenes/GameScene.h"
#include "tests/tools/Simulation/ShippedGameContent.h"

namespace rue::testing {

// The street of a new game, headless, on a screen of a window's size, played
// the way a player's hand plays the window: scripts of taps, drags, wheel
// turns and keys go through the window's own input path (see InputScript),
// and the dump of what is on the screen says where to tap. Every frame
// counts as drawn, as in the window, so the street's life moves and turns
// as a player sees it.
class ScriptedStreet {
public:
    static constexpr float FrameTime = 1.0f / 30.0f;

    ScriptedStreet(int width, int height, const GameScene::Setup& setup = {})
        : game(ShippedGameContent(), clock, 1, &log, setup) {
        StartNewGame(game);
        game.Scene().Service<engine::Screen>().SetSize(width, height);
        runner.SetBeforeFrame([this] {
            engine::Scene& scene = game.Scene();
            scene.Service<engine::ViewWatch>().MarkDrawn(scene.GetTime().frameCount);
            if (_player) {
                // The frame's time has moved on; the runner counts it after.
                _player->Frame(scene, runner.SimulatedSeconds() + FrameTime - _scriptStart);
            }
        });
    }

    // Plays `script`, its times counted from now, for `seconds`.
    void Play(std::string_view script, double seconds) {
        std::string error;
        auto parsed = engine::InputScript::Parse(script, "script", error);
        ASSERT_TRUE(parsed) << error;
        _player.emplace(std::move(*parsed));
        _scriptStart = runner.SimulatedSeconds();
        Run(seconds);
    }
    void Run(double seconds) { runner.RunSeconds(seconds, FrameTime); }

    engine::UIDump Dump() const { return engine::DumpUI(game.Scene()); }
    // Where the element whose path ends with `pathEnd` is, as a script writes
    // a point ("0.5000 0.2500"); a failure when nothing on screen is so named.
    std::string PointOf(std::string_view pathEnd) const {
        const engine::UIDump dump = Dump();
        const engine::DumpedElement* element = dump.Find(pathEnd);
        if (element == nullptr) {
            ADD_FAILURE() << "nothing on screen ends with " << pathEnd;
            return "0 0";
        }
        const engine::Vector2 point = engine::ScriptPoint(dump, *element);
        char text[32];
        std::snprintf(text, sizeof text, "%.4f %.4f", point.x, point.y);
        return text;
    }

    engine::FakeClock clock{engine::Clock::UnixEpochTicks + 56LL * 365 * 86400 * 10'000'000};
    engine::MemoryLog log;
    GameScene game;
    engine::HeadlessRunner runner{game.Scene(), clock};

private:
    std::optional<engine::ScriptPlayer> _player;
    double _scriptStart = 0.0;
};

}  // namespace rue::testing
