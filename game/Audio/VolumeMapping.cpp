/*
 * Converts volumes between the slider and decibel scales with two functions that undo each other
 * for positive slider values, apart from rounding.
 */
#include "game/Audio/VolumeMapping.h"

#include <cmath>

namespace rue {

float SliderToDecibels(float sliderValue) {
    return 20.0f * std::log(sliderValue);
}

float DecibelsToSlider(float decibels) {
    return std::exp(decibels / 20.0f);
}

}  // namespace rue
