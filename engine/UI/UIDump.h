#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/UI/Rect.h"
#include "engine/UI/TextMeasure.h"

namespace rue::engine {

class Canvas;
class Component;
class Graphic;
class Scene;

// One UI element as the player sees it on the screen.
//
// Rectangles are in window pixels counted as a window counts them: from the
// TOP-left corner, x to the right and y DOWN (so `x / width, y / height` of
// a point is what an input script taps). `rect` is the element's own
// rectangle (for a panel in the street, the bounds of its four corners as
// seen), `shown` the part of it inside its masks and the window.
struct DumpedElement {
    std::string path;  // object names from the root canvas down, '/' between
    Rect rect;
    Rect shown;
    bool world = false;      // on a canvas in the street (a shop's panel)
    bool drawn = false;      // something is seen: not fully transparent
    float alpha = 1.0f;      // the canvas groups' and its colour's, combined
    bool takesTaps = false;  // a tap on it stops here (a ray-cast target)
    // What answers a tap on it: the path of the nearest object, from the
    // element up, with a click, press, drag or wheel handler; empty when
    // nothing does (it swallows taps, or takes none).
    std::string answeredBy;
    bool isLabel = false;
    std::string text;  // labels: what the player reads, tags stripped
    TextFit fit = TextFit::Unmeasured;
    // Labels, when measured: where the lines of text are drawn, placed in
    // the rectangle by the label's alignment.
    Rect textRect;

    // Not for printing: the objects themselves, valid until the scene
    // changes (tests compare them).
    const Graphic* graphic = nullptr;
    const Component* handler = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas it is drawn with
};

// What the screen shows now.
struct UIDump {
    int width = 0;
    int height = 0;
    Rect safeArea;  // window pixels from the top-left, as the elements
    // Every element drawn on the screen, or taking taps there, top first
    // (the reverse of drawing order): the order a tap meets them.
    std::vector<DumpedElement> elements;

    // The topmost element whose path ends with `pathEnd` (whole names: "Buy"
    // matches ".../Buy", not ".../QuickBuy"), or nullptr.
    const DumpedElement* Find(std::string_view pathEnd) const;
    // Every element whose path ends with `pathEnd`, top first.
    std::vector<const DumpedElement*> FindAll(std::string_view pathEnd) const;
};

// Reads the scene's UI as drawn now (the walk the renderer and the taps
// share), at the scene's screen size. With a `measure`, every label says
// whether its text fits; without one they read Unmeasured.
UIDump DumpUI(const Scene& scene, const TextMeasure* measure = nullptr);

// The centre of the part of an element that is seen in the window, as a
// script writes a point: a fraction of the window from its top-left corner.
Vector2 ScriptPoint(const UIDump& dump, const DumpedElement& element);

}  // namespace rue::engine
