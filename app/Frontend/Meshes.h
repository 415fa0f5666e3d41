#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "app/Frontend/Gl.h"
#include "engine/Render/ShapeRenderer.h"

namespace rue::frontend {

// The unit shapes of engine::Shape on the GPU: position, normal and texture
// coordinate per vertex, indexed triangles; and their vertices and indices
// on the CPU, for building merged geometry.
class Meshes {
public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
    };
    struct Geometry {
        std::vector<Vertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    Meshes();
    ~Meshes();
    Meshes(const Meshes&) = delete;
    Meshes& operator=(const Meshes&) = delete;

    void Draw(engine::Shape shape) const;
    const Geometry& GeometryOf(engine::Shape shape) const {
        return _geometry[static_cast<std::size_t>(shape)];
    }

private:
    struct Mesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
    };
    std::array<Mesh, 6> _meshes;
    std::array<Geometry, 6> _geometry;
};

}  // namespace rue::frontend
