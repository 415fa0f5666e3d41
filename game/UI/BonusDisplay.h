#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Animation;
class Label;
class Transform;
}  // namespace rue::engine

namespace rue {

class BulleManager;

// The popup that shows the amount a bubble just paid: "+ 180.00" over the
// unit name, shown, animated and hidden again by its clip.
class BonusDisplay final : public engine::Component {
public:
    BonusDisplay(engine::Ref<engine::Label> label, BulleManager* manager,
                 engine::Ref<engine::Animation> animation);

    // Registers with the bubble manager and hides the label; from then on
    // the clip shows and hides it.
    void Awake() override;

    // "+ " and `real` on the first line, `unit` on the second (empty below a
    // thousand), then the clip from its start.
    void Show(const std::string& real, const std::string& unit);

    engine::Label* GetLabel() const { return _label.Get(); }

private:
    engine::Ref<engine::Label> _label;
    BulleManager* _manager;
    engine::Ref<engine::Animation> _animation;
};

// Builds the popup on the HUD canvas `canvas`, in the upper middle of the
// screen, with its clip: the label appears, pops up in size, rises and fades,
// and is hidden again after `seconds`.
BonusDisplay& BuildBonusDisplay(engine::Transform& canvas, BulleManager& manager,
                                float seconds = 2.0f);

}  // namespace rue
