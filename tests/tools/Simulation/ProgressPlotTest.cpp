/*
 * Checks the money plot through its text: the SVG string that ProgressPlotSvg returns is searched
 * for tags and labels, and nothing is rendered. Each test builds PlotSeries by hand, with known
 * amounts, times and events, so the expected number of lines, marks and axis names follows from
 * the input.
 */
#include "tools/Simulation/ProgressPlot.h"

#include <gtest/gtest.h>

#include <string>

namespace rue {
namespace {

// Restarts one character after each hit, so overlapping matches count too: "aa" occurs twice in
// "aaa".
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ProgressPlotTest, TheMoneyAxisIsNamedWithTheGamesUnits) {
    const std::pair<int, const char*> labels[] = {
        {0, "1"},
        {1, "10"},
        {2, "100"},
        {3, "1 thousand"},
        {5, "100 thousand"},
        {6, "1 million"},
        {33, "1 decillion"},
        {45, "1 quattuordecillion"},
    };
    for (const auto& [exponent, label] : labels) {
        EXPECT_EQ(MoneyAxisLabel(exponent), label) << exponent;
    }
}

TEST(ProgressPlotTest, DrawsOneLinePerSeriesWithItsOpeningsAndResets) {
    // BigFloat takes a mantissa and a power of ten, so the last sample is 2 x 10^9.
    PlotSeries first{"greedy bot",
                     {{0.0, BigFloat(0.0f)}, {60.0, BigFloat(500.0f)}, {3600.0, BigFloat(2.0f, 9)}},
                     {{0.0, SimulationEvent::Kind::ShopOpened, GeneratorType::Bakery},
                      {40.0, SimulationEvent::Kind::ShopOpened, GeneratorType::Cheese}}};
    PlotSeries second{"optimal bot",
                      {{0.0, BigFloat(0.0f)}, {7200.0, BigFloat(3.0f, 13)}},
                      {{50.0, SimulationEvent::Kind::ShopOpened, GeneratorType::Cheese},
                       {7000.0, SimulationEvent::Kind::Prestige}}};
    const std::string svg = ProgressPlotSvg({first, second}, "money & time");
    EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    EXPECT_EQ(Count(svg, "<polyline"), 2u);
    // A bare ampersand is not well-formed XML, so the title has to come out escaped.
    EXPECT_NE(svg.find("money &amp; time"), std::string::npos);
    EXPECT_NE(svg.find(">greedy bot<"), std::string::npos);
    EXPECT_NE(svg.find(">optimal bot<"), std::string::npos);
    // Up to 3 x 10^13: the axis is named by thousands up to the next one.
    EXPECT_NE(svg.find(">1 thousand<"), std::string::npos);
    EXPECT_NE(svg.find(">1 trillion<"), std::string::npos);
    EXPECT_NE(svg.find(">1 quadrillion<"), std::string::npos);
    EXPECT_EQ(svg.find(">1 quintillion<"), std::string::npos);
    // The bakery is open from the start: only the two cheese openings are marked.
    EXPECT_EQ(Count(svg, "<circle"), 2u);
    EXPECT_EQ(Count(svg, ">Cheese Shop<"), 2u);
    // Only the second series has a Prestige event.
    EXPECT_EQ(Count(svg, "reset for reputation at"), 1u);
    // Time ticks up to the longest run only.
    EXPECT_NE(svg.find(">1 h<"), std::string::npos);
    // The longest run lasts 7200 s, two hours, so an hour tick fits and a day tick does not.
    EXPECT_EQ(svg.find(">1 d<"), std::string::npos);
}

TEST(ProgressPlotTest, AHugeRangeKeepsTheAxisReadable) {
    PlotSeries line{"bot", {{1.0, BigFloat(1.0f)}, {86400.0, BigFloat(1.0f, 120)}}, {}};
    const std::string svg = ProgressPlotSvg({line}, "far");
    // 120 decades in at most a dozen named lines.
    EXPECT_LE(Count(svg, "text-anchor=\"end\""), 13u);
    // A label every three decades would make 41; one every twelve makes 11, inside both bounds.
    EXPECT_GE(Count(svg, "text-anchor=\"end\""), 8u);
}

}  // namespace
}  // namespace rue
