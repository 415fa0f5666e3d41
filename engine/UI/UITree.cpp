/*
 * Flattens the active UI of a scene into one element list per root canvas, in drawing order.
 * CollectUI picks the root canvases, sorts them back to front and gives each its own Walker. Visit
 * goes down the hierarchy parent first, handing alpha, tap blocking, clip and parent rectangle
 * down by value, while tints gather in a table that lasts for the whole walk. On each object,
 * groups and selectables are read before graphics are recorded, and children come last; the
 * results depend on that order.
 */
#include "engine/UI/UITree.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Render/Camera.h"
#include "engine/Render/ColorUtil.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"
#include "engine/UI/Slider.h"

namespace rue::engine {
namespace {

// Each child gets its own copy, so what one branch changes does not reach its siblings. `clip`
// counts only while `clipped` is set.
struct Inherited {
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
    // The rectangle of the nearest object above with a RectTransform (none:
    // the empty rectangle), which an element's own rectangle resolves in: the
    // walk hands it down instead of each element working out its parents'.
    Rect parentRect;
};

// Serves one canvas and writes into a view it does not own, which must outlive the walk. Elements
// are copied into the view as they are recorded, so a tint reaches a graphic only if its
// selectable sits on the same object or was visited earlier.
class Walker {
public:
    explicit Walker(UICanvasView& view) : _view(view) {}

    // `top`: the root canvas's own object, whose rectangle is the canvas's.
    void Visit(const GameObject& object, Inherited inherited, bool top = false) {
        // Returning here leaves out the whole subtree, not just this object.
        if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
            return;
        }
        const RectTransform* rectTransform = object.GetComponent<RectTransform>();
        Rect rect{};
        if (rectTransform != nullptr) {
            rect = top ? rectTransform->GetRect()
                       : RectTransform::Resolve(inherited.parentRect, rectTransform->AnchorMin(),
                                                rectTransform->AnchorMax(), rectTransform->Pivot(),
                                                rectTransform->AnchoredPosition(),
                                                rectTransform->SizeDelta());
        }
        for (const auto& component : object.Components()) {
            if (!component->IsActiveAndEnabled()) {
                continue;
            }
            if (auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
                // Nested groups multiply: 0.5 inside 0.5 gives 0.25. Once an outer group stops
                // blocking taps, an inner one cannot turn that back on.
                inherited.alpha *= group->Alpha();
                inherited.blocks = inherited.blocks && group->BlocksRaycasts();
            } else if (auto* selectable = dynamic_cast<const Selectable*>(component.get())) {
                // A bound bar places its fill and handle (below it) as it is read.
                if (auto* slider = dynamic_cast<const Slider*>(selectable)) {
                    slider->Pull();
                }
                if (const Graphic* target = selectable->TargetGraphic()) {
                    _tints[target] = selectable->CurrentTint();
                }
            }
        }
        // A second pass, so that a group or selectable listed after the graphic on the same object
        // still affects it.
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic == nullptr || !graphic->IsActiveAndEnabled() || rectTransform == nullptr) {
                continue;
            }
            UIElement element;
            element.graphic = graphic;
            element.rect = rect;
            element.alpha = inherited.alpha;
            element.clipped = inherited.clipped;
            element.clip = inherited.clip;
            element.blocksRaycasts = inherited.blocks;
            if (auto it = _tints.find(graphic); it != _tints.end()) {
                element.tint = it->second;
            }
            _view.elements.push_back(element);
        }
        // The mask takes effect after this object's own graphics were recorded, so it clips only
        // what lies below. Nested masks intersect: 0 to 100 and 50 to 150 leave 50 to 100. An
        // object without a RectTransform passes on the parent rectangle it was given.
        if (rectTransform != nullptr) {
            if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
                inherited.clip = inherited.clipped ? Rect::Intersect(inherited.clip, rect) : rect;
                inherited.clipped = true;
            }
            inherited.parentRect = rect;
        }
        for (const Transform* child : object.GetTransform().Children()) {
            Visit(child->GetGameObject(), inherited);
        }
    }

private:
    UICanvasView& _view;
    std::unordered_map<const Graphic*, Color> _tints;
};

}  // namespace

std::vector<UICanvasView> CollectUI(const Scene& scene, const Camera* camera) {
    struct Entry {
        Canvas* canvas;
        bool screen;
        float key;  // distance for world canvases, sorting order on screen
        std::size_t order;
    };
    std::vector<Entry> entries;
    for (const auto& object : scene.Objects()) {
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        Canvas* canvas = object->GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->IsActiveAndEnabled() || !canvas->IsRoot()) {
            continue;
        }
        const bool screen = canvas->Mode() == Canvas::RenderMode::ScreenSpace;
        // Without a camera the world canvases all keep key 0, and their order in the scene
        // decides.
        float key = 0.0f;
        if (screen) {
            key = static_cast<float>(canvas->SortingOrder());
        } else if (camera != nullptr) {
            key =
                glm::length(object->GetTransform().Position() - camera->GetTransform().Position());
        }
        entries.push_back({canvas, screen, key, entries.size()});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.screen != b.screen) {
            return !a.screen;  // the world first, the screen over it
        }
        // World canvases go from far to near, so distance 12 is drawn before 5; screen canvases go
        // from low to high, so sorting order 1 is drawn before 3.
        if (a.key != b.key) {
            return a.screen ? a.key < b.key : a.key > b.key;
        }
        return a.order < b.order;
    });
    std::vector<UICanvasView> views;
    views.reserve(entries.size());
    for (const Entry& entry : entries) {
        UICanvasView view;
        view.canvas = entry.canvas;
        Walker walker(view);
        walker.Visit(entry.canvas->GetGameObject(), Inherited{}, true);
        views.push_back(std::move(view));
    }
    return views;
}

}  // namespace rue::engine
