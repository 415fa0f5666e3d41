/*
 * Shows a two-line payout text that an animation clip reveals, pops, raises, fades and hides.
 * BuildBonusDisplay makes an area object that carries the animation and the component, with the
 * label as its child; Awake hands the component to the manager. Show then only sets the text and
 * plays the clip, which writes the label's active flag, font size, height and alpha, so Show has
 * none of them to reset between popups.
 */
#include "game/UI/BonusDisplay.h"

#include <memory>
#include <utility>

#include "engine/Animation/Animation.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/DataAssets/BulleManager.h"
#include "game/UI/Widgets.h"

namespace rue {

BonusDisplay::BonusDisplay(engine::Ref<engine::Label> label, BulleManager* manager,
                           engine::Ref<engine::Animation> animation)
    : _label(std::move(label)), _manager(manager), _animation(std::move(animation)) {}

void BonusDisplay::Awake() {
    if (_manager != nullptr) {
        _manager->RegisterBonusDisplay(this);
    }
    if (engine::Label* label = _label.Get()) {
        // Only the label's object is switched off: the animation sits on the parent in
        // BuildBonusDisplay, so it stays active and can turn the label on again.
        label->GetGameObject().SetActive(false);
    }
}

void BonusDisplay::Show(const std::string& real, const std::string& unit) {
    if (engine::Label* label = _label.Get()) {
        label->SetText("+ " + real + "\n" + unit);
    }
    if (engine::Animation* animation = _animation.Get()) {
        animation->Play();
    }
}

namespace {

constexpr engine::Color kGold{1.0f, 0.84f, 0.20f, 1.0f};
constexpr float kRise = 120.0f;  // canvas units over the clip
constexpr float kFontSize = 84.0f;

// Shows the label at once, pops it to 1.2 times its size and back, lets it
// rise, fades it over the last third and hides it at the end.
std::shared_ptr<engine::AnimationClip> PopupClip(float seconds) {
    using engine::AnimatedProperty;
    // The rise and fade keys scale with `seconds`, but the pop keys are fixed and end at 0.3 s, so
    // a clip shorter than that ends before the label settles at its normal size.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "BonusPopup";
    clip->length = seconds;
    clip->tracks.push_back(
        engine::MakeTrack("Label", AnimatedProperty::Active, {{0.0f, 1.0f}, {seconds, 0.0f}}));
    // The UI ignores transform scales: the pop is drawn through the font size.
    clip->tracks.push_back(
        engine::MakeCustomTrack("Label", {{0.0f, 0.4f}, {0.15f, 1.2f}, {0.3f, 1.0f}},
                                [](engine::GameObject& target, float scale) {
                                    if (auto* label = target.GetComponent<engine::Label>()) {
                                        // Scaled from the constant and not from the current size,
                                        // so repeated frames don't compound: 33.6 at the start,
                                        // 100.8 at the peak, 84 at rest.
                                        label->SetFontSize(kFontSize * scale);
                                    }
                                }));
    clip->tracks.push_back(engine::MakeCustomTrack(
        "Label", {{0.0f, 0.0f}, {seconds, kRise}}, [](engine::GameObject& target, float y) {
            if (auto* rect = target.GetComponent<engine::RectTransform>()) {
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
            }
        }));
    // With the default 2 s clip the text stays opaque until about 1.33 s and reaches zero alpha at
    // 2 s.
    clip->tracks.push_back(engine::MakeCustomTrack(
        "Label", {{0.0f, 1.0f}, {seconds * 2.0f / 3.0f, 1.0f}, {seconds, 0.0f}},
        [](engine::GameObject& target, float alpha) {
            if (auto* group = target.GetComponent<engine::CanvasGroup>()) {
                group->SetAlpha(alpha);
            }
        }));
    return clip;
}

}  // namespace

BonusDisplay& BuildBonusDisplay(engine::Transform& canvas, BulleManager& manager, float seconds) {
    engine::Scene& scene = canvas.GetGameObject().GetScene();
    engine::Scene::BuildScope scope(scene);
    engine::RectTransform& area = widgets::Element(canvas, "BonusDisplay");
    area.Place({0.5f, 0.62f}, {0.0f, 0.0f}, {900.0f, 260.0f});
    engine::GameObject& object = area.GetGameObject();

    // The object's name must stay "Label", the name that the clip's tracks target.
    engine::Label& label = widgets::Text(object.GetTransform(), "Label", "", kFontSize, kGold);
    label.SetBold(true);
    label.SetShadowColor({0.0f, 0.0f, 0.0f, 0.5f});
    // Gold over the awnings' stripes and the sky reads only with a ring.
    label.SetOutline({0.25f, 0.12f, 0.02f, 0.9f}, 4.0f);
    auto* labelRect = label.GetGameObject().GetComponent<engine::RectTransform>();
    labelRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    labelRect->SetSizeDelta({0.0f, 0.0f});
    // The fade track writes to this group; without it the alpha keys would do nothing.
    auto& group = label.GetGameObject().AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);  // the popup never takes a tap meant for the street

    auto& animation = object.AddComponent<engine::Animation>(PopupClip(seconds));
    return object.AddComponent<BonusDisplay>(&label, &manager, &animation);
}

}  // namespace rue
