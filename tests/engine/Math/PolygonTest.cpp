#include "engine/Math/Polygon.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace rue::engine {
namespace {

struct CrossingCase {
    const char* name;
    std::vector<Vector2> outline;
    std::optional<std::pair<std::size_t, std::size_t>> crossing;
};

TEST(PolygonTest, FirstCrossingNamesTheFirstEdgesThatMeetAwayFromASharedCorner) {
    const std::vector<CrossingCase> cases = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, std::nullopt},
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, std::nullopt},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, std::nullopt},
        // Edges 0 and 4 lie on one line without meeting.
        {"U shape", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 2}, {0, 2}}, std::nullopt},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, std::pair<std::size_t, std::size_t>{0, 2}},
        // Corner 3 lies on edge 0: touching counts as meeting.
        {"pinched",
         {{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}},
         std::pair<std::size_t, std::size_t>{0, 2}},
        // The closing corner comes back under the first edge: edge 3 cuts
        // edge 0.
        {"crossing late",
         {{0, 0}, {3, 0}, {3, 3}, {0, 3}, {2, -1}},
         std::pair<std::size_t, std::size_t>{0, 3}},
    };
    for (const CrossingCase& c : cases) {
        EXPECT_EQ(FirstCrossing(c.outline), c.crossing) << c.name;
    }
}

TEST(PolygonTest, TwiceSignedAreaIsPositiveForALeftTurn) {
    EXPECT_EQ(TwiceSignedArea({0, 0}, {2, 0}, {0, 1}), 2.0f);
    EXPECT_EQ(TwiceSignedArea({0, 0}, {0, 1}, {2, 0}), -2.0f);
    EXPECT_EQ(TwiceSignedArea({0, 0}, {1, 1}, {2, 2}), 0.0f);
}

}  // namespace
}  // namespace rue::engine
