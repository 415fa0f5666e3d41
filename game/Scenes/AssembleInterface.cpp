#include <array>
#include <functional>
#include <vector>

#include "engine/Animation/Animator.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/Ads/ProfitBoostOffer.h"
#include "game/Audio/GameMixer.h"
#include "game/Audio/GameSounds.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Audio/SceneAudio.h"
#include "game/Camera/CameraMovement.h"
#include "game/Camera/CameraMovementPC.h"
#include "game/Environment/AlwaysFaceCamera.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/Assembly.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/Scenes/StreetLook.h"
#include "game/UI/FirstLaunchHints.h"
#include "game/UI/GameInterface.h"
#include "game/UI/GameMenus.h"
#include "game/UI/GeneratorUI.h"
#include "game/UI/Hud.h"
#include "game/UI/Layout.h"
#include "game/UI/MenuBackKey.h"
#include "game/UI/MenusContent.h"
#include "game/UI/MilestonesList.h"
#include "game/UI/PanelViewFit.h"
#include "game/UI/ProfitBoostUI.h"
#include "game/UI/ShopPanel.h"
#include "game/UI/SpawnUnlocks.h"
#include "game/UI/UnlockIndicatorView.h"
#include "game/UI/UnlocksIndicators.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

using engine::GameObject;

// Where a shop's panel floats: over its sign, a little towards the street,
// turned to face the camera.
constexpr float kPanelHeight = 6.15f;
constexpr float kPanelForward = 2.2f;
// The milestone sign pops up over the middle of the panel, a little nearer
// the camera so it is drawn over it: above the panel it ran under the money
// display and off the top of the screen.
constexpr float kIndicatorHeight = kPanelHeight + 0.2f;
constexpr float kIndicatorForward = kPanelForward + 0.4f;

SFXPlayer& BuildSoundPlayer(engine::Scene& scene, engine::Transform& root) {
    GameObject& object = scene.CreateGameObject("SFX Player", &root);
    auto& source = object.AddComponent<engine::AudioSource>();
    if (const engine::AudioMixer* mixer = scene.FindService<engine::AudioMixer>()) {
        source.SetOutputGroup(mixer->FindGroup(MixerGroups::Effects));
    }
    return object.AddComponent<SFXPlayer>(&source);
}

// The little sign over a shop that rises when a purchase reaches a
// milestone, driven by its animator.
void BuildIndicator(engine::Scene& scene, engine::Transform& root, Generator& shop,
                    const engine::Vector3& position, const engine::Quaternion& rotation) {
    GameObject& object = scene.CreateGameObject("Milestone Indicator", &root);
    object.GetTransform().SetPosition(position);
    object.GetTransform().SetRotation(rotation);
    object.GetTransform().SetLocalScale(engine::Vector3(0.01f));
    object.AddComponent<engine::RectTransform>().SetSizeDelta({520.0f, 140.0f});
    object.AddComponent<engine::Canvas>().SetMode(engine::Canvas::RenderMode::WorldSpace);
    object.AddComponent<AlwaysFaceCamera>();
    auto& group = object.AddComponent<engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    group.SetBlocksRaycasts(false);
    engine::RectTransform& body = widgets::Filling(object.GetTransform(), "Body");
    engine::Image& badge = widgets::Panel(body.GetTransform(), "Badge",
                                          engine::Color{0.18f, 0.55f, 0.24f, 0.95f}, 60.0f);
    layout::RectOf(badge).Stretch();
    badge.SetRaycastTarget(false);
    engine::Label& caption = widgets::Text(badge.GetGameObject().GetTransform(), "Caption", "",
                                           64.0f, engine::Color{1, 1, 1, 1});
    caption.SetBold(true);
    caption.SetAutoSize(true, 30.0f);
    caption.SetShadowColor(engine::Color{0, 0, 0, 0.4f});
    layout::RectOf(caption).Stretch(20, 10, 20, 10);
    auto& animator = object.AddComponent<engine::Animator>(UnlockIndicatorView::Controller());
    auto& indicators = object.AddComponent<UnlocksIndicators>(&animator);
    object.AddComponent<UnlockIndicatorView>(&animator, &group, &caption, &body);
    const engine::Ref<UnlocksIndicators> ref(indicators);
    shop.OnProfitUnlock().AddListener([ref] {
        if (ref) {
            ref->DisplayProfitOnlyIndicator();
        }
    });
    shop.OnSpeedUnlock().AddListener([ref] {
        if (ref) {
            ref->DisplaySpeedOnlyIndicator();
        }
    });
    shop.OnProfitAndSpeedUnlock().AddListener([ref] {
        if (ref) {
            ref->DisplaySpeedAndProfitIndicator();
        }
    });
}

// Glides the panning camera in use to a world x along the street.
std::function<void(float)> CameraGlide(const GameSceneObjects& objects) {
    return [touch = objects.TouchCamera, pointer = objects.PointerCamera](float x) {
        if (CameraMovement* camera = touch.Get(); camera && camera->IsActiveAndEnabled()) {
            camera->GlideTo(x);
        }
        if (CameraMovementPC* camera = pointer.Get(); camera && camera->IsActiveAndEnabled()) {
            camera->GlideTo(x);
        }
    };
}

}  // namespace

void AssembleInterface(GameScene& game) {
    engine::Scene& scene = game.Scene();
    const StreetContent& street = game.Content().Street;
    EconomyAssets& economy = game.Economy();
    const GameSounds& sounds = scene.AddService<GameSounds>(GameSounds::Make());
    GameInterface& ui = scene.AddService<GameInterface>();

    GameObject& root = scene.CreateGameObject("Interface");
    BuildSoundPlayer(scene, root.GetTransform());
    root.AddComponent<MenuBackKey>();

    // The panels face the camera the way it looks at the street.
    const engine::Quaternion facing = engine::EulerRotation(street.Camera.Pitch, 0.0f, 0.0f);
    GameObject& panels = scene.CreateGameObject("Shop Panels", &root.GetTransform());
    // Made before the panels, it sets their angle limits before they look.
    auto& viewFit = panels.AddComponent<PanelViewFit>();
    std::vector<engine::Ref<GeneratorUI>> panelRefs;
    for (const ShopPlotContent& plot : street.Shops) {
        Generator& shop = game.Shop(plot.Type);
        ShopPanelSettings settings;
        settings.position = {plot.Position.x, kPanelHeight, plot.Position.z - kPanelForward};
        settings.rotation = facing;
        settings.accent = ColorsFor(plot.Type).Front;
        settings.startClip = &sounds.Start;
        settings.buyClip = &sounds.Buy;
        GeneratorUI& panel =
            BuildShopPanel(scene, &panels.GetTransform(), shop, economy.GeneratorIcons(), settings);
        ui.Panels[static_cast<std::size_t>(static_cast<int>(plot.Type) - 1)] = &panel;
        panel.GetGameObject().AddComponent<AlwaysFaceCamera>();
        panelRefs.emplace_back(&panel);
        BuildIndicator(scene, panels.GetTransform(), shop,
                       {plot.Position.x, kIndicatorHeight, plot.Position.z - kIndicatorForward},
                       facing);
        // Every purchase made with the quantity button rings the till.
        const engine::AudioClip* buy = &sounds.Buy;
        shop.OnBuy().AddListener([buy] {
            if (SFXPlayer* player = SFXPlayer::Player()) {
                player->PlayOneShot(buy);
            }
        });
    }

    // A new player's first steps, pointed at on the bakery's panel.
    if (GeneratorUI* bakeryPanel = ui.Panels[0].Get()) {
        BuildFirstLaunchHints(*bakeryPanel, game.Shop(GeneratorType::Bakery), game.Generators());
    }

    viewFit.SetPanels(panelRefs);

    GameObject& hudObject = scene.CreateGameObject("HUD", &root.GetTransform());
    hudObject.AddComponent<engine::RectTransform>();
    // The whole 1080 x 1920 layout fits the window however it is turned: in
    // a landscape window the menus keep their height and the money display
    // stays small enough to clear the shops' panels.
    auto& hudCanvas = hudObject.AddComponent<engine::Canvas>();
    hudCanvas.SetSortingOrder(10);
    hudCanvas.SetScaleMode(engine::Canvas::ScaleMode::Expand);
    HudAssets assets;
    assets.currency = &economy.Currency();
    assets.buyableBonuses = &economy.BuyableBonuses();
    assets.buyableManagers = &economy.BuyableManagers();
    assets.reputation = &economy.Reputation();
    assets.generators = &game.Generators();
    const std::function<void(float)> glide = CameraGlide(game.Objects());
    assets.glideCamera = glide;
    assets.boostCaption = ProfitBoostUI::RowCaption(economy.ProfitBoost());
    ui.Hud = BuildHud(hudObject.GetTransform(), assets, std::move(panelRefs));

    // The timed profit boost: read back from its file before the shops'
    // first step, sold by the main menu's row, its time left on the HUD.
    const SessionSettings* session = scene.FindService<SessionSettings>();
    GameObject& boostObject = scene.CreateGameObject("Profit Boost", &root.GetTransform());
    auto& offer = boostObject.AddComponent<ProfitBoostOffer>(
        economy.ProfitBoost(), session != nullptr ? session->DataFolder : nullptr);
    game.Objects().BoostOffer = &offer;
    boostObject.AddComponent<ProfitBoostUI>(
        &offer, ProfitBoostUI::Parts{ui.Hud.boostButton, ui.Hud.boostStatus, ui.Hud.boostBar,
                                     ui.Hud.boostTimeLeft});

    // The windows behind the main menu, and the music. The mixer comes from
    // the application (or the headless stand-in).
    const MenusContent* menus = &game.Content().Menus;
    engine::AudioMixer* mixer = scene.FindService<engine::AudioMixer>();
    if (mixer != nullptr && ui.Hud.root) {
        GameMenusAssets menuAssets;
        menuAssets.Offers.Bonuses = &economy.BuyableBonuses();
        menuAssets.Offers.Managers = &economy.BuyableManagers();
        menuAssets.Offers.Row.CurrencyData = &economy.Currency();
        menuAssets.Offers.Row.ReputationData = &economy.Reputation();
        menuAssets.Offers.Row.ColorsData = &economy.UIColors();
        menuAssets.Offers.Row.IconsData = &economy.GeneratorIcons();
        menuAssets.Offers.Row.PurchaseClip = sounds.Buy;
        menuAssets.Offers.Generators = &game.Generators();
        menuAssets.Content = menus;
        menuAssets.Mixer = mixer;
        // A new run begins at the bakery: the camera goes back there from
        // wherever the player had got to.
        const float firstShopX = street.Shops.front().Position.x;
        menuAssets.AfterStartOver = [glide, firstShopX] { glide(firstShopX); };
        BuildGameMenus(ui.Hud.root->GetTransform(), ui.Hud, menuAssets);
        AddSceneAudio(root.GetTransform(), *menus, *mixer);
    }

    MilestonesListParts parts;
    parts.buyOption = ui.Hud.buyOption;
    parts.menuButton = ui.Hud.menuButton;
    for (int t = 1; t <= StreetContent::ShopCount; ++t) {
        parts.levelMultipliers[static_cast<std::size_t>(t - 1)] =
            &economy.GeneratorsData().GetDataFor(static_cast<GeneratorType>(t))->LevelMultipliers();
    }
    parts.manager = &game.Generators();
    ui.Milestones = &BuildMilestonesList(hudObject.GetTransform(), parts, economy.UIColors(),
                                         economy.GeneratorIcons());
}

}  // namespace rue
