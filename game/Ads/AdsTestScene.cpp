/*
 * Builds the ads test screen as a tree of scene objects and can also play it without a person. The
 * builder makes the network first, then the canvas with its contents, and last the
 * TestAdsMediation component on the canvas root, because that one is given the button. The
 * references it returns let PressWhenEnabled find the network and the button again on each frame.
 */
#include "game/Ads/AdsTestScene.h"

#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Core/Log.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/Ads/AdsTestLogView.h"
#include "game/Ads/TestAdsMediation.h"
#include "game/Ads/VideoViewer.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

// The component's object must already have a RectTransform, since the result of the lookup is
// dereferenced directly.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

AdsTestScene BuildAdsTestScene(engine::Scene& scene, const AdsSettings& settings,
                               const engine::MemoryLog* log) {
    engine::Scene::BuildScope scope(scene);
    AdsTestScene parts;
    parts.provider = &scene.CreateGameObject("AdsNetwork")
                          .AddComponent<engine::ads::SimulatedAdsProvider>(settings.Network);

    engine::GameObject& root = scene.CreateGameObject("AdsTestScreen");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    engine::Transform& canvas = root.GetTransform();

    engine::Image& backdrop = widgets::Panel(canvas, "Backdrop", widgets::Palette::Panel, 0.0f);
    RectOf(backdrop).Stretch();
    engine::Transform& body = backdrop.GetGameObject().GetTransform();

    engine::Label& title =
        widgets::Text(body, "Title", "Ads mediation test", 72.0f, widgets::Palette::Title);
    title.SetBold(true);
    // Title, account and button are stacked down from the top edge: the title starts at 80 and is
    // 110 high, so it ends at 190, before the account text at 200; that ends at 300, before the
    // button at 340, which ends at 500.
    RectOf(title).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -80.0f}, {1000.0f, 110.0f});

    engine::Label& account =
        widgets::Text(body, "Account",
                      "App key " + settings.AppKey + "\nRewarded unit " + settings.RewardedAdUnitId,
                      36.0f, widgets::Palette::Text);
    RectOf(account).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -200.0f}, {1000.0f, 100.0f});

    engine::Button& button = widgets::TextButton(
        body, "ShowRewardedAdButton", "Show rewarded video", widgets::Palette::Action, 52.0f);
    RectOf(button).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -340.0f}, {760.0f, 160.0f});
    parts.button = &button;

    // Without a log the panel and its view are left out, and the returned parts are the same.
    if (log != nullptr) {
        engine::Image& panel = widgets::Panel(body, "LogPanel", widgets::Palette::Track, 24.0f);
        RectOf(panel).Stretch(40.0f, 40.0f, 40.0f, 560.0f);
        engine::Label& lines = widgets::Text(panel.GetGameObject().GetTransform(), "Lines", "",
                                             26.0f, widgets::Palette::Text);
        lines.SetWordWrap(true);
        lines.SetAlignment(engine::Label::HorizontalAlign::Left, engine::Label::VerticalAlign::Top);
        RectOf(lines).Stretch(24.0f, 24.0f, 24.0f, 24.0f);
        panel.GetGameObject().AddComponent<AdsTestLogView>(*log, &lines);
    }

    parts.screen =
        &root.AddComponent<TestAdsMediation>(&button, settings.AppKey, settings.RewardedAdUnitId);
    return parts;
}

void PressWhenEnabled(engine::Scene& scene, const AdsTestScene& parts) {
    // A true result ends this frame's work, so the button is never tapped in the same call.
    if (WatchVideoToTheEnd(scene, parts.provider.Get())) {
        return;
    }
    engine::Button* button = parts.button.Get();
    // The reference can read empty, and a button that is active may still refuse presses, so all
    // three are tested.
    if (button != nullptr && button->IsActiveAndEnabled() && button->IsInteractable()) {
        TapOn(scene, *button);
    }
}

}  // namespace rue
