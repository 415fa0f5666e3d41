#pragma once

#include <array>

#include "app/Frontend/Gl.h"
#include "engine/Render/ShapeRenderer.h"

namespace rue::frontend {

// The unit shapes of engine::Shape on the GPU: position, normal and texture
// coordinate per vertex, indexed triangles.
class Meshes {
public:
    Meshes();
    ~Meshes();
    Meshes(const Meshes&) = delete;
    Meshes& operator=(const Meshes&) = delete;

    void Draw(engine::Shape shape) const;

private:
    struct Mesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
    };
    std::array<Mesh, 6> _meshes;
};

}  // namespace rue::frontend
