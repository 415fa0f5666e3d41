#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

class GeneratorUI;

// The two arrows at the screen's edges that point towards shops out of view
// which wait for the player: left for those at a smaller x than the camera,
// right for a greater one.
class OffScreenIndicators : public engine::Component {
public:
    OffScreenIndicators(engine::Ref<engine::GameObject> leftIndicator,
                        engine::Ref<engine::GameObject> rightIndicator,
                        std::vector<engine::Ref<GeneratorUI>> generatorsUI)
        : _leftIndicator(std::move(leftIndicator)),
          _rightIndicator(std::move(rightIndicator)),
          _generatorsUI(std::move(generatorsUI)) {}

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> _leftIndicator;
    engine::Ref<engine::GameObject> _rightIndicator;
    std::vector<engine::Ref<GeneratorUI>> _generatorsUI;
    engine::Ref<engine::Transform> _mainCamera;
};

}  // namespace rue
