/*
 * Finds layout faults in a dump of the interface and returns them as readable lines. The dump
 * lists elements from the top down, and the checks rely on that order: whatever precedes an
 * element lies over it, and whatever follows a modal's backdrop is covered on purpose. Four passes
 * add to one list: each element alone, text against controls, the modal itself, and controls
 * hidden under other elements.
 */
#include "tests/layout/LayoutCheck.h"

#include <cstdio>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/UI/Graphic.h"

namespace rue::testing {
namespace {

// Pixels of slack: rectangles placed by fractions of the screen land on
// fractional pixels.
constexpr float kSlack = 1.0f;
// Overlaps thinner than this are shared borders and rounded corners.
constexpr float kMinimumOverlap = 4.0f;

// Gives position and size in whole pixels, for example "(10, 20 300x50)". Rounding affects the
// message alone, as the checks use the exact values.
std::string Describe(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
    return text;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.XMin() >= outer.XMin() - kSlack && inner.YMin() >= outer.YMin() - kSlack &&
           inner.XMax() <= outer.XMax() + kSlack && inner.YMax() <= outer.YMax() + kSlack;
}

// Climbs from the object through its parents, so an object also counts as being under itself.
bool IsUnder(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (&t->GetGameObject() == &root) {
            return true;
        }
    }
    return false;
}

bool IsBackdrop(const engine::DumpedElement& e, const engine::UIDump& dump) {
    // The safe area must lie inside the element, not the other way round.
    return !e.world && e.takesTaps && Inside(dump.safeArea, e.shown);
}

// Whether `over`, drawn above `under`, is part of the control `under` is.
bool BelongsTo(const engine::DumpedElement& over, const engine::DumpedElement& under) {
    // Two null handlers must not count as the same control, hence the first test. `under` needs a
    // handler, because it is dereferenced below; the caller skips elements without one.
    if (over.handler != nullptr && over.handler == under.handler) {
        return true;
    }
    const engine::GameObject& overObject = over.graphic->GetGameObject();
    return IsUnder(overObject, under.handler->GetGameObject()) ||
           IsUnder(overObject, under.graphic->GetGameObject());
}

}  // namespace

std::vector<std::string> LayoutProblems(const engine::UIDump& dump) {
    std::vector<std::string> problems;
    const engine::Rect window{0.0f, 0.0f, static_cast<float>(dump.width),
                              static_cast<float>(dump.height)};
    for (const engine::DumpedElement& e : dump.elements) {
        if (e.isLabel && e.drawn) {
            if (e.fit == engine::TextFit::Overflows || e.fit == engine::TextFit::Truncated ||
                e.fit == engine::TextFit::Unmeasured) {
                problems.push_back(e.path + ": text \"" + e.text + "\" " +
                                   engine::TextFitName(e.fit) + " its rectangle " +
                                   Describe(e.rect));
            }
        }
        // A backdrop is exempt because it may well reach past the safe area.
        if (!e.world && e.drawn && !IsBackdrop(e, dump) && !Inside(e.shown, dump.safeArea)) {
            problems.push_back(e.path + ": drawn at " + Describe(e.shown) +
                               ", outside the safe area " + Describe(dump.safeArea));
        }
    }
    // Text beside a control of its own canvas, over any modal's backdrop.
    std::size_t inPlay = 0;
    // Afterwards inPlay is the index of the topmost backdrop, or the size of the list if there is
    // none. The elements before it are those that can still be reached.
    while (inPlay < dump.elements.size() && !IsBackdrop(dump.elements[inPlay], dump)) {
        ++inPlay;
    }
    for (std::size_t i = 0; i < inPlay; ++i) {
        const engine::DumpedElement& text = dump.elements[i];
        // The test uses the rectangle of the text itself, not of the label, so a wide label with
        // short text is not reported for its empty part.
        if (!text.isLabel || !text.drawn || text.textRect.width <= 0.0f) {
            continue;
        }
        for (std::size_t j = 0; j < inPlay; ++j) {
            const engine::DumpedElement& control = dump.elements[j];
            // A caption inside its own control is meant to overlap it, and text is compared only
            // with controls of the same canvas.
            if (!control.takesTaps || control.handler == nullptr || control.canvas != text.canvas ||
                IsUnder(text.graphic->GetGameObject(), control.handler->GetGameObject())) {
                continue;
            }
            const engine::Rect overlap = engine::Rect::Intersect(text.textRect, control.shown);
            // Both sides must reach the minimum: an overlap of 200 by 3 passes as a shared border,
            // while one of 5 by 5 is reported.
            if (overlap.width >= kMinimumOverlap && overlap.height >= kMinimumOverlap) {
                problems.push_back(text.path + ": text \"" + text.text + "\" at " +
                                   Describe(text.textRect) + " runs into " + control.path + " " +
                                   Describe(control.shown));
                // One report per label is enough, even if its text touches several controls.
                break;
            }
        }
    }
    // A modal's backdrop stops every tap under it: its own controls must lie
    // above it.
    if (inPlay < dump.elements.size()) {
        bool controlAbove = false;
        for (std::size_t i = 0; i < inPlay; ++i) {
            // Taking taps is not enough here: the element also needs a handler, or the tap would
            // lead nowhere.
            controlAbove = controlAbove || (dump.elements[i].takesTaps && dump.elements[i].handler);
        }
        if (!controlAbove) {
            problems.push_back(dump.elements[inPlay].path +
                               " covers the screen with nothing to tap above it");
        }
    }
    // Top first: everything before an element in the list is drawn over it.
    for (std::size_t i = 0; i < dump.elements.size(); ++i) {
        const engine::DumpedElement& under = dump.elements[i];
        if (IsBackdrop(under, dump)) {
            break;  // the rest lies under a modal on purpose
        }
        if (!under.takesTaps || under.handler == nullptr) {
            continue;
        }
        // The part outside the window cannot be tapped, so it does not matter what covers it.
        const engine::Rect reach = engine::Rect::Intersect(under.shown, window);
        for (std::size_t j = 0; j < i; ++j) {
            const engine::DumpedElement& over = dump.elements[j];
            // An element that is not drawn still counts if it takes taps, because it would catch
            // them before the control below.
            if (!(over.drawn || over.takesTaps) || BelongsTo(over, under)) {
                continue;
            }
            const engine::Rect overlap = engine::Rect::Intersect(reach, over.shown);
            if (overlap.width >= kMinimumOverlap && overlap.height >= kMinimumOverlap) {
                problems.push_back(under.path + " " + Describe(under.shown) + " takes taps under " +
                                   over.path + " " + Describe(over.shown) + " drawn over it");
                // Stops at the topmost element in the way, so a control is reported once.
                break;
            }
        }
    }
    return problems;
}

}  // namespace rue::testing
