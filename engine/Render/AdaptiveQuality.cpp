/*
 * Turns a stream of frame times into steps along a fixed table of quality levels. Record adds up
 * time in two opposing counters, missed and room, and calls Step when one is full; Step clears
 * both, so each level is judged afresh.
 */
#include "engine/Render/AdaptiveQuality.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace rue::engine {
namespace {

// Ordered from costliest to cheapest; High and Low in the header are positions in this table.
constexpr std::array<QualityLevel, AdaptiveQuality::LevelCount> kLevels{{
    {"High", 4, 9, 2048, 1.0f},
    {"Medium", 0, 4, 2048, 1.0f},
    {"Low", 0, 1, 512, 1.0f},
    {"Lower", 0, 1, 512, 0.75f},
    {"Lowest", 0, 1, 512, 0.5f},
}};

}  // namespace

const QualityLevel& AdaptiveQuality::Level(std::size_t index) {
    return kLevels[std::min(index, LevelCount - 1)];
}

AdaptiveQuality::AdaptiveQuality(std::size_t start, std::size_t ceiling)
    : _index(std::min(start, LevelCount - 1)), _ceiling(std::min(ceiling, LevelCount - 1)) {
    // A larger index means lower quality, so max enforces the ceiling: start 0 with ceiling 2
    // gives 2.
    _index = std::max(_index, _ceiling);
}

void AdaptiveQuality::SetCeiling(std::size_t ceiling) {
    _ceiling = std::min(ceiling, LevelCount - 1);
    if (_index < _ceiling) {
        Step(_ceiling);
    }
}

void AdaptiveQuality::Step(std::size_t index) {
    // Must compare before _index is overwritten.
    _dropped = index > _index;
    _index = index;
    _missed = 0.0;
    _room = 0.0;
}

bool AdaptiveQuality::Record(double workSeconds, double budgetSeconds) {
    if (!_adapting || !std::isfinite(workSeconds) || workSeconds < 0.0 || !(budgetSeconds > 0.0)) {
        return false;
    }
    // A stall far beyond any frame (a dragged window, a breakpoint) says
    // nothing about the drawing.
    const double counted = std::min(workSeconds, 4.0 * budgetSeconds);
    if (workSeconds > budgetSeconds * MissShare) {
        _missed += counted;
        _room = 0.0;
        if (_missed >= MissSeconds && _index + 1 < LevelCount) {
            Step(_index + 1);
            return true;
        }
        return false;
    }
    // A frame between the two shares, such as 12 ms of 16.7, clears both counters.
    _missed = 0.0;
    if (workSeconds <= budgetSeconds * RoomShare) {
        // Time passes at the cap's pace while there is room.
        _room += budgetSeconds;
        const double needed = _dropped ? RoomSecondsAfterDrop : RoomSeconds;
        if (_room >= needed && _index > _ceiling) {
            Step(_index - 1);
            return true;
        }
    } else {
        _room = 0.0;
    }
    return false;
}

}  // namespace rue::engine
