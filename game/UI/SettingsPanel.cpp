/*
 * Builds the settings window by walking a cursor down from the top: volume rows first, then two
 * switch buttons, then the links. The window's height is worked out beforehand from the same steps
 * the cursor takes, so the two have to stay in agreement. A component added to each control's own
 * object does the work, and listeners on the control forward its events there. The listeners hold
 * a Ref and test it before every call, so an event arriving after the component is gone does
 * nothing.
 */
#include "game/UI/SettingsPanel.h"

#include <string>

#include "engine/Scene/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Slider.h"
#include "game/Audio/VolumeSlider.h"
#include "game/UI/BatterySaverButton.h"
#include "game/UI/ExternalLinkButton.h"
#include "game/UI/NotationButton.h"
#include "game/UI/SaveSlider.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

// The lowest slider position: 20 x ln(0) would be no finite level.
constexpr float kMinimumVolume = 0.0001f;
// Distance from one volume row to the next; a row is 120 high, which leaves 30 free between two
// rows.
constexpr float kRowHeight = 150.0f;
// Where the first row starts, measured from the top edge of the body; negative values go down. The
// height formula uses the same constant with its sign turned.
constexpr float kTop = -170.0f;

// The result is dereferenced without a test, so the component has to sit on an object that carries
// a RectTransform.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.GetGameObject().GetComponent<engine::RectTransform>();
}

void AddVolumeRow(engine::Transform& body, const VolumeContent& volume, float y,
                  engine::AudioMixer& mixer) {
    engine::RectTransform& row = widgets::Element(body, volume.Label + "Row");
    row.Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {860.0f, 120.0f});
    engine::Label& label =
        widgets::Text(row.GetTransform(), "Label", volume.Label, 46.0f, widgets::Palette::Text);
    label.SetAlignment(engine::Label::HorizontalAlign::Left, engine::Label::VerticalAlign::Middle);
    RectOf(label).Place({0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {260.0f, 100.0f});

    // The range starts at kMinimumVolume instead of 0, so the slider cannot hand a zero to the
    // logarithm.
    engine::Slider& slider = widgets::HorizontalSlider(row.GetTransform(), volume.Label + "Slider",
                                                       kMinimumVolume, 1.0f);
    RectOf(slider).Place({1.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {580.0f, 90.0f});
    // The default is put in before any listener exists and without a notification, so building the
    // row counts as no change by the player.
    slider.SetValueWithoutNotify(volume.DefaultVolume);
    engine::GameObject& object = slider.GetGameObject();
    auto& save = object.AddComponent<SaveSlider>(volume.PrefsKey, volume.DefaultVolume);
    auto& drive = object.AddComponent<VolumeSlider>(mixer, volume.MixerParameter);
    const engine::Ref<SaveSlider> saveRef(save);
    const engine::Ref<VolumeSlider> driveRef(drive);
    // Each change reaches both components, while StoreValue is called on release alone: a drag
    // passing through fifty values ends in one StoreValue call.
    slider.OnValueChanged().AddListener([saveRef](float value) {
        if (saveRef) {
            saveRef->OnSliderValueChanged(value);
        }
    });
    slider.OnValueChanged().AddListener([driveRef](float value) {
        if (driveRef) {
            driveRef->SetVolume(value);
        }
    });
    slider.OnRelease().AddListener([saveRef](float /*value*/) {
        if (saveRef) {
            saveRef->StoreValue();
        }
    });
}

void AddLinkButton(engine::Transform& body, const LinkContent& link, std::size_t index, float y) {
    // The index keeps the object names apart even when two links share a label: Link0, Link1 and
    // so on.
    engine::Button& button = widgets::TextButton(body, "Link" + std::to_string(index), link.Label,
                                                 widgets::Palette::Neutral);
    RectOf(button).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {700.0f, 110.0f});
    auto& opener = button.GetGameObject().AddComponent<ExternalLinkButton>(link.Url);
    const engine::Ref<ExternalLinkButton> ref(opener);
    button.OnClick().AddListener([ref] {
        if (ref) {
            ref->OnClick();
        }
    });
}

// A switch of the settings: a button whose component T shows the choice on
// its caption and changes it on a press.
template <typename T>
void AddSwitchButton(engine::Transform& body, const char* name, const char* caption, float y) {
    // T is created without arguments and has to offer OnClick(), which the listener calls.
    engine::Button& button = widgets::TextButton(body, name, caption, widgets::Palette::Neutral);
    RectOf(button).Place({0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {700.0f, 110.0f});
    auto& component = button.GetGameObject().AddComponent<T>();
    const engine::Ref<T> ref(component);
    button.OnClick().AddListener([ref] {
        if (ref) {
            ref->OnClick();
        }
    });
}

}  // namespace

// With 3 volumes and 2 links the height is 170 + 450 + 20 + 520 + 40 = 1200. The cursor places the
// volumes at -170, -320 and -470, the switches at -640 and -770 and the links at -900 and -1030.
// The last link is 110 high and ends at -1140, so 60 stay free below it.
engine::GameObject& BuildSettingsPanel(engine::Transform& parent, const MenusContent& content,
                                       engine::AudioMixer& mixer) {
    // Title, the sliders, a gap, the battery saver and the notation, the
    // links, and a margin under the last one.
    const float height = -kTop + kRowHeight * static_cast<float>(content.Volumes.size()) + 20.0f +
                         130.0f * static_cast<float>(content.Links.size() + 2) + 40.0f;
    const widgets::MenuWindow window =
        widgets::Window(parent, "SettingsMenu", "Settings", {960.0f, height});
    float y = kTop;
    for (const VolumeContent& volume : content.Volumes) {
        AddVolumeRow(*window.Body, volume, y, mixer);
        y -= kRowHeight;
    }
    // This gap and the steps of 130 below are also written into the height formula; changing one
    // without the other cuts off the last button or leaves an empty strip.
    y -= 20.0f;
    AddSwitchButton<BatterySaverButton>(*window.Body, "BatterySaver", "Battery saver: Off", y);
    y -= 130.0f;
    AddSwitchButton<NotationButton>(*window.Body, "Notation", "Notation: Names", y);
    y -= 130.0f;
    for (std::size_t i = 0; i < content.Links.size(); ++i) {
        AddLinkButton(*window.Body, content.Links[i], i, y);
        y -= 130.0f;
    }
    return *window.Window;
}

}  // namespace rue
