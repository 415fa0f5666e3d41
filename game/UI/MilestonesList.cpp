/*
 * Builds the milestones window once, closed, and wires its opening and closing parts together. The
 * dimmed backdrop and the list are siblings under the canvas, so they are shown and hidden
 * separately. SpawnUnlocks sits on the list object and receives the row template, the content to
 * put rows in and the objects that change with the menu. The close button's listener undoes the
 * opening, and MenuCloser routes other ways of closing through that same button.
 */
#include "game/UI/MilestonesList.h"

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Prefab.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "game/UI/Layout.h"
#include "game/UI/MenuCloser.h"
#include "game/UI/SpawnUnlocks.h"
#include "game/UI/UISafeArea.h"
#include "game/UI/UnlockUI.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

using engine::Color;
using layout::Put;
using layout::RectOf;

constexpr float kRowHeight = 140.0f;
// The panel's width: a portrait screen's 1080 reference units less margins.
constexpr float kPanelWidth = 1000.0f;
// Row height plus this gap equals SpawnUnlocks::RowHeight, so rows start exactly that far apart.
// Changing kRowHeight alters the gap and not the distance between rows.
constexpr float kSpacing = SpawnUnlocks::RowHeight - kRowHeight;
constexpr Color kReached{0.80f, 0.93f, 0.74f, 1.0f};
constexpr Color kNotReached{0.95f, 0.93f, 0.89f, 1.0f};

// The template of one row: its background, icon, description and level.
engine::Prefab RowTemplate(const UIColors& colors, const GeneratorIcons& icons) {
    // The builder captures `colors` and `icons` by reference, so both must outlive the returned
    // prefab and its copies.
    return engine::Prefab{
        "Milestone", [&colors, &icons](engine::GameObject& row) {
            auto& rect = row.AddComponent<engine::RectTransform>();
            rect.SetSizeDelta({0.0f, kRowHeight});
            engine::Transform& t = row.GetTransform();
            engine::Image& background = widgets::Panel(t, "Background", kNotReached, 24.0f);
            RectOf(background).Stretch();
            // The row's background and icon let pointer hits pass, so they don't come between a
            // finger and the scroll view behind.
            background.SetRaycastTarget(false);
            engine::Image& icon = widgets::Panel(t, "Icon", Color{1, 1, 1, 1}, 0.0f);
            RectOf(icon).Place({0.0f, 0.5f}, {0.0f, 0.5f}, {20.0f, 0.0f}, {104.0f, 104.0f});
            icon.SetPreserveAspect(true);
            icon.SetRaycastTarget(false);
            engine::Label& description = widgets::Text(t, "Description", "", 40.0f);
            description.SetAlignment(engine::Label::HorizontalAlign::Left,
                                     engine::Label::VerticalAlign::Middle);
            description.SetAutoSize(true, 22.0f);
            // Leaves room for its neighbours: the icon ends at 20 + 104 = 124 from the left, 20
            // short of 144, and the level starts 24 + 220 = 244 from the right, 6 short of 250.
            RectOf(description).Stretch(144, 10, 250, 10);
            engine::Label& level = widgets::Text(t, "Level", "", 38.0f);
            level.SetBold(true);
            level.SetAlignment(engine::Label::HorizontalAlign::Right,
                               engine::Label::VerticalAlign::Middle);
            RectOf(level).Place({1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f}, {220.0f, 100.0f});
            // Added last, since it takes the addresses of the widgets made above.
            row.AddComponent<UnlockUI>(UnlockUI::Widgets{&description, &level, &icon, &background},
                                       colors, icons, kReached, kNotReached);
        }};
}

}  // namespace

SpawnUnlocks& BuildMilestonesList(engine::Transform& canvas, const MilestonesListParts& parts,
                                  const UIColors& colors, const GeneratorIcons& icons) {
    engine::Image& background =
        widgets::Panel(canvas, "Menu Background", widgets::Palette::Backdrop, 0.0f);
    RectOf(background).Stretch();
    engine::GameObject& backgroundObject = background.GetGameObject();
    // An inactive backdrop is also what makes MenuBackKey treat this menu as closed.
    backgroundObject.SetActive(false);

    // The list keeps to the screen's safe area, and is drawn after (over)
    // its dimmed background, which covers the whole canvas.
    engine::RectTransform& area = widgets::Filling(canvas, "Milestones Area");
    area.GetGameObject().AddComponent<UISafeArea>(&area);
    engine::RectTransform& list = widgets::Filling(area.GetTransform(), "Milestones");
    engine::GameObject& listObject = list.GetGameObject();
    engine::Transform& l = list.GetTransform();
    engine::Image& panel = widgets::Panel(l, "Panel", widgets::Palette::Panel, 36.0f);
    // As wide as a portrait screen allows, and no wider on a landscape one.
    engine::RectTransform& panelRect = RectOf(panel);
    // Both horizontal anchors meet in the middle, so the width is fixed, while the vertical ones
    // span the parent and let the height follow the screen.
    panelRect.SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    panelRect.SetPivot({0.5f, 0.5f});
    // Its foot stays clear of the bottom row of the screen, where the save
    // failure notice shows.
    panelRect.SetSizeDelta({kPanelWidth, -360.0f});
    // The height is 360 less than the parent's, 180 at each end; moving up by 30 makes that 210
    // below and 150 above.
    panelRect.SetAnchoredPosition({0.0f, 30.0f});
    engine::Transform& p = panel.GetGameObject().GetTransform();
    engine::Label& title = widgets::Text(p, "Title", "Milestones", 66.0f, widgets::Palette::Title);
    title.SetBold(true);
    RectOf(title).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {700.0f, 100.0f});

    engine::Image& viewport = widgets::Panel(p, "Viewport", Color{0, 0, 0, 0.15f}, 24.0f);
    // The 160 is the top inset: the title takes 30 + 100 = 130 there, which leaves 30 between it
    // and the rows.
    RectOf(viewport).Stretch(30, 30, 30, 160);
    viewport.GetGameObject().AddComponent<engine::RectMask>();
    auto& scroll = viewport.GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content =
        widgets::Element(viewport.GetGameObject().GetTransform(), "Content");
    // Pinned to the viewport's top edge at full width with the pivot on top, so the content grows
    // downwards as rows are added and the first row stays at the top.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, 0.0f});
    auto& layout = content.GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(kSpacing);
    layout.SetPadding({12, 12, 0, 0});
    // The content is as tall as its rows, so the scroll view can reach them all.
    layout.SetFitHeight(true);
    scroll.SetContent(&content);

    auto& spawn = listObject.AddComponent<SpawnUnlocks>(
        SpawnUnlocks::MenuObjects{&backgroundObject, parts.buyOption, parts.menuButton},
        parts.levelMultipliers, RowTemplate(colors, icons), parts.manager, &content);

    engine::Button& close =
        widgets::TextButton(p, "Close Button", "X", widgets::Palette::Close, 48.0f);
    // On the 1000 wide panel the button starts at 1000 - 24 - 96 = 880, clear of the centred
    // title, which ends at 850.
    RectOf(close).Place({1.0f, 1.0f}, {1.0f, 1.0f}, {-24.0f, -24.0f}, {96.0f, 96.0f});
    // The listener outlives this call and `parts` may not, so it captures copies of the references
    // rather than `parts` itself.
    const engine::Ref<engine::GameObject> listRef(listObject);
    const engine::Ref<engine::GameObject> backgroundRef(backgroundObject);
    const engine::Ref<engine::GameObject> buyOption = parts.buyOption;
    const engine::Ref<engine::GameObject> menuButton = parts.menuButton;
    close.OnClick().AddListener([listRef, backgroundRef, buyOption, menuButton] {
        for (const auto& hidden : {listRef, backgroundRef}) {
            // A reference may be empty by the time of the click, or from the start if the caller
            // gave none; such an object is skipped.
            if (hidden) {
                hidden->SetActive(false);
            }
        }
        for (const auto& shown : {buyOption, menuButton}) {
            if (shown) {
                shown->SetActive(true);
            }
        }
    });
    // A tap on the backdrop or the back key thus runs the listener above, so the buy option and
    // the menu button come back in those cases too.
    backgroundObject.AddComponent<MenuCloser>(&close);
    listObject.SetActive(false);
    return spawn;
}

}  // namespace rue
