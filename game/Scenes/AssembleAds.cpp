#include "engine/Ads/SimulatedAdsProvider.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "game/Ads/AdsSettings.h"
#include "game/Ads/MediationInitializer.h"
#include "game/Ads/RewardedAdManager.h"
#include "game/Ads/StandInCarrier.h"
#include "game/Ads/StandInCarrierLook.h"
#include "game/Audio/GameSounds.h"
#include "game/DataAssets/BulleManager.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/Assembly.h"
#include "game/Scenes/GameScene.h"
#include "game/Scenes/SessionSettings.h"
#include "game/UI/BonusDisplay.h"
#include "game/UI/GameInterface.h"

namespace rue {
namespace {

// Where the stand-in carrier waits: on the sidewalk, a little to the right
// of the bakery's door. It asks for the bubble as often as a pedestrian
// would come out of a shop.
constexpr engine::Vector3 kCarrierOffset{2.6f, 0.0f, -2.2f};
constexpr float kCarrierOfferSeconds = 5.0f;

}  // namespace

void AssembleAds(GameScene& game) {
    engine::Scene& scene = game.Scene();
    GameSceneObjects& objects = game.Objects();
    BulleManager& bulles = game.Economy().BulleManager();
    const GameSounds* sounds = scene.FindService<GameSounds>();
    bulles.Attach(scene.GetClock(), game.BubbleDraws(), sounds ? &sounds->Reward : nullptr);
    game.Generators().SetBulleManager(&bulles);

    engine::GameObject& root = scene.CreateGameObject("Bubble And Ads");
    const GameInterface* ui = scene.FindService<GameInterface>();
    engine::GameObject* hud = ui ? ui->Hud.root.Get() : nullptr;
    if (hud != nullptr) {
        objects.BonusPopup = &BuildBonusDisplay(hud->GetTransform(), bulles);
    }

    // Ads run only when the application gives the scene its ads settings;
    // without them bubbles offer x1 to x3 only.
    if (const AdsSettings* ads = scene.FindService<AdsSettings>()) {
        engine::GameObject& network = scene.CreateGameObject("Ads Network", &root.GetTransform());
        objects.AdsNetwork = &network.AddComponent<engine::ads::SimulatedAdsProvider>(ads->Network);
        engine::GameObject& manager =
            scene.CreateGameObject("Rewarded Ad Manager", &root.GetTransform());
        auto& rewarded = manager.AddComponent<RewardedAdManager>(ads->RewardedAdUnitId, &bulles);
        objects.RewardedAds = &rewarded;
        engine::GameObject& initializer =
            scene.CreateGameObject("Mediation Initializer", &root.GetTransform());
        objects.Mediation = &initializer.AddComponent<MediationInitializer>(ads->AppKey, &rewarded);
    }

    // Pedestrians carry the bubbles. The stand-in, a figure that never
    // moves, is a developer's tool: it stands by the bakery behind the
    // developer command that hands it a bubble at once, and in a street
    // without pedestrians, where it asks for the bubble on its own.
    const SessionSettings* session = scene.FindService<SessionSettings>();
    const bool developer = session != nullptr && session->DeveloperCommands;
    if (!developer && !objects.Spawners.empty()) {
        return;
    }
    const engine::Vector3 bakery = game.Content().Street.Shops[0].Position;
    const float offerEvery = objects.Spawners.empty() ? kCarrierOfferSeconds : 0.0f;
    StandInCarrier& carrier = BuildStandInCarrier(scene, &root.GetTransform(),
                                                  bakery + kCarrierOffset, bulles, offerEvery);
    objects.BubbleCarrier = &carrier;
    if (hud != nullptr && developer) {
        BuildBubbleDeveloperCommand(hud->GetTransform(), bulles, carrier);
    }
}

}  // namespace rue
