#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Render/Color.h"

namespace rue::engine {

// Text with inline style tags, as labels show it:
//   <color=#RRGGBBAA> ... </color>   (also #RRGGBB, or quoted)
//   <b> ... </b>                     bold
//   <size=N> ... </size>             N canvas units, or N% of the label's size
// Tags nest; a closing tag ends the innermost of its kind. Anything that is
// not one of these tags, or is malformed, is ordinary text.
namespace RichText {

// A piece of text with one style. Line breaks stay inside `text`.
struct Run {
    std::string text;
    Color color;
    float size = 0.0f;
    bool bold = false;

    friend bool operator==(const Run&, const Run&) = default;
};

// Splits `text` into styled runs, starting from the label's own style.
// Adjacent runs of the same style are merged; empty runs are dropped.
std::vector<Run> Parse(std::string_view text, const Color& color, float size, bool bold);

// The text a player reads: every recognised tag removed.
std::string VisibleText(std::string_view text);

}  // namespace RichText
}  // namespace rue::engine
