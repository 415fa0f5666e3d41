#pragma once

#include <array>
#include <cstddef>

namespace rue::engine {

// The durations of the last frames a window showed, for the debug overlay:
// the newest, the mean and the worst of a rolling window, in seconds.
class FrameTimes {
public:
    static constexpr std::size_t Window = 120;

    // Records one frame's duration; negative or non-finite ones (a clock
    // that stepped back) are left out.
    void Add(double seconds);

    std::size_t Count() const { return _count; }
    double Last() const { return _count == 0 ? 0.0 : _seconds[(_next + Window - 1) % Window]; }
    double Average() const { return _count == 0 ? 0.0 : _sum / static_cast<double>(_count); }
    double Worst() const;

private:
    std::array<double, Window> _seconds{};
    std::size_t _next = 0;
    std::size_t _count = 0;
    double _sum = 0.0;
};

}  // namespace rue::engine
