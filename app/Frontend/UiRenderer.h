#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <imgui.h>

#include <glm/mat4x4.hpp>

#include "app/Frontend/FontSet.h"
#include "app/Frontend/GlProgram.h"
#include "app/Frontend/TextureCache.h"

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

    // Starts a frame's count of draw calls.
    void BeginFrame() { _drawCalls = 0; }
    // Draw calls since BeginFrame (for diagnostics).
    int DrawCalls() const { return _drawCalls; }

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
    // Adds a built draw list, to be drawn through `matrix`, to the stream.
    void Append(const ImDrawList& list, const glm::mat4& matrix);
    // Draws the stream in the current state and empties it.
    void Flush();
    // The state of what is drawn over everything (canvases, the overlay),
    // and back.
    void BeginOverEverything();
    void EndOverEverything();

    // A vertex of the stream: a draw list's, with its command's clip
    // rectangle and the index of its list's matrix.
    struct StreamVertex {
        ImVec2 position;
        ImVec2 uv;
        ImU32 color;
        ImVec4 clip;
        float matrix;
    };
    // Consecutive commands with one texture: one draw.
    struct Run {
        GLuint texture;
        std::size_t first;
        std::size_t count;
    };

    FontSet& _fonts;
    TextureCache& _textures;
    GlProgram _program;
    GLint _matricesAt = -1;
    GLint _overEverythingAt = -1;
    bool _overEverything = true;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    GLuint _ibo = 0;
    std::unique_ptr<ImDrawList> _list;
    std::vector<StreamVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    std::vector<glm::mat4> _matrices;
    int _drawCalls = 0;
};

}  // namespace rue::frontend
