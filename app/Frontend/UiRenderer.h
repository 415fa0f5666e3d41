#pragma once

#include <memory>

#include <glm/mat4x4.hpp>

#include "app/Frontend/FontSet.h"
#include "app/Frontend/GlProgram.h"
#include "app/Frontend/TextureCache.h"

struct ImDrawList;

namespace rue::engine {
class Camera;
class FrameTimes;
class Scene;
struct UICanvasView;
}  // namespace rue::engine

namespace rue::frontend {

// Draws every canvas of the scene and every world text sign: each is built
// into a Dear ImGui draw list in its own flat space, then drawn through a
// matrix that puts that space on the screen (flat for screen canvases, in
// perspective for world canvases and signs).
class UiRenderer {
public:
    UiRenderer(FontSet& fonts, TextureCache& textures);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // World text signs, depth-tested against the street already drawn.
    void DrawSigns(const engine::Scene& scene, const engine::Camera& camera, int width, int height);
    // Every canvas, world panels first, over everything.
    void DrawCanvases(const engine::Scene& scene, const engine::Camera* camera, int width,
                      int height);
    // The developer's overlay over everything: the walkable mesh, every
    // walking agent and where it heads, the window's frame times and a
    // line on how it draws (`drawing`: quality and frame cap).
    void DrawDebugOverlay(const engine::Scene& scene, const engine::Camera* camera,
                          const engine::FrameTimes& times, int drawnShapes, const char* drawing,
                          int width, int height);

private:
    // Builds one canvas; false when it cannot be seen.
    bool BuildCanvas(const engine::UICanvasView& view, const engine::Camera* camera, int width,
                     int height, ImDrawList& list, glm::mat4& matrix);
    void Render(const ImDrawList& list, const glm::mat4& matrix);

    FontSet& _fonts;
    TextureCache& _textures;
    GlProgram _program;
    GLint _matrixAt = -1;
    GLint _clipAt = -1;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    GLuint _ibo = 0;
    std::unique_ptr<ImDrawList> _list;
};

}  // namespace rue::frontend
