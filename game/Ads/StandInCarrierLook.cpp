/*
 * Builds the visible carrier from coloured shapes and adds a button that makes it offer a bubble.
 * The body parts, the bubble and the StandInCarrier component all hang on one root object, so
 * moving the root moves the whole figure. The button is built separately, under a parent of the
 * caller's choice, and reaches the carrier through a reference.
 */
#include "game/Ads/StandInCarrierLook.h"

#include "engine/Render/ShapeRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "game/Ads/StandInCarrier.h"
#include "game/Characters/Bulle.h"
#include "game/DataAssets/BulleManager.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

constexpr engine::Color kShirt{0.16f, 0.32f, 0.62f, 1.0f};
constexpr engine::Color kTrousers{0.20f, 0.20f, 0.24f, 1.0f};
constexpr engine::Color kSkin{0.93f, 0.76f, 0.62f, 1.0f};
constexpr engine::Color kBeret{0.70f, 0.10f, 0.14f, 1.0f};

// Position and scale are local to the parent, so the figure keeps its form wherever the root
// stands.
void Part(engine::Scene& scene, engine::Transform& parent, const char* name, engine::Shape shape,
          const engine::Color& color, const engine::Vector3& position,
          const engine::Vector3& scale) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    object.GetTransform().SetLocalPosition(position);
    object.GetTransform().SetLocalScale(scale);
    object.AddComponent<engine::ShapeRenderer>(shape, color);
}

}  // namespace

StandInCarrier& BuildStandInCarrier(engine::Scene& scene, engine::Transform* parent,
                                    const engine::Vector3& position, BulleManager& manager,
                                    float offerEverySeconds) {
    engine::Scene::BuildScope scope(scene);
    engine::GameObject& root = scene.CreateGameObject("Stand-in Carrier", parent);
    root.GetTransform().SetPosition(position);
    engine::Transform& body = root.GetTransform();
    // The heights fit together for shapes one unit tall: legs from 0 to 0.84, torso from 0.81 to
    // 1.43, head from 1.45 to 1.79 and beret from 1.77 to 1.83.
    Part(scene, body, "Legs", engine::Shape::Cylinder, kTrousers, {0.0f, 0.42f, 0.0f},
         {0.36f, 0.84f, 0.30f});
    Part(scene, body, "Torso", engine::Shape::Cylinder, kShirt, {0.0f, 1.12f, 0.0f},
         {0.50f, 0.62f, 0.36f});
    Part(scene, body, "Head", engine::Shape::Sphere, kSkin, {0.0f, 1.62f, 0.0f},
         {0.32f, 0.34f, 0.32f});
    Part(scene, body, "Beret", engine::Shape::Cylinder, kBeret, {0.0f, 1.80f, 0.0f},
         {0.34f, 0.06f, 0.34f});
    // Built before the carrier component, whose constructor takes it.
    Bulle& bulle = BuildBulle(root, manager);
    return root.AddComponent<StandInCarrier>(&bulle, &manager, offerEverySeconds);
}

void BuildBubbleDeveloperCommand(engine::Transform& parent, BulleManager& manager,
                                 StandInCarrier& carrier) {
    engine::Button& button =
        widgets::TextButton(parent, "Bubble Command", "Bubble", widgets::Palette::Neutral, 34.0f);
    button.GetGameObject().GetComponent<engine::RectTransform>()->Place(
        {0.0f, 1.0f}, {0.0f, 1.0f}, {24.0f, -200.0f}, {200.0f, 80.0f});
    BulleManager* bulles = &manager;
    // The button may outlast the carrier, and a press then does nothing. The manager is held as a
    // plain pointer, so it must live as long as the button can be pressed.
    const engine::Ref<StandInCarrier> target(carrier);
    button.OnClick().AddListener([bulles, target] {
        if (StandInCarrier* stand = target.Get()) {
            // Comes before the offer, because Offer asks the manager at once. The manager may
            // still refuse, and the press then shows nothing.
            bulles->SkipSpawnDelay();
            stand->Offer();
        }
    });
}

}  // namespace rue
