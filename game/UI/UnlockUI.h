#pragma once

#include "engine/Render/Color.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"

namespace rue::engine {
class Image;
class Label;
}  // namespace rue::engine

namespace rue {

class GeneratorIcons;
class LevelMultiplier;
class UIColors;

// One row of the milestones list: what the milestone multiplies, at which
// level, and whether the shop has reached it.
class UnlockUI : public engine::Component {
public:
    struct Widgets {
        engine::Ref<engine::Label> description;
        engine::Ref<engine::Label> level;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Image> background;
    };

    UnlockUI(Widgets widgets, const UIColors& colors, const GeneratorIcons& icons,
             engine::Color unlockedColor, engine::Color lockedColor)
        : _w(std::move(widgets)),
          _colors(&colors),
          _icons(&icons),
          _unlockedColor(unlockedColor),
          _lockedColor(lockedColor) {}

    // Composes the row for a milestone of the shop `type`, which owns
    // `currentLevel` units.
    void Init(GeneratorType type, const LevelMultiplier& multiplier, int currentLevel);

private:
    Widgets _w;
    const UIColors* _colors;
    const GeneratorIcons* _icons;
    engine::Color _unlockedColor;
    engine::Color _lockedColor;
};

}  // namespace rue
