#pragma once

#include "engine/Scene/Component.h"

namespace rue::engine {

// Clips everything below its object to its rectangle, for drawing and for
// taps alike (the viewport of a scrolling list).
class RectMask : public Component {};

}  // namespace rue::engine
