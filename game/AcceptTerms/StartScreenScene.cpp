/*
 * Builds the start screen's object tree in code: a root canvas, the backdrop, and a terms window
 * that starts hidden. An AcceptTerms component on the root decides whether the window appears, and
 * the three buttons pass their clicks to it. Positions are in canvas units, with y growing
 * upwards, so offsets from a top edge are negative.
 */
#include "game/AcceptTerms/StartScreenScene.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/AcceptTerms/AcceptTerms.h"
#include "game/Audio/SceneAudio.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

constexpr engine::Color kSky{0.98f, 0.80f, 0.55f, 1.0f};
constexpr engine::Color kAwning{0.80f, 0.18f, 0.22f, 1.0f};

// The component's object must already carry a RectTransform; there is no fallback for a missing
// one.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::RectTransform>();
}

// The title over the backdrop: the street's name on a shop awning.
void BuildBackdrop(engine::Transform& canvas) {
    engine::Image& sky = widgets::Panel(canvas, "Backdrop", kSky, 0.0f);
    RectOf(sky).Stretch();
    engine::Image& awning = widgets::Panel(sky.GetGameObject().GetTransform(), "Awning", kAwning);
    RectOf(awning).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -220.0f}, {900.0f, 260.0f});
    engine::Label& title = widgets::Text(awning.GetGameObject().GetTransform(), "Title",
                                         "Rue Marchande", 110.0f, widgets::Palette::Title);
    title.SetBold(true);
    title.SetShadowColor({0.0f, 0.0f, 0.0f, 0.4f});
    // An inset of 20 on each side leaves the title 860 x 220 inside the 900 x 260 awning.
    RectOf(title).Stretch(20, 20, 20, 20);
}

}  // namespace

void BuildStartScreen(engine::Scene& scene, const StartScreenSettings& settings) {
    engine::GameObject& root = scene.CreateGameObject("StartScreen");
    root.AddComponent<engine::RectTransform>();
    // The whole 1080 x 1920 layout fits the window however it is turned.
    root.AddComponent<engine::Canvas>().SetScaleMode(engine::Canvas::ScaleMode::Expand);
    engine::Transform& canvas = root.GetTransform();
    BuildBackdrop(canvas);
    // Audio needs both the content and the mixer; with either one null the screen is built without
    // it.
    if (settings.Content != nullptr && settings.Mixer != nullptr) {
        AddSceneAudio(canvas, *settings.Content, *settings.Mixer);
    }

    engine::RectTransform& window = widgets::Filling(canvas, "TermsWindow");
    engine::GameObject& windowObject = window.GetGameObject();
    // Clear, but it takes every tap beside the window's buttons.
    windowObject.AddComponent<engine::Image>().SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // Hidden before AcceptTerms is added below, since its Awake may show the window and hiding it
    // afterwards could undo that.
    windowObject.SetActive(false);

    engine::Image& panel =
        widgets::Panel(windowObject.GetTransform(), "Panel", widgets::Palette::Panel, 36.0f);
    // On a canvas of exactly 1080 x 1920 the panel's top lies 960 + 120 - 530 = 550 below the
    // canvas top, clear of the awning, which ends at 220 + 260 = 480.
    RectOf(panel).Place({0.5f, 0.5f}, {0.0f, -120.0f}, {920.0f, 1060.0f});
    engine::Transform& body = panel.GetGameObject().GetTransform();

    engine::Label& heading =
        widgets::Text(body, "Heading", "Before you open shop", 64.0f, widgets::Palette::Title);
    heading.SetBold(true);
    RectOf(heading).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -50.0f}, {840.0f, 90.0f});

    engine::Label& text = widgets::Text(
        body, "Text",
        "Welcome to Rue Marchande! To play, please read and accept our Terms of Use and our "
        "Privacy Policy. Both open in your browser.",
        44.0f, widgets::Palette::Text);
    text.SetWordWrap(true);
    text.SetAlignment(engine::Label::HorizontalAlign::Center, engine::Label::VerticalAlign::Top);
    RectOf(text).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -170.0f}, {820.0f, 360.0f});

    // Sits on the root rather than on the window it controls, so hiding the window does not switch
    // off its controller.
    auto& terms =
        root.AddComponent<AcceptTerms>(settings.GameScene, &windowObject, settings.SiteHost);
    // Each listener captures this Ref by value and tests it before the call, so a click that finds
    // it empty does nothing.
    const engine::Ref<AcceptTerms> owner(terms);

    engine::Button& termsButton =
        widgets::TextButton(body, "TermsButton", "Terms of Use", widgets::Palette::Neutral);
    // The buttons are placed by their bottom edges, measured from the panel's bottom: Accept
    // covers 70 to 220, Privacy Policy 270 to 390 and Terms of Use 420 to 540. Changing one height
    // means moving the buttons above it.
    RectOf(termsButton).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 420.0f}, {700.0f, 120.0f});
    termsButton.OnClick().AddListener([owner] {
        if (owner) {
            owner->ClickOnTerms();
        }
    });

    engine::Button& policyButton =
        widgets::TextButton(body, "PolicyButton", "Privacy Policy", widgets::Palette::Neutral);
    RectOf(policyButton).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 270.0f}, {700.0f, 120.0f});
    policyButton.OnClick().AddListener([owner] {
        if (owner) {
            owner->ClickOnPolicy();
        }
    });

    engine::Button& acceptButton =
        widgets::TextButton(body, "AcceptButton", "Accept", widgets::Palette::Accept, 52.0f);
    RectOf(acceptButton).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {700.0f, 150.0f});
    acceptButton.OnClick().AddListener([owner] {
        if (owner) {
            owner->ClickOnAccept();
        }
    });
}

}  // namespace rue
