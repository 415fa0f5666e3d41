/*
 * Turns a scene's UI into a flat list of what is on the screen, topmost first. DumpUI takes
 * canvases and elements from CollectUI in drawing order, projects their rectangles to pixels,
 * drops what can be neither seen nor tapped, and adds paths, tap handlers and text fit before
 * reversing the list. Projection counts pixels from the bottom, and FromTop flips each rectangle
 * as it is stored. Find, FindAll and ScriptPoint then work on the finished dump alone.
 */
#include "engine/UI/UIDump.h"

#include <algorithm>
#include <array>

#include "engine/Render/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/Screen.h"
#include "engine/UI/UITree.h"

namespace rue::engine {
namespace {

// Collects names while climbing to the root, then joins them in reverse, so Buy under Shop under
// HUD reads "HUD/Shop/Buy".
std::string PathOf(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        names.push_back(&t->GetGameObject().Name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) {
            path += '/';
        }
        path += **name;
    }
    return path;
}

// A canvas rectangle on the screen (pixels from the lower-left corner);
// false when part of it lies behind the camera.
bool OnScreen(const Canvas& canvas, const Rect& rect, Rect& out) {
    // A screen-space canvas only needs scaling: at factor 2, x 10 and width 50 become 20 and 100.
    if (canvas.Mode() == Canvas::RenderMode::ScreenSpace) {
        const float scale = canvas.ScaleFactor();
        out = Rect{rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
        return true;
    }
    const Camera* camera = canvas.EventCamera();
    if (camera == nullptr) {
        return false;
    }
    // A world canvas may be seen at an angle, so all four corners are projected and the box around
    // them is the answer.
    const std::array<Vector2, 4> corners{rect.Min(), Vector2{rect.XMax(), rect.YMin()}, rect.Max(),
                                         Vector2{rect.XMin(), rect.YMax()}};
    Vector2 min{1e30f};
    Vector2 max{-1e30f};
    for (const Vector2& corner : corners) {
        const Vector3 p = canvas.CanvasToScreenPoint(corner);
        // A corner at or before the near plane has no usable place on the screen, so one such
        // corner rejects the whole rectangle.
        if (p.z <= camera->NearClip()) {
            return false;
        }
        min = glm::min(min, Vector2{p.x, p.y});
        max = glm::max(max, Vector2{p.x, p.y});
    }
    out = Rect::MinMax(min, max);
    return true;
}

// Screen pixels per canvas unit of a world canvas, measured across its
// middle as the renderer measures it to pick its fonts.
float PixelsPerUnit(const Canvas& canvas) {
    // DumpUI multiplies screen-space sizes by the scale factor before measuring, so a unit there
    // is already one pixel.
    if (canvas.Mode() == Canvas::RenderMode::ScreenSpace) {
        return 1.0f;
    }
    const Rect root = canvas.RootRect();
    const Vector3 centre = canvas.CanvasToScreenPoint({0.0f, 0.0f});
    const Vector3 side = canvas.CanvasToScreenPoint({root.width * 0.5f, 0.0f});
    // With a root 800 wide, the points 0 and 400 seen 200 pixels apart give 0.5. The lower bound
    // of 1 keeps a root of no width from dividing by zero.
    return glm::length(Vector2(side) - Vector2(centre)) / std::max(1.0f, root.width * 0.5f);
}

// From pixels counted up from the bottom to pixels counted down from the top.
Rect FromTop(const Rect& r, float height) {
    return Rect{r.x, height - r.YMax(), r.width, r.height};
}

// Where a block of text of `size` (canvas units) sits in a label's
// rectangle, by the label's alignment.
Rect TextBox(const Label& label, const Rect& rect, const Vector2& size) {
    // Centred unless the alignment says otherwise: text 60 wide in a box 100 wide starts 20 in. y
    // still points up here, so top alignment measures down from YMax.
    float x = rect.x + (rect.width - size.x) * 0.5f;
    if (label.GetHorizontalAlign() == Label::HorizontalAlign::Left) {
        x = rect.x;
    } else if (label.GetHorizontalAlign() == Label::HorizontalAlign::Right) {
        x = rect.XMax() - size.x;
    }
    float y = rect.y + (rect.height - size.y) * 0.5f;
    if (label.GetVerticalAlign() == Label::VerticalAlign::Top) {
        y = rect.YMax() - size.y;
    } else if (label.GetVerticalAlign() == Label::VerticalAlign::Bottom) {
        y = rect.y;
    }
    return Rect{x, y, size.x, size.y};
}

bool Drawn(const UIElement& element, float& alpha) {
    // Written before any return, so the caller gets the alpha of an element that is not drawn as
    // well. The factors multiply: 0.5 * 1 * 0.5 = 0.25.
    alpha = element.alpha * element.tint.A * element.graphic->GetColor().A;
    if (alpha <= 0.002f) {
        return false;
    }
    if (const auto* label = dynamic_cast<const Label*>(element.graphic)) {
        return !label->Runs().empty();
    }
    if (const auto* image = dynamic_cast<const Image*>(element.graphic)) {
        return image->GetType() != Image::Type::Filled || image->FillAmount() > 0.0f;
    }
    return true;
}

}  // namespace

UIDump DumpUI(const Scene& scene, const TextMeasure* measure) {
    UIDump dump;
    const Screen* screen = scene.FindService<Screen>();
    dump.width = screen ? screen->Width() : Screen::DefaultWidth;
    dump.height = screen ? screen->Height() : Screen::DefaultHeight;
    const auto height = static_cast<float>(dump.height);
    const Rect window{0.0f, 0.0f, static_cast<float>(dump.width), height};
    dump.safeArea = FromTop(screen ? screen->SafeArea() : window, height);
    const Camera* camera = Camera::Main(scene);
    for (const UICanvasView& view : CollectUI(scene, camera)) {
        const Canvas& canvas = *view.canvas;
        const bool world = canvas.Mode() == Canvas::RenderMode::WorldSpace;
        const float scale = world ? 1.0f : canvas.ScaleFactor();
        const float pixelsPerUnit = PixelsPerUnit(canvas);
        for (const UIElement& element : view.elements) {
            DumpedElement out;
            Rect rect;
            if (!OnScreen(canvas, element.rect, rect)) {
                continue;
            }
            Rect shown = rect;
            if (element.clipped) {
                Rect clip;
                if (!OnScreen(canvas, element.clip, clip)) {
                    continue;
                }
                shown = Rect::Intersect(shown, clip);
            }
            out.drawn = Drawn(element, out.alpha);
            out.takesTaps = element.graphic->RaycastTarget() && element.blocksRaycasts;
            const Rect seen = Rect::Intersect(shown, window);
            // An element that draws nothing is still listed if it takes taps, because it can stop
            // a tap meant for something beneath it.
            if (seen.width <= 0.0f || seen.height <= 0.0f || (!out.drawn && !out.takesTaps)) {
                continue;
            }
            const GameObject& object = element.graphic->GetGameObject();
            out.path = PathOf(object);
            out.rect = FromTop(rect, height);
            out.shown = FromTop(shown, height);
            out.world = world;
            out.graphic = element.graphic;
            out.canvas = &canvas;
            if (out.takesTaps) {
                out.handler = EventSystem::TapHandler(const_cast<GameObject&>(object));
                if (out.handler != nullptr) {
                    out.answeredBy = PathOf(out.handler->GetGameObject());
                }
            }
            if (const auto* label = dynamic_cast<const Label*>(element.graphic)) {
                out.isLabel = true;
                out.text = label->VisibleText();
                if (measure != nullptr && !out.text.empty()) {
                    // Measured at the drawn scale and then divided back: at scale 2 a 100 x 30
                    // label is fitted into 200 x 60, and a result of 150 x 40 becomes 75 x 20
                    // canvas units for TextBox.
                    const TextExtent extent =
                        measure->Fit(*label, element.rect.width * scale,
                                     element.rect.height * scale, scale, pixelsPerUnit);
                    out.fit = extent.fit;
                    Rect text;
                    if (OnScreen(canvas, TextBox(*label, element.rect, extent.size / scale),
                                 text)) {
                        out.textRect = FromTop(text, height);
                    }
                }
            }
            dump.elements.push_back(std::move(out));
        }
    }
    // Reversing the one list flips both the order of the canvases and the order within each.
    std::reverse(dump.elements.begin(), dump.elements.end());
    return dump;
}

std::vector<const DumpedElement*> UIDump::FindAll(std::string_view pathEnd) const {
    std::vector<const DumpedElement*> found;
    for (const DumpedElement& element : elements) {
        const std::string_view path = element.path;
        // The size test comes first so that an exact match does not index before the start. For
        // "Buy", "Shop/Buy" has '/' at 8 - 3 - 1 = 4 and matches, while "Shop/QuickBuy" has 'k' at
        // 9 and does not.
        if (path.ends_with(pathEnd) &&
            (path.size() == pathEnd.size() || path[path.size() - pathEnd.size() - 1] == '/')) {
            found.push_back(&element);
        }
    }
    return found;
}

// The result points into `elements`, so it is valid only while the dump lives and that list is
// unchanged.
const DumpedElement* UIDump::Find(std::string_view pathEnd) const {
    const auto found = FindAll(pathEnd);
    return found.empty() ? nullptr : found.front();
}

Vector2 ScriptPoint(const UIDump& dump, const DumpedElement& element) {
    // Cutting to the window first keeps the point on the visible part: in a window 800 wide, 700
    // to 900 becomes 700 to 800, whose centre 750 gives 0.9375.
    const Rect window{0.0f, 0.0f, static_cast<float>(dump.width), static_cast<float>(dump.height)};
    const Vector2 centre = Rect::Intersect(element.shown, window).Center();
    return {centre.x / static_cast<float>(std::max(1, dump.width)),
            centre.y / static_cast<float>(std::max(1, dump.height))};
}

const char* TextFitName(TextFit fit) {
    switch (fit) {
        case TextFit::Unmeasured:
            return "unmeasured";
        case TextFit::Fits:
            return "fits";
        case TextFit::Shrunk:
            return "shrunk";
        case TextFit::Truncated:
            return "truncated";
        case TextFit::Overflows:
            return "overflows";
    }
    // Reached only by a value outside the enumerators.
    return "unmeasured";
}

}  // namespace rue::engine
