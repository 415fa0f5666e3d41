#pragma once

namespace rue {

// Volume sliders run from 0.0001 to 1 and the mixer speaks decibels. The
// game maps between them with the natural logarithm, not the base-10 one
// (so halfway is -13.86 dB rather than -6 dB): a deliberate, quieter curve
// that remembered volumes depend on.

// The lowest slider value: 20 x ln(0) would be no level at all.
inline constexpr float MinimumSliderVolume = 0.0001f;

// Mixer level for a slider value: 20 x ln(v) dB (1 gives 0 dB, 0.5 gives
// -13.86 dB, 0.0001 gives -184.2 dB).
float SliderToDecibels(float sliderValue);

// Slider value for a mixer level: e^(dB / 20).
float DecibelsToSlider(float decibels);

}  // namespace rue
