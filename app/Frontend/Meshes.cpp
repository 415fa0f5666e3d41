/*
 * Builds six basic shapes in system memory, uploads each into its own vertex array and draws them
 * by shape. The Make functions fill a Builder with vertices and triangle indices; the constructor
 * takes them in a fixed order, and Draw uses the shape's numeric value as the index, so that order
 * must match the enum. Every shape is centred on the origin and spans at most one unit along an
 * axis. Construction, drawing and destruction need the OpenGL context current.
 */
#include "app/Frontend/Meshes.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <glm/glm.hpp>

namespace rue::frontend {
namespace {

using Vertex = Meshes::Vertex;

// Adds no data to Geometry, so copying one into a plain Geometry loses nothing.
struct Builder : Meshes::Geometry {
    // A flat four-cornered face, corners counter-clockwise seen from outside.
    void Face(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 n) {
        // Read before the corners are added: a box's second face starts at 4 and gets the
        // triangles 4, 5, 6 and 4, 6, 7. Faces share no corners, since each needs its own normal.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({a, n, {0, 0}});
        vertices.push_back({b, n, {1, 0}});
        vertices.push_back({c, n, {1, 1}});
        vertices.push_back({d, n, {0, 1}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
};

// Faces are wound so their front is seen from outside; texture u runs to
// the right and v upwards as seen from the front.
Builder MakeBox() {
    Builder b;
    const float h = 0.5f;
    b.Face({-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {0, 0, -1});  // front (-z)
    b.Face({h, -h, h}, {-h, -h, h}, {-h, h, h}, {h, h, h}, {0, 0, 1});       // back
    b.Face({h, -h, -h}, {h, -h, h}, {h, h, h}, {h, h, -h}, {1, 0, 0});       // right
    b.Face({-h, -h, h}, {-h, -h, -h}, {-h, h, -h}, {-h, h, h}, {-1, 0, 0});  // left
    b.Face({-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}, {0, 1, 0});       // top
    b.Face({-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}, {0, -1, 0});  // bottom
    return b;
}

Builder MakeQuad() {
    Builder b;
    b.Face({-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}, {0, 0, -1});
    return b;
}

// Lies flat at y = 0 with its front upwards; v grows with z.
Builder MakePlane() {
    Builder b;
    b.Face({-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, {-0.5f, 0, 0.5f}, {0, 1, 0});
    return b;
}

// A cylinder or, with a zero top radius, a cone.
Builder MakeRound(float topRadius, int segments) {
    Builder b;
    const float bottomRadius = 0.5f;
    // The wall's normal tilts up by what the radius loses per unit of height: 0 for a cylinder,
    // 0.5 for a cone, which normalises to about 0.894 outwards and 0.447 up.
    const float slope = (bottomRadius - topRadius);  // over a height of 1
    // One column more than there are segments: the last repeats the first's place with u = 1
    // instead of 0, or the closing segment would run the whole texture backwards.
    for (int i = 0; i <= segments; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        const float angle = u * 2.0f * std::numbers::pi_v<float>;
        // Angle 0 faces -z (the camera) so the seam sits at the back.
        const float s = -std::sin(angle);
        const float c = -std::cos(angle);
        const glm::vec3 n = glm::normalize(glm::vec3(s, slope, c));
        b.vertices.push_back({{s * bottomRadius, -0.5f, c * bottomRadius}, n, {u, 0}});
        b.vertices.push_back({{s * topRadius, 0.5f, c * topRadius}, n, {u, 1}});
    }
    for (int i = 0; i < segments; ++i) {
        // Bottom and top vertices alternate, so column i starts at 2i and the next at 2i + 2. At a
        // cone's tip k + 1 and k + 3 coincide, leaving the second triangle without area.
        const auto k = static_cast<std::uint32_t>(i * 2);
        b.indices.insert(b.indices.end(), {k, k + 3, k + 2, k, k + 1, k + 3});
    }
    // A cap has its own rim vertices because the wall's carry sideways normals and a different
    // texture mapping.
    auto cap = [&](float y, float radius, glm::vec3 n) {
        const auto centre = static_cast<std::uint32_t>(b.vertices.size());
        b.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
        for (int i = 0; i <= segments; ++i) {
            const float angle = static_cast<float>(i) / static_cast<float>(segments) * 2.0f *
                                std::numbers::pi_v<float>;
            const float s = -std::sin(angle);
            const float c = -std::cos(angle);
            b.vertices.push_back(
                {{s * radius, y, c * radius}, n, {0.5f + s * 0.5f, 0.5f + c * 0.5f}});
        }
        for (int i = 0; i < segments; ++i) {
            const auto k = centre + 1 + static_cast<std::uint32_t>(i);
            // Both rims run the same way round, so one cap needs the reverse order to keep its
            // front outwards.
            if (n.y > 0) {
                b.indices.insert(b.indices.end(), {centre, k + 1, k});
            } else {
                b.indices.insert(b.indices.end(), {centre, k, k + 1});
            }
        }
    };
    cap(-0.5f, bottomRadius, {0, -1, 0});
    if (topRadius > 0.0f) {
        cap(0.5f, topRadius, {0, 1, 0});
    }
    return b;
}

Builder MakeSphere(int rings, int segments) {
    Builder b;
    for (int r = 0; r <= rings; ++r) {
        const float v = static_cast<float>(r) / static_cast<float>(rings);
        // Rings climb from the bottom pole (v = 0) to the top one (v = 1).
        const float phi = v * std::numbers::pi_v<float>;
        for (int s = 0; s <= segments; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(segments);
            const float theta = u * 2.0f * std::numbers::pi_v<float>;
            const glm::vec3 n{-std::sin(phi) * std::sin(theta), -std::cos(phi),
                              -std::sin(phi) * std::cos(theta)};
            // On a unit sphere the position is also the normal; halving it gives radius 0.5.
            b.vertices.push_back({n * 0.5f, n, {u, v}});
        }
    }
    // The repeated seam vertex counts too: 24 segments make rows of 25, and k + stride lies
    // straight above k. In the rows touching a pole, one triangle of each pair shrinks to nothing.
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const auto k = static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(s);
            b.indices.insert(b.indices.end(),
                             {k, k + stride + 1, k + 1, k, k + stride, k + stride + 1});
        }
    }
    return b;
}

}  // namespace

Meshes::Meshes() {
    const Builder builders[6] = {MakeBox(),           MakeRound(0.5f, 28), MakeSphere(14, 24),
                                 MakeRound(0.0f, 28), MakePlane(),         MakeQuad()};
    for (std::size_t i = 0; i < _meshes.size(); ++i) {
        Mesh& mesh = _meshes[i];
        const Builder& b = builders[i];
        _geometry[i] = b;
        glGenVertexArrays(1, &mesh.vao);
        // Bound before the rest because it records the index buffer and the attribute layout; Draw
        // then has to bind nothing else.
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(b.vertices.size() * sizeof(Vertex)),
                     b.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &mesh.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(b.indices.size() * sizeof(std::uint32_t)),
                     b.indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        // Captures the buffer bound to GL_ARRAY_BUFFER at this moment. Shaders drawing these
        // meshes must read position at location 0, normal at 1 and uv at 2.
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offsetof(Vertex, uv)));
        mesh.indexCount = static_cast<GLsizei>(b.indices.size());
    }
    // Otherwise an index buffer bound later would replace the last mesh's own.
    glBindVertexArray(0);
}

Meshes::~Meshes() {
    for (Mesh& mesh : _meshes) {
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ibo);
        glDeleteVertexArrays(1, &mesh.vao);
    }
}

void Meshes::Draw(engine::Shape shape) const {
    const Mesh& mesh = _meshes[static_cast<std::size_t>(shape)];
    glBindVertexArray(mesh.vao);
    // The null pointer means offset 0 in the mesh's index buffer; the vertex array stays bound
    // afterwards.
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace rue::frontend
