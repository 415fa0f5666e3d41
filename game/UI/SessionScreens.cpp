/*
 * Builds four pieces of interface in code: the welcome-back panel, the save failure banner, the
 * save code controls and the developer window. Each builder creates its widgets under the given
 * parent, adds the component that runs them or attaches click listeners, and returns that
 * component or the window. Listeners hold Refs and test them at each click, so a click whose
 * target is gone does nothing. The small helpers at the top cover placement from the top centre
 * and hiding on a click.
 */
#include "game/UI/SessionScreens.h"

#include <exception>
#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/UI/DoubleAwayEarnings.h"
#include "game/UI/SaveCodeButtons.h"
#include "game/UI/SaveFailureNotice.h"
#include "game/UI/WelcomeBack.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

using engine::Vector2;

// For components on UI elements alone: the object must carry a RectTransform, since the result is
// used without a test.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::RectTransform>();
}

// A text placed from the top centre of `body`, `y` down, `width` x `height`.
engine::Label& TextAt(engine::Transform& body, const std::string& name, const std::string& text,
                      float fontSize, const engine::Color& color, float y, float width,
                      float height) {
    engine::Label& label = widgets::Text(body, name, text, fontSize, color);
    // Positions grow upwards from the anchor, so the distance down is negated: a y of 170 puts the
    // top edge 170 units below the top of the body.
    RectOf(label).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -y}, {width, height});
    return label;
}

engine::Button& ButtonAt(engine::Transform& body, const std::string& name,
                         const std::string& caption, const engine::Color& color, float y,
                         float width) {
    engine::Button& button = widgets::TextButton(body, name, caption, color, 52.0f);
    RectOf(button).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -y}, {width, 150.0f});
    return button;
}

void HideOnClick(engine::Button& button, engine::GameObject& target) {
    const engine::Ref<engine::GameObject> ref(target);
    button.OnClick().AddListener([ref] {
        if (ref) {
            ref->SetActive(false);
        }
    });
}

}  // namespace

WelcomeBack& BuildWelcomeBackPanel(engine::Transform& parent, Currency& currency) {
    const widgets::MenuWindow window =
        widgets::Window(parent, "Welcome Back Window", "Welcome back!", Vector2{900.0f, 980.0f});
    engine::Transform& body = *window.Body;
    engine::Label& duration =
        TextAt(body, "Duration", "", 54.0f, widgets::Palette::Text, 170.0f, 800.0f, 180.0f);
    duration.SetWordWrap(true);
    TextAt(body, "Earned", "Your shops earned", 46.0f, widgets::Palette::Text, 400.0f, 800.0f,
           80.0f);
    engine::Label& amount =
        TextAt(body, "Amount", "", 84.0f, widgets::Palette::Title, 490.0f, 800.0f, 130.0f);
    amount.SetBold(true);
    amount.SetAutoSize(true, 40.0f);
    engine::Button& collect =
        ButtonAt(body, "Collect", "Collect", widgets::Palette::Accept, 720.0f, 520.0f);
    HideOnClick(collect, *window.Window);
    // Beside Collect while a video is ready (DoubleAwayEarnings places both).
    engine::Button& twice =
        ButtonAt(body, "Double It", "Double it", widgets::Palette::Action, 720.0f, 390.0f);

    // The components live on an element of their own beside the window, so hiding the window
    // leaves their object active.
    engine::RectTransform& holder = widgets::Element(parent, "Welcome Back");
    WelcomeBack& welcome = holder.GetGameObject().AddComponent<WelcomeBack>(
        &duration, &amount, window.Window, currency);
    // "Double it" is built at the same centred spot and height as Collect, so the two overlap
    // until this component places them.
    holder.GetGameObject().AddComponent<DoubleAwayEarnings>(&welcome, &twice, &collect, &amount,
                                                            currency);
    return welcome;
}

SaveFailureNotice& BuildSaveFailureNotice(engine::Transform& parent,
                                          engine::Ref<SaveSystem> saveSystem) {
    // At the bottom, between the menu button (30 to 220 from the left) and
    // the buy-quantity selector (from 720): over the road, below every
    // menu's window, clear of every title and close button and of the
    // shops' panels.
    engine::Image& banner =
        widgets::Panel(parent, "Save Failure Banner", widgets::Palette::Close, 28.0f);
    // Spans 236 to 704 from the left, 16 units clear of both the menu button and the selector;
    // moving either of those needs new numbers here.
    RectOf(banner).Place({0.0f, 0.0f}, {0.0f, 0.0f}, {236.0f, 20.0f}, {468.0f, 150.0f});
    banner.SetRaycastTarget(false);
    engine::Label& text = widgets::Text(banner.GetGameObject().GetTransform(), "Text", "", 34.0f,
                                        widgets::Palette::Text);
    text.SetWordWrap(true);
    text.SetBestFit(20.0f);
    RectOf(text).Stretch(18.0f, 10.0f, 18.0f, 10.0f);
    // Starts hidden, and SaveFailureNotice switches it on and off. That component therefore sits
    // on a separate element, which the switching does not touch.
    banner.GetGameObject().SetActive(false);

    engine::RectTransform& holder = widgets::Element(parent, "Save Failure Notice");
    return holder.GetGameObject().AddComponent<SaveFailureNotice>(std::move(saveSystem),
                                                                  &banner.GetGameObject(), &text);
}

SaveCodeButtons& BuildSaveCodes(engine::GameObject& settings, engine::Transform& parent,
                                engine::Ref<SaveSystem> saveSystem, std::function<void()> restart) {
    // Two buttons side by side and a status line under them, below whatever
    // the settings hold: the panel grows by their height.
    constexpr float RowsHeight = 220.0f;
    engine::GameObject* panel = nullptr;
    // The settings object must already have a direct child called Panel, as the rest of the
    // function builds on it. The loop does not stop at a match, so with several the last one is
    // used.
    for (engine::Transform* child : settings.GetTransform().Children()) {
        if (child->GetGameObject().Name() == "Panel") {
            panel = &child->GetGameObject();
        }
    }
    engine::RectTransform& panelRect = *panel->GetComponent<engine::RectTransform>();
    // Adds to the size already there: a height delta of 800 becomes 1020. Calling this twice for
    // the same settings would grow the panel twice.
    panelRect.SetSizeDelta(panelRect.SizeDelta() + Vector2{0.0f, RowsHeight});
    engine::Transform& body = panel->GetTransform();
    engine::Button& exportButton =
        widgets::TextButton(body, "ExportSave", "Export save", widgets::Palette::Neutral);
    // The two buttons are 340 wide and centred 180 to either side of the middle, so they cover
    // -350 to -10 and 10 to 350, with a gap of 20.
    RectOf(exportButton).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {-180.0f, 120.0f}, {340.0f, 110.0f});
    engine::Button& importButton =
        widgets::TextButton(body, "ImportSave", "Import save", widgets::Palette::Neutral);
    RectOf(importButton).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {180.0f, 120.0f}, {340.0f, 110.0f});
    engine::Label& status =
        widgets::Text(body, "SaveCodeStatus", "", 36.0f, widgets::Palette::Text);
    RectOf(status).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 40.0f}, {860.0f, 64.0f});

    const widgets::MenuWindow window =
        widgets::Window(parent, "Import Window", "Import a save", Vector2{900.0f, 1160.0f});
    engine::Label& details =
        TextAt(*window.Body, "Details", "", 44.0f, widgets::Palette::Text, 160.0f, 800.0f, 740.0f);
    details.SetWordWrap(true);
    details.SetBestFit(28.0f);
    engine::RectTransform& confirm = widgets::Element(*window.Body, "Confirm");
    confirm.Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {800.0f, 150.0f});
    engine::Button& accept = widgets::TextButton(confirm.GetTransform(), "Import", "Import",
                                                 widgets::Palette::Action, 52.0f);
    // Import fills the left 380 of the 800 wide row and Cancel the right 380, leaving 40 between
    // them.
    RectOf(accept).Place({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {380.0f, 150.0f});
    engine::Button& cancel = widgets::TextButton(confirm.GetTransform(), "Cancel", "Cancel",
                                                 widgets::Palette::Neutral, 52.0f);
    RectOf(cancel).Place({1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {380.0f, 150.0f});
    engine::Button& ok =
        widgets::TextButton(*window.Body, "OK", "OK", widgets::Palette::Neutral, 52.0f);
    // OK takes the same place as the Confirm row, 60 above the bottom, so just one of them may be
    // active at a time; ShowWindow keeps to that.
    RectOf(ok).Place({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {380.0f, 150.0f});
    ok.GetGameObject().SetActive(false);

    SaveCodeButtons::Parts parts;
    parts.status = &status;
    parts.window = window.Window;
    parts.details = &details;
    parts.confirm = &confirm.GetGameObject();
    parts.acknowledge = &ok.GetGameObject();
    parts.settings = &settings;
    // Added to the settings object itself, so that opening the settings enables the component and
    // clears the old status line.
    auto& buttons =
        settings.AddComponent<SaveCodeButtons>(std::move(saveSystem), parts, std::move(restart));
    const engine::Ref<SaveCodeButtons> ref(buttons);
    // The outer lambda may borrow ref because bind is used only inside this function. The listener
    // copies ref and the member pointer, since it lives on after the function returns.
    const auto bind = [&ref](engine::Button& button, void (SaveCodeButtons::*action)()) {
        button.OnClick().AddListener([ref, action] {
            if (SaveCodeButtons* target = ref.Get()) {
                (target->*action)();
            }
        });
    };
    bind(exportButton, &SaveCodeButtons::Export);
    bind(importButton, &SaveCodeButtons::Import);
    bind(accept, &SaveCodeButtons::Confirm);
    bind(cancel, &SaveCodeButtons::Close);
    bind(ok, &SaveCodeButtons::Close);
    // The window's own close button goes through Close too, so leaving the window this way also
    // drops the pending import.
    bind(*window.Close, &SaveCodeButtons::Close);
    return buttons;
}

engine::GameObject& BuildDeveloperCommands(engine::Transform& parent,
                                           engine::Ref<SaveSystem> saveSystem) {
    const widgets::MenuWindow window =
        widgets::Window(parent, "Developer Window", "Developer", Vector2{800.0f, 760.0f});
    engine::Transform& body = *window.Body;
    // The rows run down from the top: Save from 180 to 330, Delete all from 370 to 520 and the
    // status from 560 to 700, each 40 apart.
    engine::Label& status =
        TextAt(body, "Status", "", 40.0f, widgets::Palette::Text, 560.0f, 700.0f, 140.0f);
    status.SetWordWrap(true);
    engine::Button& save = ButtonAt(body, "Save", "Save", widgets::Palette::Action, 180.0f, 500.0f);
    engine::Button& deleteAll =
        ButtonAt(body, "Delete All", "Delete all", widgets::Palette::Close, 370.0f, 500.0f);
    const engine::Ref<engine::Label> statusRef(status);
    save.OnClick().AddListener([saveSystem, statusRef] {
        if (!saveSystem || !statusRef) {
            return;
        }
        statusRef->SetText(saveSystem->Save() ? "Saved." : "The save failed; see the log.");
    });
    deleteAll.OnClick().AddListener([saveSystem, statusRef] {
        if (!saveSystem || !statusRef) {
            return;
        }
        // A failure to delete is shown in the window instead of leaving the click handler as an
        // exception.
        try {
            saveSystem->DeleteAllFiles();
            statusRef->SetText("Every save file is deleted; the next save writes a new one.");
        } catch (const std::exception& error) {
            statusRef->SetText(std::string("Could not delete: ") + error.what());
        }
    });

    engine::Button& open =
        widgets::TextButton(parent, "Developer", "Dev", widgets::Palette::Neutral, 40.0f);
    RectOf(open).Place({0.0f, 1.0f}, {0.0f, 1.0f}, {20.0f, -20.0f}, {140.0f, 90.0f});
    const engine::Ref<engine::GameObject> windowRef(window.Window);
    open.OnClick().AddListener([windowRef, statusRef] {
        if (windowRef) {
            // Clears the result of an earlier command, so a "Saved." from last time is not taken
            // for a new one.
            if (statusRef) {
                statusRef->SetText("");
            }
            windowRef->SetActive(true);
        }
    });
    return *window.Window;
}

}  // namespace rue
