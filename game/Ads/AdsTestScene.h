#pragma once

#include "engine/Scene/Ref.h"
#include "game/Ads/AdsSettings.h"

namespace rue::engine {
class Button;
class MemoryLog;
class Scene;
namespace ads {
class SimulatedAdsProvider;
}
}  // namespace rue::engine

namespace rue {

class TestAdsMediation;

// Name of the ads test screen among the app's scenes.
inline constexpr const char* AdsTestSceneName = "AdsTest";

// What the ads test scene is made of, for whoever drives it.
struct AdsTestScene {
    engine::Ref<engine::ads::SimulatedAdsProvider> provider;
    engine::Ref<TestAdsMediation> screen;
    engine::Ref<engine::Button> button;
};

// Assembles the ads test screen into `scene`: the simulated ads network with
// `settings`, a screen canvas with a title, the one button, and (when `log`
// is given) the newest lines of that log under it. The log must be the one
// the scene writes to, and outlive the scene.
AdsTestScene BuildAdsTestScene(engine::Scene& scene, const AdsSettings& settings,
                               const engine::MemoryLog* log);

// One frame of a player who presses the button whenever it is enabled and
// watches every video to the end before closing it, through the same taps a
// finger would make. Call it before each frame of a headless run.
void PressWhenEnabled(engine::Scene& scene, const AdsTestScene& parts);

}  // namespace rue
