#pragma once

#include <string>

#include "engine/Math/MathUtil.h"
#include "engine/Render/Color.h"

namespace rue::engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Slider;
class Transform;
}  // namespace rue::engine

// Small builders for the menus' interface elements, the way an editor would
// lay them out: each makes an object with a RectTransform under `parent` and
// the components of one kind of element. Placement is left to the caller
// through the returned element's RectTransform.
namespace rue::widgets {

// The menus' colours.
struct Palette {
    static constexpr engine::Color Backdrop{0.0f, 0.0f, 0.0f, 0.55f};
    static constexpr engine::Color Panel{0.16f, 0.19f, 0.33f, 0.97f};
    static constexpr engine::Color Row{0.24f, 0.28f, 0.45f, 1.0f};
    // Light cards for rows whose rich text uses the content's dark colours.
    static constexpr engine::Color Card{0.99f, 0.96f, 0.89f, 1.0f};
    static constexpr engine::Color Title{1.0f, 0.95f, 0.82f, 1.0f};
    static constexpr engine::Color Text{0.94f, 0.94f, 0.96f, 1.0f};
    static constexpr engine::Color Accept{0.30f, 0.69f, 0.31f, 1.0f};
    static constexpr engine::Color Action{0.96f, 0.62f, 0.13f, 1.0f};
    static constexpr engine::Color Neutral{0.42f, 0.48f, 0.70f, 1.0f};
    static constexpr engine::Color Close{0.85f, 0.26f, 0.22f, 1.0f};
    static constexpr engine::Color Badge{0.93f, 0.16f, 0.16f, 1.0f};
    static constexpr engine::Color Track{0.10f, 0.12f, 0.22f, 1.0f};
};

// An empty element.
engine::RectTransform& Element(engine::Transform& parent, const std::string& name);
// An element that fills its parent, inset by `margin` on every side.
engine::RectTransform& Filling(engine::Transform& parent, const std::string& name,
                               float margin = 0.0f);

// A coloured rectangle with rounded corners.
engine::Image& Panel(engine::Transform& parent, const std::string& name, const engine::Color& color,
                     float cornerRadius = 24.0f);

// A text; rich-text tags are honoured.
engine::Label& Text(engine::Transform& parent, const std::string& name, const std::string& text,
                    float fontSize, const engine::Color& color = {1.0f, 1.0f, 1.0f, 1.0f});

// A button: a coloured rectangle that takes taps, with a centred caption as
// its child (empty caption: none).
engine::Button& TextButton(engine::Transform& parent, const std::string& name,
                           const std::string& caption, const engine::Color& color,
                           float fontSize = 40.0f);

// The caption of a button made by TextButton, or nullptr.
engine::Label* CaptionOf(const engine::Button& button);

// A round red dot in the top-right corner of `owner`, hidden until shown.
engine::GameObject& Badge(engine::Transform& owner, const std::string& name);

// A menu window: a dimmed backdrop over the whole screen that takes every
// tap, a panel of `size` with `title` at its top and a close button in its
// top-right corner that hides the window. A tap on the backdrop outside the
// panel and the back key close it as the button does (MenuCloser). Built
// hidden.
struct MenuWindow {
    engine::GameObject* Window = nullptr;
    engine::Transform* Body = nullptr;  // the panel, where the content goes
    engine::Button* Close = nullptr;
};
MenuWindow Window(engine::Transform& parent, const std::string& name, const std::string& title,
                  const engine::Vector2& size);

// A list that scrolls inside `body` (a window's panel), inset 30 units on
// three sides and `top` from its top: a transparent viewport that takes the
// drags between the rows and clips them, and the content element the rows
// go in, top to bottom, 16 units apart, its height fitted to them. Gives
// the content.
engine::RectTransform& ScrollingList(engine::Transform& body, float top);

// A horizontal slider from `minValue` to `maxValue`: a track, a fill from the
// left and a round handle.
engine::Slider& HorizontalSlider(engine::Transform& parent, const std::string& name, float minValue,
                                 float maxValue);

}  // namespace rue::widgets
