/*
 * Turns recorded runs into one SVG picture held in a string, 1000 by 560 units. A first pass over
 * the samples fixes the far ends of both logarithmic axes; two small mappings then turn seconds
 * and money logarithms into coordinates for the grid, the curves and the event marks. Elements are
 * written back to front, because SVG paints later ones over earlier ones. The samples of a series
 * must come in order of time, and titles, labels and shop names are escaped before they enter the
 * markup.
 */
#include "tools/Simulation/ProgressPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "game/BigFloat/Units.h"
#include "game/Generators/GeneratorNames.h"

namespace rue {
namespace {

// The margins leave a plot area of 1000 - 130 - 30 = 840 by 560 - 60 - 60 = 440. The wide left
// margin holds the money labels.
constexpr double Width = 1000.0;
constexpr double Height = 560.0;
constexpr double Left = 130.0;
constexpr double Right = 30.0;
constexpr double Top = 60.0;
constexpr double Bottom = 60.0;
constexpr const char* Colours[] = {"#1f77b4", "#d62728", "#2ca02c",
                                   "#9467bd", "#ff7f0e", "#8c564b"};

// Amounts of 1 or less, zero and negative ones included, land on the foot of the axis, where a
// logarithm would be negative or undefined. Above that, adding the exponent to the mantissa's
// logarithm avoids building the whole number as a double: mantissa 2.5 with exponent 6 gives 6 +
// 0.398 = 6.398.
double Log10Money(BigFloat money) {
    if (!(money > BigFloat(1.0f))) {
        return 0.0;
    }
    return static_cast<double>(money.Exponent()) + std::log10(static_cast<double>(money.Value()));
}

// Reads the input once and writes to a new string, so the ampersand of an entity just added is not
// escaped a second time.
std::string Escape(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

struct TimeTick {
    double seconds;
    const char* label;
};

// Must stay in rising order of time: the drawing loop stops at the first tick beyond the end of
// the run.
constexpr TimeTick TimeTicks[] = {
    {1, "1 s"},           {10, "10 s"},
    {60, "1 min"},        {600, "10 min"},
    {3600, "1 h"},        {6 * 3600, "6 h"},
    {86400, "1 d"},       {7 * 86400, "1 week"},
    {30 * 86400, "30 d"}, {365 * 86400, "1 year"},
};

// Money at `seconds` on a line: the last sample at or before it.
double MoneyAt(const std::vector<MoneySample>& samples, double seconds) {
    // The result is a decimal logarithm, ready for the money axis, not an amount. A time before
    // the first sample gives 0, the foot of the axis.
    double value = 0.0;
    for (const MoneySample& sample : samples) {
        // Stopping here relies on samples sorted by time. The small tolerance lets a sample taken
        // at the same moment as an event still count despite rounding.
        if (sample.Seconds > seconds + 1e-9) {
            break;
        }
        value = Log10Money(sample.Money);
    }
    return value;
}

}  // namespace

std::string MoneyAxisLabel(int exponent) {
    if (exponent < 3) {
        return exponent <= 0 ? "1" : (exponent == 1 ? "10" : "100");
    }
    const auto& names = Units::Names();
    // One name covers three decades, and the remainder picks the factor: exponent 7 gives 7 / 3 =
    // 2 and 7 % 3 = 1, so "10" and the name at index 2.
    const auto k = static_cast<std::size_t>(exponent / 3);
    const char* factors[] = {"1", "10", "100"};
    const std::string factor = factors[exponent % 3];
    if (k < names.size()) {
        return factor + " " + names[k];
    }
    // Past the last unit name the label falls back to scientific notation.
    return "1e" + std::to_string(exponent);
}

std::string ProgressPlotSvg(const std::vector<PlotSeries>& series, const std::string& title) {
    // These minimums keep both axes from collapsing: with no samples at all, the logarithm of the
    // end time and the top decade are still above zero, and both are divisors below.
    double endSeconds = 60.0;
    double topLog = 3.0;
    for (const PlotSeries& line : series) {
        for (const MoneySample& sample : line.Money) {
            endSeconds = std::max(endSeconds, sample.Seconds);
            topLog = std::max(topLog, Log10Money(sample.Money));
        }
    }
    // Decades per labelled step: a name every 3 decades while that leaves
    // at most a dozen lines, else every 6, 9, ...
    const int top = static_cast<int>(std::ceil(topLog / 3.0)) * 3;
    int step = 3;
    // A top of 36 keeps steps of 3, as 36 / 3 = 12; a top of 39 gives 13 and moves to steps of 6.
    while (top / step > 12) {
        step += 3;
    }
    const double plotW = Width - Left - Right;
    const double plotH = Height - Top - Bottom;
    const double logEnd = std::log10(endSeconds);
    auto x = [&](double seconds) {
        // Times under one second sit on the left edge. In a run of 86400 s, one minute falls at
        // 130 + 840 * 1.778 / 4.937, about 432.6.
        return Left + plotW * std::log10(std::max(1.0, seconds)) / logEnd;
    };
    // SVG's y grows downwards, so the logarithm is flipped: 0 maps to 500, the bottom of the plot
    // area, and the top decade to 60.
    auto y = [&](double log10Money) { return Top + plotH * (1.0 - log10Money / top); };

    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << Width << "\" height=\"" << Height
        << "\" viewBox=\"0 0 " << Width << " " << Height
        << "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n";
    svg << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg << "<text x=\"" << Width / 2 << "\" y=\"24\" text-anchor=\"middle\" font-size=\"16\">"
        << Escape(title) << "</text>\n";
    // Money axis.
    for (int exponent = 0; exponent <= top; exponent += step) {
        const double yy = y(exponent);
        svg << "<line x1=\"" << Left << "\" y1=\"" << Number(yy) << "\" x2=\"" << Width - Right
            << "\" y2=\"" << Number(yy) << "\" stroke=\"#e4e4e4\"/>\n";
        svg << "<text x=\"" << Left - 6 << "\" y=\"" << Number(yy + 4) << "\" text-anchor=\"end\">"
            << Escape(MoneyAxisLabel(exponent)) << "</text>\n";
    }
    // Time axis.
    for (const TimeTick& tick : TimeTicks) {
        // The slack keeps the tick at the very end of a run whose summed frame times fall a hair
        // short of it.
        if (tick.seconds > endSeconds * 1.0001) {
            break;
        }
        const double xx = x(tick.seconds);
        svg << "<line x1=\"" << Number(xx) << "\" y1=\"" << Top << "\" x2=\"" << Number(xx)
            << "\" y2=\"" << Height - Bottom << "\" stroke=\"#e4e4e4\"/>\n";
        svg << "<text x=\"" << Number(xx) << "\" y=\"" << Height - Bottom + 18
            << "\" text-anchor=\"middle\">" << tick.label << "</text>\n";
    }
    svg << "<rect x=\"" << Left << "\" y=\"" << Top << "\" width=\"" << plotW << "\" height=\""
        << plotH << "\" fill=\"none\" stroke=\"#888\"/>\n";
    svg << "<text x=\"" << Left + plotW / 2 << "\" y=\"" << Height - 14
        << "\" text-anchor=\"middle\">time played (logarithmic)</text>\n";
    svg << "<text transform=\"translate(16," << Top + plotH / 2
        << ") rotate(-90)\" text-anchor=\"middle\">money</text>\n";

    for (std::size_t s = 0; s < series.size(); ++s) {
        const PlotSeries& line = series[s];
        // Colours repeat from the seventh series on.
        const char* colour = Colours[s % std::size(Colours)];
        svg << "<polyline fill=\"none\" stroke=\"" << colour << "\" stroke-width=\"1.5\" points=\"";
        for (const MoneySample& sample : line.Money) {
            svg << Number(x(sample.Seconds)) << "," << Number(y(Log10Money(sample.Money))) << " ";
        }
        svg << "\"/>\n";
        for (const SimulationEvent& event : line.Events) {
            const double xx = x(event.Seconds);
            if (event.What == SimulationEvent::Kind::Prestige) {
                // The path starts at the tip and goes up and across, so the triangle points down
                // at the moment of the reset. Its title element is what viewers show as a tooltip.
                svg << "<path d=\"M" << Number(xx) << "," << Top + 2 << " l-4,-8 h8 z\" fill=\""
                    << colour << "\"><title>reset for reputation at "
                    << Escape(DurationText(event.Seconds)) << "</title></path>\n";
                continue;
            }
            if (event.Seconds <= 0.0) {
                continue;  // open from the start
            }
            // Uses the last sample up to the event, so the dot may sit slightly off the line
            // between two samples.
            const double yy = y(MoneyAt(line.Money, event.Seconds));
            svg << "<circle cx=\"" << Number(xx) << "\" cy=\"" << Number(yy)
                << "\" r=\"3.5\" fill=\"" << colour << "\"/>\n";
            // The rotation is centred on the text's own start, so the name slants upwards from its
            // dot instead of swinging around the picture's origin.
            svg << "<text x=\"" << Number(xx + 4) << "\" y=\"" << Number(yy - 6)
                << "\" font-size=\"10\" fill=\"" << colour << "\" transform=\"rotate(-35 "
                << Number(xx + 4) << " " << Number(yy - 6) << ")\">"
                << Escape(GeneratorNames::GetNameFor(event.Shop)) << "</text>\n";
        }
        const double legendY = Top + 18 + 18 * static_cast<double>(s);
        svg << "<line x1=\"" << Left + 12 << "\" y1=\"" << legendY - 4 << "\" x2=\"" << Left + 36
            << "\" y2=\"" << legendY - 4 << "\" stroke=\"" << colour << "\" stroke-width=\"3\"/>\n";
        svg << "<text x=\"" << Left + 42 << "\" y=\"" << legendY << "\">" << Escape(line.Label)
            << "</text>\n";
    }
    // One legend row below the last series, so the note moves down as series are added.
    const double noteY = Top + 18 + 18 * static_cast<double>(series.size());
    svg << "<text x=\"" << Left + 12 << "\" y=\"" << noteY
        << "\" fill=\"#555\">dot: a shop opens for the first time; triangle on top: reset for "
           "reputation</text>\n";
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace rue
