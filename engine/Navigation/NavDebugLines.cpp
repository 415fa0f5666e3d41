/*
 * Turns the mesh's triangles into a list of line segments without repeats, by giving each edge one
 * direction, sorting and dropping equal neighbours.
 */
#include "engine/Navigation/NavDebugLines.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/Navigation/NavMesh.h"

namespace rue::engine {
namespace {

bool Before(const Vector3& a, const Vector3& b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

}  // namespace

std::vector<Vector3> NavMeshEdges(const NavMesh& mesh) {
    const std::vector<Vector3> triangles = mesh.DebugTriangles();
    std::vector<std::pair<Vector3, Vector3>> edges;
    edges.reserve(triangles.size());
    // Adding to `t` instead of subtracting from the unsigned size keeps an empty list from
    // wrapping round.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            Vector3 a = triangles[t + k];
            Vector3 b = triangles[t + (k + 1) % 3];
            // Neighbours may run a shared edge in opposite directions; the smaller point goes
            // first so both copies compare equal.
            if (Before(b, a)) {
                std::swap(a, b);
            }
            edges.emplace_back(a, b);
        }
    }
    // Neighbouring triangles share their edge: drawn once.
    const auto order = [](const auto& l, const auto& r) {
        return Before(l.first, r.first) || (l.first == r.first && Before(l.second, r.second));
    };
    std::sort(edges.begin(), edges.end(), order);
    // std::unique only drops adjacent repeats, hence the sort.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Vector3> out;
    out.reserve(edges.size() * 2);
    for (const auto& [a, b] : edges) {
        out.push_back(a);
        out.push_back(b);
    }
    return out;
}

}  // namespace rue::engine
