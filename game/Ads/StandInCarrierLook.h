#pragma once

#include "engine/Math/MathUtil.h"

namespace rue::engine {
class Scene;
class Transform;
}  // namespace rue::engine

namespace rue {

class BulleManager;
class StandInCarrier;

// A stand-in carrier as the street shows it: a simple figure on the sidewalk
// at `position`, with the reward bubble over its head, asking for the bubble
// every `offerEverySeconds` (0: only when told).
StandInCarrier& BuildStandInCarrier(engine::Scene& scene, engine::Transform* parent,
                                    const engine::Vector3& position, BulleManager& manager,
                                    float offerEverySeconds = 0.0f);

// The developer command that hands the bubble to `carrier`: a small button
// in the upper left of the screen canvas `parent`. It ends the wait for the
// next bubble and offers it to the carrier, as a pedestrian leaving a shop
// would be.
void BuildBubbleDeveloperCommand(engine::Transform& parent, BulleManager& manager,
                                 StandInCarrier& carrier);

}  // namespace rue
