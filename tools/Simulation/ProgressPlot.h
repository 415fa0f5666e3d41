#pragma once

#include <string>
#include <vector>

#include "tools/Simulation/Simulation.h"

namespace rue {

// One line of a progression plot: a bot's money over a run, with the
// moments its shops first opened and it reset for reputation.
struct PlotSeries {
    std::string Label;
    std::vector<MoneySample> Money;
    std::vector<SimulationEvent> Events;
};

// Draws money over time as an SVG picture: money on a logarithmic axis
// named with the game's unit names (thousand, million, ...), time on a
// logarithmic axis from one second to the end of the longest run (so the
// first minutes and the last days both show), one coloured line per
// series, a dot with the shop's name where a shop first opened and a tick
// above the line at every reset for reputation.
std::string ProgressPlotSvg(const std::vector<PlotSeries>& series, const std::string& title);

// The label of the money axis at 10^exponent: "1", "10", "100", then
// "1 thousand", "10 thousand", ..., "1 million" and so on.
std::string MoneyAxisLabel(int exponent);

}  // namespace rue
