#include "game/UI/UnlockUI.h"

#include <string>

#include "engine/Render/ColorUtil.h"
#include "engine/Text/Format.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/DataAssets/GeneratorIcons.h"
#include "game/DataAssets/UIColors.h"
#include "game/Generators/GeneratorNames.h"
#include "game/Generators/LevelMultiplier.h"
#include "game/UI/UICulture.h"

namespace rue {

void UnlockUI::Init(GeneratorType type, const LevelMultiplier& multiplier, int currentLevel) {
    const std::string d = engine::ToHexRGBA(_colors->DefaultText());
    const std::string g = engine::ToHexRGBA(_colors->GeneratorName());
    const std::string m = engine::ToHexRGBA(_colors->Multiplier());
    const std::string shop = "<color=#" + g + ">" + GeneratorNames::GetNameFor(type) + "</color>";
    const std::string amount =
        engine::Format::Shortest(multiplier.Multiplier(), UICulture(GetScene()));
    const std::string factor = engine::Format::Composite("<color=#{0}>x {1}</color>", {m, amount});
    const char* what = multiplier.MultiplierType() == MultiplierType::Profit ? "Profit" : "Speed";
    if (engine::Label* description = _w.description.Get()) {
        description->SetText("<color=#" + d + ">" + what + " of " + shop + " " + factor +
                             "</color>");
    }
    if (engine::Label* level = _w.level.Get()) {
        level->SetText(engine::Format::Composite("<color=#{0}>Level {1}</color>",
                                                 {d, std::to_string(multiplier.Level())}));
    }
    if (engine::Image* background = _w.background.Get()) {
        background->SetColor(currentLevel >= multiplier.Level() ? _unlockedColor : _lockedColor);
    }
    if (engine::Image* icon = _w.icon.Get()) {
        icon->SetSprite(_icons->GetIconFor(type));
    }
}

}  // namespace rue
