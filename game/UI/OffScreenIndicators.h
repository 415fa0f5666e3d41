#pragma once

#include <functional>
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
// right for a greater one. A tap on an arrow glides the camera to the
// nearest of them that way. While no hidden shop waits on the money (its
// first unit), the arrows rest until the camera or a panel's fade, pose or
// shop changes.
class OffScreenIndicators : public engine::Component {
public:
    // `glideCamera` moves the street's camera to a world x; empty: the
    // arrows only point.
    OffScreenIndicators(engine::Ref<engine::GameObject> leftIndicator,
                        engine::Ref<engine::GameObject> rightIndicator,
                        std::vector<engine::Ref<GeneratorUI>> generatorsUI,
                        std::function<void(float x)> glideCamera = {})
        : _leftIndicator(std::move(leftIndicator)),
          _rightIndicator(std::move(rightIndicator)),
          _generatorsUI(std::move(generatorsUI)),
          _glideCamera(std::move(glideCamera)) {}

    void Awake() override;
    void Update() override;

    // Bound to the presses of the two arrows.
    void ClickOnLeft() { GoTowards(-1.0f); }
    void ClickOnRight() { GoTowards(1.0f); }

    // The panel of the shop out of view that waits for the player nearest
    // the camera on the side of `direction` (-1 left, +1 right), or nullptr.
    const GeneratorUI* NearestWaiting(float direction) const;

private:
    void GoTowards(float direction);

    engine::Ref<engine::GameObject> _leftIndicator;
    engine::Ref<engine::GameObject> _rightIndicator;
    std::vector<engine::Ref<GeneratorUI>> _generatorsUI;
    std::function<void(float x)> _glideCamera;
    engine::Ref<engine::Transform> _mainCamera;
};

}  // namespace rue
