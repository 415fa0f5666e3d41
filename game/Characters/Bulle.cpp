/*
 * Shows, hides and collects a reward bubble, and builds its object tree in code. Display records
 * the multiplier index and switches on the matching badge; a click passes that index to the
 * BulleManager and then hides everything. BuildBulle creates canvas, button, coin and badges
 * first, then adds the Bulle component that refers to them, and last connects the button to it.
 * Display expects the badges to be off beforehand, which BuildBulle and Hide see to.
 */
#include "game/Characters/Bulle.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/DataAssets/BulleManager.h"
#include "game/UI/Widgets.h"

namespace rue {

Bulle::Bulle(std::array<engine::Ref<engine::GameObject>, BadgeCount> multipliers,
             BulleManager* manager)
    : _multipliers(std::move(multipliers)), _manager(manager) {}

void Bulle::Awake() {
    if (auto* canvas = GetGameObject().GetComponentInChildren<engine::Canvas>()) {
        // The camera is picked once, here; a later change of main camera does not reach the
        // canvas.
        canvas->SetEventCamera(engine::Camera::Main(GetScene()));
    }
    _facing.Attach(GetScene());
}

void Bulle::LateUpdate() {
    _facing.Face(GetTransform());
}

bool Bulle::IsVisible() const {
    return GetGameObject().ActiveSelf();
}

void Bulle::Hide() {
    GetGameObject().SetActive(false);
    // Each badge keeps its own active flag while the bubble is off. Without this loop, showing x3
    // and later x5 would bring both badges up.
    for (const auto& badge : _multipliers) {
        if (engine::GameObject* object = badge.Get()) {
            object->SetActive(false);
        }
    }
}

void Bulle::Display(int multiplierIndex) {
    // Checked before anything changes, so a rejected index leaves the bubble and the stored
    // multiplier as they were. BadgeCount itself is valid, because index 0 stands for no badge.
    if (multiplierIndex < 0 || multiplierIndex > BadgeCount) {
        throw std::out_of_range("multiplierIndex " + std::to_string(multiplierIndex) +
                                " is outside 0 to 4");
    }
    _currentMultiplier = multiplierIndex;
    GetGameObject().SetActive(true);
    if (multiplierIndex > 0) {
        // The array has no entry for index 0, hence the shift: index 3 takes _multipliers[2], the
        // x5 badge.
        if (engine::GameObject* badge = _multipliers[multiplierIndex - 1].Get()) {
            badge->SetActive(true);
        }
    }
}

void Bulle::OnClick() {
    if (_manager != nullptr) {
        // Passes the index, not the factor: a x10 bubble sends 4. The call comes before Hide, and
        // without a manager the click only hides the bubble.
        _manager->ClickOnBulle(_currentMultiplier);
    }
    Hide();
}

namespace {

constexpr engine::Color kBubble{1.0f, 1.0f, 1.0f, 0.92f};
constexpr engine::Color kCoin{1.0f, 0.80f, 0.16f, 1.0f};
constexpr engine::Color kCoinText{0.55f, 0.36f, 0.02f, 1.0f};
// Badge colours rise with the factor; the video ones stand out.
constexpr engine::Color kBadgeColors[Bulle::BadgeCount] = {
    {0.30f, 0.69f, 0.31f, 1.0f},
    {0.16f, 0.50f, 0.85f, 1.0f},
    {0.62f, 0.25f, 0.80f, 1.0f},
    {0.90f, 0.20f, 0.22f, 1.0f},
};
// Must stay in the same order as kBadgeColors and the constructor's badge array, since one loop
// index serves all three.
constexpr const char* kBadgeTexts[Bulle::BadgeCount] = {"x2", "x3", "x5", "x10"};

// Dereferences without a check, so the component's object must already have a RectTransform.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::RectTransform>();
}

}  // namespace

Bulle& BuildBulle(engine::GameObject& carrier, BulleManager& manager, float height) {
    engine::Scene& scene = carrier.GetScene();
    engine::Scene::BuildScope scope(scene);
    engine::GameObject& root = scene.CreateGameObject("Bulle", &carrier.GetTransform());
    root.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    // 100 canvas units make 0.6 m.
    root.GetTransform().SetLocalScale(engine::Vector3(0.006f));
    // At the scale of 0.006 these 200 units make a bubble 1.2 m across, given an unscaled carrier.
    root.AddComponent<engine::RectTransform>().SetSizeDelta({200.0f, 200.0f});
    root.AddComponent<engine::Canvas>().SetMode(engine::Canvas::RenderMode::WorldSpace);
    engine::Transform& body = root.GetTransform();

    engine::Image& bubble = widgets::Panel(body, "Bubble", kBubble, 100.0f);
    RectOf(bubble).Stretch();
    auto& button = bubble.GetGameObject().AddComponent<engine::Button>();
    // The bubble image is the button's graphic, while the coin on top of it is only decoration.
    button.SetTargetGraphic(&bubble);

    engine::Image& coin =
        widgets::Panel(bubble.GetGameObject().GetTransform(), "Coin", kCoin, 65.0f);
    // Keeps the coin from catching the taps meant for the bubble behind it.
    coin.SetRaycastTarget(false);
    RectOf(coin).Place({0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 130.0f});
    engine::Label& sign =
        widgets::Text(coin.GetGameObject().GetTransform(), "Sign", "$", 90.0f, kCoinText);
    sign.SetBold(true);
    RectOf(sign).Stretch();

    // The badges belong to the button: a tap on one collects the bubble too.
    engine::Transform& face = bubble.GetGameObject().GetTransform();
    std::array<engine::Ref<engine::GameObject>, Bulle::BadgeCount> badges;
    for (int i = 0; i < Bulle::BadgeCount; ++i) {
        engine::Image& badge =
            widgets::Panel(face, std::string("Badge") + kBadgeTexts[i], kBadgeColors[i], 36.0f);
        RectOf(badge).Place({1.0f, 1.0f}, {0.5f, 0.5f}, {-20.0f, -20.0f}, {110.0f, 72.0f});
        engine::Label& text =
            widgets::Text(badge.GetGameObject().GetTransform(), "Factor", kBadgeTexts[i], 50.0f);
        text.SetBold(true);
        RectOf(text).Stretch();
        // Starts off, as Display only ever switches badges on.
        badge.GetGameObject().SetActive(false);
        // Slot i holds the badge for multiplier index i + 1, the order the Bulle constructor
        // expects.
        badges[i] = &badge.GetGameObject();
    }

    Bulle& bulle = root.AddComponent<Bulle>(badges, &manager);
    // The listener holds a Ref rather than a plain reference and tests it on each click, so a
    // click does nothing once the component is gone.
    const engine::Ref<Bulle> owner(bulle);
    button.OnClick().AddListener([owner] {
        if (Bulle* target = owner.Get()) {
            target->OnClick();
        }
    });
    return bulle;
}

}  // namespace rue
