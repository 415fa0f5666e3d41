#pragma once

#include <cstddef>

namespace rue::engine {

// What one step of drawing quality costs and shows: multisampling, the
// soft shadow's taps and the share of the window's pixels drawn (the
// picture is stretched to the window).
struct QualityLevel {
    const char* name;
    int msaaSamples;
    int shadowTaps;    // 1: a hard edge; 4 or 9: filtered taps, a soft edge
    int shadowSize;    // texels along the shadow map's side
    float resolution;  // share of the window's width and height drawn
};

// Keeps the drawing within the frame's budget: measures how long each
// frame's work takes (drawing and showing, not the wait for the next frame)
// and steps quality down when frames miss their budget for a few seconds,
// and back up, one step at a time, when there has been room for a while.
// Never above the ceiling (the player's choice, or Low without a GPU) nor
// below the lowest level. Plain arithmetic on the durations it is given, so
// any front end can use it.
class AdaptiveQuality {
public:
    static constexpr std::size_t LevelCount = 5;
    static constexpr std::size_t High = 0;
    static constexpr std::size_t Low = 2;
    // Seconds of missed budgets before a step down.
    static constexpr double MissSeconds = 2.0;
    // Seconds of frames well within budget before a step up; longer after a
    // step down, so the level does not swing between two.
    static constexpr double RoomSeconds = 5.0;
    static constexpr double RoomSecondsAfterDrop = 30.0;
    // A frame misses when its work exceeds the budget by this share, and
    // has room when its work fits in this share of it.
    static constexpr double MissShare = 1.15;
    static constexpr double RoomShare = 0.5;

    static const QualityLevel& Level(std::size_t index);

    // Starts at `start`, no higher than `ceiling` (indices: 0 is High).
    explicit AdaptiveQuality(std::size_t start = High, std::size_t ceiling = High);

    std::size_t Index() const { return _index; }
    const QualityLevel& Current() const { return Level(_index); }
    std::size_t Ceiling() const { return _ceiling; }
    // A new ceiling; the level drops to it at once if it was above.
    void SetCeiling(std::size_t ceiling);
    // Whether the level may follow the frames; when not, it stays where it is.
    void SetAdapting(bool adapting) { _adapting = adapting; }

    // Records one drawn frame: `workSeconds` spent drawing and showing it
    // against `budgetSeconds` (one frame of the cap). True when the level
    // changed.
    bool Record(double workSeconds, double budgetSeconds);

private:
    void Step(std::size_t index);

    std::size_t _index;
    std::size_t _ceiling;
    bool _adapting = true;
    double _missed = 0.0;  // seconds of frames that missed, in a row of misses
    double _room = 0.0;    // seconds of frames with room, in a row
    bool _dropped = false;
};

}  // namespace rue::engine
