#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <imgui.h>

#include <glm/mat4x4.hpp>

#include "app/Frontend/FontSet.h"
#include "app/Frontend/Footprints.h"
#include "app/Frontend/GlProgram.h"
#include "app/Frontend/ScreenDamage.h"
#include "app/Frontend/TextureCache.h"

namespace rue::engine {
class Camera;
class FrameTimes;
class Scene;
struct UICanvasView;
}  // namespace rue::engine

namespace rue::frontend {

class ScreenDamage;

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

    // Builds the frame's world text signs (with a camera), depth-tested
    // against the street, and every canvas, world panels first, over
    // everything; and where each of their graphics lands.
    void Build(const engine::Scene& scene, const engine::Camera* camera, int width, int height);
    // Adds to `damage` where the built frame differs from the last one.
    void AddDamage(ScreenDamage& damage) { _footprints.Finish(damage); }
    // Forgets the last frame: the next one is compared with nothing.
    void ForgetLastFrame() { _footprints.Forget(); }
    // Draws the built frame where `damage` says.
    void Draw(const ScreenDamage& damage);
    // The developer's overlay over everything: the walkable mesh, every
    // walking agent and where it heads, the window's frame times and a
    // line on how it draws (`drawing`: quality and frame cap).
    void DrawDebugOverlay(const engine::Scene& scene, const engine::Camera* camera,
                          const engine::FrameTimes& times, int drawnShapes, const char* drawing,
                          int width, int height);

    // Small draws in the states of the canvases, with a picture sampled as
    // the fonts' and one as the sprites', for a warm-up (see ShaderWarmUp),
    // into the bound framebuffer, which must be made as the frame's is: with
    // a program compiled anew, on a context of the warm-up's own, or with
    // this renderer's, on its context, once that one has drawn.
    static void WarmUp();
    void WarmUpHere() const;

private:
    // The vertices one graphic added to a draw list.
    struct Span {
        int firstVertex, endVertex;
        int firstIndex, endIndex;
    };
    void BuildSigns(const engine::Scene& scene, const engine::Camera& camera, int width,
                    int height);
    // Builds one canvas, with the span of each graphic; false when it cannot
    // be seen.
    bool BuildCanvas(const engine::UICanvasView& view, const engine::Camera* camera, int width,
                     int height, ImDrawList& list, glm::mat4& matrix);
    // Adds where each span of a built draw list lands through `matrix`, and
    // what it draws, to this frame's prints.
    void AddFootprints(const ImDrawList& list, const std::vector<Span>& spans,
                       const glm::mat4& matrix);
    // Starts a batch of draw lists drawn in one state: over everything or
    // depth-tested.
    void BeginBatch(bool overEverything);
    // Adds a built draw list, to be drawn through `matrix`, to the stream.
    void Append(const ImDrawList& list, const glm::mat4& matrix);
    // Draws the stream's batches where `damage` says and empties it.
    void DrawBatches(const ScreenDamage& damage);
    // The pipeline state the batches are drawn in (a shader variant to a
    // software renderer, so the warm-up sets it as the frame does).
    static void SetBatchState();

    // A vertex of the stream: a draw list's, with its command's clip
    // rectangle and the index of its list's matrix.
    struct StreamVertex {
        ImVec2 position;
        ImVec2 uv;
        ImU32 color;
        ImVec4 clip;
        float matrix;
    };
    // Points the bound vertex array at stream vertices in the bound buffer.
    static void DescribeStreamVertices();
    static void DrawWarmUp(const GlProgram& program);
    // Consecutive commands with one texture: one draw.
    struct Run {
        GLuint texture;
        std::size_t first;
        std::size_t count;
        std::size_t firstPiece;
        std::size_t pieceCount;
    };
    // Draw lists drawn in one state, through at most kStreamMatrices
    // matrices.
    struct Batch {
        bool overEverything;
        std::size_t firstMatrix, matrixCount;
        std::size_t firstRun;
    };

    FontSet& _fonts;
    TextureCache& _textures;
    GlProgram _program;
    GLint _matricesAt = -1;
    GLint _overEverythingAt = -1;
    GLuint _vao = 0;
    GLuint _vbo = 0;
    GLuint _ibo = 0;
    std::unique_ptr<ImDrawList> _list;
    std::vector<StreamVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
    // Each command's indices and where on the screen it lands.
    std::vector<DrawPiece> _pieces;
    std::vector<glm::mat4> _matrices;
    std::vector<Batch> _batches;
    std::vector<Span> _spans;
    // Where the signs' and canvases' graphics land, this frame and the last.
    Footprints _footprints;
    int _drawCalls = 0;
};

}  // namespace rue::frontend
