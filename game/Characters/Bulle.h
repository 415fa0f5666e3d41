#pragma once

#include <array>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/Environment/AlwaysFaceCamera.h"

namespace rue::engine {
class GameObject;
}

namespace rue {

class BulleManager;

// The reward bubble over a pedestrian's head: shown with the badge of its
// multiplier (none for x1; x2, x3, x5, x10 for indexes 1 to 4) and tapped to
// collect. It sits on its own child object of the carrier, with a world-space
// canvas whose button (the round bubble and its badge) calls OnClick. While
// shown it faces the camera whichever way its carrier turns, after the
// frame's updates have turned the carrier, so it is drawn and tapped whole,
// never edge on.
class Bulle final : public engine::Component {
public:
    static constexpr int BadgeCount = 4;

    // `multipliers`: the badges of indexes 1, 2, 3 and 4, in that order;
    // `manager`: the shared bubble rules.
    Bulle(std::array<engine::Ref<engine::GameObject>, BadgeCount> multipliers,
          BulleManager* manager);

    // Points the bubble's canvas at the scene's main camera, so taps on it
    // are hit-tested from there.
    void Awake() override;
    // Faces the camera.
    void LateUpdate() override;

    // Whether the bubble's own object is switched on (not the flag inherited
    // from its parents).
    bool IsVisible() const;

    // Switches the bubble off, then every badge.
    void Hide();
    // Shows the bubble with the badge of `multiplierIndex` (0 to 4; none for 0).
    // Other badges are left as they are: Hide switches them all off.
    void Display(int multiplierIndex);

    // The bubble's button: collects it.
    void OnClick();

    int CurrentMultiplier() const { return _currentMultiplier; }

private:
    std::array<engine::Ref<engine::GameObject>, BadgeCount> _multipliers;
    CameraFacing _facing;
    BulleManager* _manager;
    int _currentMultiplier = 0;
};

// Builds a bubble under `carrier`, `height` above it: a round world-space
// panel with a coin, the four badges and a button bound to OnClick. The
// bubble starts shown without a badge; its carrier hides it when it starts.
Bulle& BuildBulle(engine::GameObject& carrier, BulleManager& manager, float height = 2.55f);

}  // namespace rue
