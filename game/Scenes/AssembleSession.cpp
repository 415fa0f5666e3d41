#include <utility>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "game/Ads/MediationInitializer.h"
#include "game/Characters/PedestrianFirstSpawn.h"
#include "game/DataAssets/BulleManager.h"
#include "game/Manager/Manager.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/Scenes/Assembly.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/Statistics/PlayStatistics.h"
#include "game/UI/DoubleAwayEarnings.h"
#include "game/UI/GameInterface.h"
#include "game/UI/GameMenus.h"
#include "game/UI/ReputationUI.h"
#include "game/UI/SessionScreens.h"
#include "game/UI/SpawnUnlocks.h"
#include "game/UI/StatisticsScreen.h"
#include "game/UI/UISafeArea.h"
#include "game/UI/WelcomeBack.h"
#include "game/UI/Widgets.h"

namespace rue {

void AssembleSession(GameScene& game) {
    engine::Scene& scene = game.Scene();
    EconomyAssets& economy = game.Economy();
    GameSceneObjects& objects = game.Objects();
    const SessionSettings* found = scene.FindService<SessionSettings>();
    const SessionSettings settings = found ? *found : SessionSettings{};

    engine::GameObject& session = scene.CreateGameObject("Session");
    // The wait before the next reward bubble restarts after every load.
    BulleManager* bulles = &economy.BulleManager();
    auto& saves = session.AddComponent<SaveSystem>(
        economy.Currency(), objects.Registry, economy.BuyableBonuses(), economy.BuyableManagers(),
        [bulles] { bulles->InitTimer(); }, economy.Reputation(), settings.DataFolder,
        scene.GetLog());
    objects.Saves = &saves;

    // The statistics, written with every save.
    PlayStatistics::Sources watched;
    watched.currency = &economy.Currency();
    watched.reputation = &economy.Reputation();
    watched.generators = objects.Registry;
    watched.bubbles = bulles;
    watched.adManager = objects.RewardedAds;
    auto& statistics =
        session.AddComponent<PlayStatistics>(watched, settings.DataFolder, scene.GetLog());
    objects.Statistics = &statistics;
    const engine::Ref<PlayStatistics> statisticsRef(statistics);
    saves.AddCompanion([statisticsRef] {
        if (statisticsRef) {
            statisticsRef->Save();
        }
    });
    // Its screen is one of the main menu's windows.
    if (const GameInterface* ui = scene.FindService<GameInterface>(); ui && ui->Hud.root) {
        engine::GameObject& window =
            BuildStatisticsWindow(ui->Hud.root->GetTransform(), statisticsRef);
        BindMenuEntry(ui->Hud.statisticsButton, ui->Hud.mainMenu, window);
    }

    // The session's screens, over the rest of the interface.
    engine::GameObject& canvasObject = scene.CreateGameObject("Session Interface");
    canvasObject.AddComponent<engine::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(20);
    canvas.SetScaleMode(engine::Canvas::ScaleMode::Expand);
    engine::RectTransform& safe = widgets::Filling(canvasObject.GetTransform(), "Safe Area");
    safe.GetGameObject().AddComponent<UISafeArea>(&safe);
    engine::Transform& root = safe.GetTransform();

    BuildSaveFailureNotice(root, &saves);
    if (settings.DeveloperCommands) {
        BuildDeveloperCommands(root, &saves);
    }
    WelcomeBack& welcome = BuildWelcomeBackPanel(root, economy.Currency());
    objects.Welcome = &welcome;
    objects.DoubleEarnings = welcome.GetGameObject().GetComponent<DoubleAwayEarnings>();

    // Save codes go into the settings when there are saves to move.
    engine::GameObject* settingsMenu = scene.Find("SettingsMenu");
    if (settingsMenu != nullptr && saves.Slots() != nullptr) {
        const engine::Ref<SaveSystem> savesRef(saves);
        engine::Scene* sceneRef = &scene;
        BuildSaveCodes(*settingsMenu, root, savesRef, [sceneRef, savesRef] {
            // The street starts again from the imported save, as after a
            // restart of the game; a scene run without a scene manager (a
            // test's) loads it in place.
            if (auto* scenes = sceneRef->FindService<engine::SceneManager>()) {
                scenes->LoadScene(scenes->CurrentName());
            } else if (SaveSystem* system = savesRef.Get()) {
                std::int64_t ticks = 0;
                system->Load(ticks);
            }
        });
    }

    // The reputation screen is one of the main menu's windows.
    if (engine::GameObject* menu = scene.Find("ReputationMenu")) {
        objects.ReputationScreen = menu->GetComponent<ReputationUI>();
    }

    Manager::StartUpSteps steps;
    if (const GameInterface* ui = scene.FindService<GameInterface>()) {
        const engine::Ref<SpawnUnlocks> milestones = ui->Milestones;
        steps.publishSpawnUnlocks = [milestones] { SpawnUnlocks::Instance = milestones; };
    }
    // The ads start just before the session's first frame, when the scene has them.
    if (objects.Mediation) {
        const engine::Ref<MediationInitializer> mediation = objects.Mediation;
        steps.initializeMediation = [mediation] {
            if (mediation) {
                mediation->Initialize();
            }
        };
    }

    if (objects.FirstSpawn) {
        const engine::Ref<PedestrianFirstSpawn> firstSpawn = objects.FirstSpawn;
        steps.spawnFirstPedestrians = [firstSpawn] {
            if (firstSpawn) {
                firstSpawn->Spawn();
            }
        };
    }
    // Created last, so that everything its start-up reaches is awake.
    objects.Session = &session.AddComponent<Manager>(&saves, &welcome, std::move(steps));
}

}  // namespace rue
