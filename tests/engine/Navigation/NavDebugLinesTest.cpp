/*
 * Compares the line list made from a navigation mesh with the edges of its triangles, so that an
 * edge shared by neighbours is drawn once. Both sides are counted in maps keyed by an edge without
 * direction. The keys hold exact floats, so a line must carry the very coordinates of the triangle
 * corners.
 */
#include "engine/Navigation/NavDebugLines.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Navigation/NavMesh.h"

namespace rue::engine {
namespace {

using Point = std::tuple<float, float, float>;
using Edge = std::pair<Point, Point>;

// Puts the smaller end first, so a to b and b to a give one key.
Edge Undirected(const Vector3& a, const Vector3& b) {
    Point p{a.x, a.y, a.z};
    Point q{b.x, b.y, b.z};
    return p < q ? Edge{p, q} : Edge{q, p};
}

TEST(NavDebugLinesTest, EveryTriangleEdgeIsDrawnExactlyOnce) {
    NavMesh mesh;
    mesh.Build({WalkableArea::Rectangle({0, 0, 0}, 40, 3),
                WalkableArea::Rectangle({0, 0, 10}, 40, 3),
                WalkableArea::Rectangle({0, 0, 5}, 3, 8)});
    const std::vector<Vector3> triangles = mesh.DebugTriangles();
    ASSERT_FALSE(triangles.empty());
    std::map<Edge, int> expected;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            // The remainder closes the triangle: corner 2 pairs with corner 0.
            ++expected[Undirected(triangles[t + k], triangles[t + (k + 1) % 3])];
        }
    }
    ASSERT_LT(expected.size(), triangles.size()) << "a mesh of several triangles shares edges";

    const std::vector<Vector3> lines = NavMeshEdges(mesh);
    ASSERT_EQ(lines.size() % 2, 0u);
    std::map<Edge, int> drawn;
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        ++drawn[Undirected(lines[i], lines[i + 1])];
    }
    // Equal sizes, with each drawn edge found among the expected ones, mean that none is missing.
    EXPECT_EQ(drawn.size(), expected.size());
    for (const auto& [edge, count] : drawn) {
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(expected.count(edge) == 1);
    }
}

TEST(NavDebugLinesTest, AnUnbuiltMeshHasNoLines) {
    EXPECT_TRUE(NavMeshEdges(NavMesh{}).empty());
}

}  // namespace
}  // namespace rue::engine
