/*
 * Builds the widgets of a simulated video ad once and then repaints them from the numbers it is
 * given. Build keeps a Ref to each part that changes later and leaves the tree hidden. Show turns
 * it on and derives colour, bar, countdown and close caption from the elapsed and total seconds,
 * so it has no clock of its own and must be called again as time moves on. Hide merely switches
 * the root off, and the next Show reuses the same widgets.
 */
#include "engine/Ads/VideoOverlay.h"

#include <cmath>
#include <utility>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"

namespace rue::engine::ads {
namespace {

constexpr Color kBackdrop{0.02f, 0.02f, 0.04f, 0.96f};
constexpr Color kText{0.96f, 0.96f, 0.98f, 1.0f};
constexpr Color kTrack{0.25f, 0.25f, 0.30f, 1.0f};
constexpr Color kBar{1.0f, 0.78f, 0.20f, 1.0f};
constexpr Color kControl{0.20f, 0.20f, 0.24f, 0.92f};
constexpr Color kLearnMore{0.18f, 0.55f, 0.95f, 1.0f};

// Widgets here are created through this helper, which is why RectOf can use the RectTransform it
// looks up without a null check. The caller does not own the returned reference.
RectTransform& Element(Transform& parent, const char* name) {
    GameObject& object = parent.GetGameObject().GetScene().CreateGameObject(name, &parent);
    return object.AddComponent<RectTransform>();
}

Image& Box(Transform& parent, const char* name, const Color& color, float corner = 0.0f) {
    RectTransform& rect = Element(parent, name);
    auto& image = rect.GetGameObject().AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(corner);
    return image;
}

Label& Text(Transform& parent, const char* name, const std::string& text, float size) {
    RectTransform& rect = Element(parent, name);
    auto& label = rect.GetGameObject().AddComponent<Label>(text);
    label.SetFontSize(size);
    label.SetColor(kText);
    // Off so that a caption lying over a button does not take the tap meant for the button's
    // image.
    label.SetRaycastTarget(false);
    return label;
}

// captionOut serves callers that change the caption later; with null the text stays as given.
Button& Control(Transform& parent, const char* name, const std::string& caption, const Color& color,
                Ref<Label>* captionOut) {
    Image& image = Box(parent, name, color, 24.0f);
    auto& button = image.GetGameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    Label& label = Text(image.GetGameObject().GetTransform(), "Caption", caption, 40.0f);
    label.SetBold(true);
    label.GetGameObject().GetComponent<RectTransform>()->Stretch(8, 4, 8, 4);
    if (captionOut != nullptr) {
        *captionOut = &label;
    }
    return button;
}

RectTransform& RectOf(Component& component) {
    return *component.GetGameObject().GetComponent<RectTransform>();
}

}  // namespace

// Both callbacks are moved into button listeners that call them without an emptiness test, so each
// must hold a function.
void VideoOverlay::Build(Transform& parent, std::function<void()> onClose,
                         std::function<void()> onClick) {
    RectTransform& rootRect = Element(parent, "AdVideo");
    GameObject& root = rootRect.GetGameObject();
    auto& canvas = root.AddComponent<Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    root.AddComponent<CanvasGroup>();
    _root = &root;
    Transform& body = root.GetTransform();

    Image& backdrop = Box(body, "Backdrop", kBackdrop);
    RectOf(backdrop).Stretch();  // takes every tap meant for the game below

    Image& picture = Box(body, "Picture", {0.3f, 0.3f, 0.6f, 1.0f}, 32.0f);
    picture.SetRaycastTarget(false);
    RectOf(picture).Place({0.5f, 0.5f}, {0.0f, 120.0f}, {960.0f, 640.0f});
    _picture = &picture;
    Label& title = Text(picture.GetGameObject().GetTransform(), "Title", "", 56.0f);
    title.SetBold(true);
    title.SetShadowColor({0.0f, 0.0f, 0.0f, 0.5f});
    RectOf(title).Stretch(30, 30, 30, 30);
    _title = &title;

    Image& track = Box(body, "Track", kTrack, 10.0f);
    track.SetRaycastTarget(false);
    RectOf(track).Place({0.5f, 0.5f}, {0.0f, -250.0f}, {960.0f, 20.0f});
    // Child of the track and stretched over it, so a fill amount of 0.25 covers a quarter of the
    // track's width.
    Image& bar = Box(track.GetGameObject().GetTransform(), "Bar", kBar, 10.0f);
    bar.SetRaycastTarget(false);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    RectOf(bar).Stretch();
    _progress = &bar;

    Label& countdown = Text(body, "Countdown", "", 44.0f);
    RectOf(countdown).Place({0.5f, 0.5f}, {0.0f, -320.0f}, {960.0f, 80.0f});
    _countdown = &countdown;

    Button& close = Control(body, "Close", "", kControl, &_closeCaption);
    RectOf(close).Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -80.0f}, {420.0f, 110.0f});
    // Skipping and closing share this callback, which gets no argument to tell them apart; its
    // owner has to know whether the video had finished.
    close.OnClick().AddListener([onClose = std::move(onClose)] { onClose(); });
    _close = &close;

    Button& learnMore = Control(body, "LearnMore", "Learn more", kLearnMore, nullptr);
    RectOf(learnMore).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 260.0f}, {600.0f, 130.0f});
    learnMore.OnClick().AddListener([onClick = std::move(onClick)] { onClick(); });
    _learnMore = &learnMore;

    root.SetActive(false);
}

void VideoOverlay::Hide() {
    if (GameObject* root = _root.Get(); root != nullptr && root->ActiveSelf()) {
        root->SetActive(false);
    }
}

bool VideoOverlay::IsShown() const {
    const GameObject* root = _root.Get();
    return root != nullptr && root->ActiveSelf();
}

void VideoOverlay::Show(float elapsed, float length, const std::string& network) {
    GameObject* root = _root.Get();
    if (root == nullptr) {
        return;
    }
    if (!root->ActiveSelf()) {
        root->SetActive(true);
    }
    // Example: 3.2 s of 15 leaves 11.8, shown as 12 s with the bar at about 0.21. Rounding up
    // keeps the countdown at 1 s until the end, so it goes to the reward text without showing 0.
    const bool complete = elapsed >= length;
    const float left = complete ? 0.0f : length - elapsed;
    if (Image* picture = _picture.Get()) {
        // A slow colour drift stands in for the moving picture.
        const float phase = elapsed * 0.8f;
        // Each channel swings around its own middle, red between 0.20 and 0.70, offset by about a
        // third of a turn so that they do not peak together. At 0.8 radians a second a cycle takes
        // roughly 7.9 s.
        picture->SetColor({0.45f + 0.25f * std::sin(phase), 0.35f + 0.2f * std::sin(phase + 2.1f),
                           0.55f + 0.25f * std::sin(phase + 4.2f), 1.0f});
    }
    if (Label* title = _title.Get()) {
        title->SetText(network + " video ad\n<size=36>Sponsored</size>");
    }
    if (Image* progress = _progress.Get()) {
        // With a length of 0 there is nothing to divide by; a full bar agrees with complete, which
        // is already true at 0 s.
        progress->SetFillAmount(length > 0.0f ? elapsed / length : 1.0f);
    }
    if (Label* countdown = _countdown.Get()) {
        countdown->SetText(complete ? "Reward earned"
                                    : "Reward in " +
                                          std::to_string(static_cast<int>(std::ceil(left))) + " s");
    }
    if (Label* caption = _closeCaption.Get()) {
        caption->SetText(complete ? "Close" : "Skip (no reward)");
    }
}

std::string VideoOverlay::CountdownText() const {
    const Label* countdown = _countdown.Get();
    return countdown ? countdown->Text() : std::string();
}

std::string VideoOverlay::CloseText() const {
    const Label* caption = _closeCaption.Get();
    return caption ? caption->Text() : std::string();
}

}  // namespace rue::engine::ads
