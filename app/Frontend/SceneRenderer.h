#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "app/Frontend/Footprints.h"
#include "app/Frontend/GlProgram.h"
#include "app/Frontend/Meshes.h"
#include "app/Frontend/ScreenDamage.h"
#include "app/Frontend/TextureCache.h"
#include "engine/Render/Color.h"

namespace rue::engine {
class Camera;
class Light;
class Scene;
class ShapeRenderer;
}  // namespace rue::engine

namespace rue::frontend {

class ScreenDamage;

// Draws the 3D street: every shape renderer of the scene lit by the sun
// (with soft shadows) and the sky's ambient light, or by its baked lightmap
// entry when it has one, with distance fog; then the sky, which fades into
// the haze at the horizon, where nothing covers it.
//
// What stands still costs what changes: a shape that has kept its place and
// its look for half a second joins merged buffers of the street, built once
// (one draw per material and stretch of street), and the sun's shadows of
// those shapes are drawn once into a kept shadow map, again only when they
// or the sun's view change. Each frame then merges only what moves (walkers,
// cars, what they carry) into one stream, drawn in a call per material, and
// their shadows over a copy of the kept map; a shape that has moved once
// stays in that stream. Transparent shapes are drawn one by one, farthest
// first.
class SceneRenderer {
public:
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The shadow map's side in texels and the taps of its soft edge (1: a
    // hard edge, 4 or 9).
    void SetShadows(int size, int taps);

    // Whether the still street is drawn once into a kept picture (colour
    // and depth) and, while the camera, the light and the still shapes rest,
    // only copied each frame, with what moves and its shadows drawn over.
    // For single-sampled targets only (the moving shadows read its depth).
    void SetKeptPicture(bool kept) { _keepPicture = kept; }
    // Whether Draw covers (or clears) the whole target itself.
    bool KeepsPicture() const { return _keepPicture; }

    // Works out the frame to be drawn into the bound framebuffer (what is
    // seen, what moves, the kept picture drawn again when due); `width` x
    // `height` is the screen the camera's aspect follows.
    void Prepare(const engine::Scene& scene, const engine::Camera& camera, int width, int height);
    // Adds to `damage` where the prepared frame differs from the last one
    // drawn into the same framebuffer: the whole frame unless it is drawn
    // over a kept picture that the last frame was drawn over too.
    void AddDamage(ScreenDamage& damage);
    // Draws the prepared frame where `damage` says, over the last frame's
    // picture elsewhere.
    void DrawFrame(const ScreenDamage& damage);

    // Shape renderers drawn in the last frame, after leaving out those
    // outside the view (for diagnostics).
    int DrawnShapes() const { return _drawn; }
    // Draw calls of the last frame's street and shadows, and how many times
    // the kept buffers and shadow map were made (for diagnostics).
    int DrawCalls() const { return _drawCalls; }
    int StaticBuilds() const { return _staticBuilds; }
    int ShadowBakes() const { return _shadowBakes; }
    // How many times the kept picture of the still street was drawn.
    int PictureDraws() const { return _pictureDraws; }

    // Small draws in each state the street's frames draw in, for a warm-up
    // (see ShaderWarmUp): the shadow map's, into a map of their own; the lit
    // shapes' and the sky's, into the bound framebuffer, which must be made
    // as the frame's is.
    enum class Pass { Shadows, Lit, Sky };
    // With programs compiled anew (at `taps` shadow taps), on a context of
    // the warm-up's own...
    static void WarmUp(Pass pass, int taps);
    // ...or with this renderer's own, on its context, once those have
    // drawn: the driver finds what they compiled in its cache, and keeps it
    // with these programs for the first frame.
    void WarmUpHere(Pass pass) const;

    // A vertex of the merged buffers: in world space, with the shape's values.
    struct MergedVertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec2 uv;
        glm::vec4 color;
        glm::vec3 emission;
        glm::vec2 tiling;
    };

private:
    // What a renderer shows besides its pose.
    struct Look {
        int shape = 0;
        engine::Color color{};
        engine::Color emission{};
        const void* texture = nullptr;
        float tilingX = 1.0f;
        float tilingY = 1.0f;
        int lightmapIndex = -1;
        bool castsShadows = true;
        bool operator==(const Look& other) const;
    };
    // What the renderer knows of a shape renderer across frames.
    struct History {
        std::uint64_t poseVersion = 0;
        Look look;
        std::int64_t stillSince = 0;  // frame since which pose and look held
        std::int64_t seen = 0;        // last frame it was gathered
        bool moved = false;
        bool merged = false;  // in the kept buffers
    };
    struct Item {
        const engine::ShapeRenderer* renderer;
        glm::mat4 model;
        float depth;
        glm::vec3 centre;
        float radius;  // of a sphere around the whole shape
        bool still;
    };
    // What a shape is drawn with besides its own values.
    struct Material {
        GLuint texture = 0;
        GLuint lightmap = 0;
        bool useLightmap = false;
        glm::vec3 tint{1.0f};
    };
    // One merged buffer: the still shapes of one material along one stretch
    // of street, in world space.
    struct Batch {
        GLuint vao = 0;
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLsizei indexCount = 0;
        Material material;  // none for the casters
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
        bool casters = false;  // the shadow casters' batch of the stretch
    };

    // The frame's light and view, as the lit program takes them.
    struct Lighting {
        glm::mat4 viewProjection{1.0f};
        glm::mat4 lightViewProj{1.0f};
        glm::vec3 cameraPosition{0.0f};
        glm::vec3 sunDirection{0.0f};
        glm::vec3 sunColor{0.0f};
        float shadowStrength = 0.0f;
        glm::vec3 skyAmbient{0.0f};
        glm::vec3 groundAmbient{0.0f};
        glm::vec3 fogColor{0.0f};
        glm::vec2 fogRange{0.0f};
        glm::vec3 zenith{0.0f};
        bool sunShines = false;
    };

    // Gathers the frame's shapes and follows which stand still; the sun.
    const engine::Light* Gather(const engine::Scene& scene, const glm::vec3& cameraPosition,
                                const glm::vec3& cameraForward);
    Material MaterialOf(const engine::Scene& scene, const engine::ShapeRenderer& renderer);
    void BuildStatic(const engine::Scene& scene);
    void ClearBatches();
    // Merges the frame's moving opaque shapes: those in view by material,
    // and the shadow casters in the sun's view (over a kept picture, those
    // whose shadow can reach the screen).
    void BuildMoving(const engine::Scene& scene, const glm::mat4& viewProjection,
                     const glm::mat4& lightViewProj, const glm::vec3& sunDirection, bool sunShines,
                     bool keep);
    void BakeShadows(const glm::mat4& lightViewProj);
    // Bakes the kept shadow map when due, and binds the frame's: the kept
    // one, or a copy with what moves drawn over (`copyMoving`).
    void DrawShadows(const glm::mat4& lightViewProj, bool sunShines, bool copyMoving);
    void DrawSky(const engine::Scene& scene, const engine::Camera& camera, int width, int height);
    // The frame's values of the lit program, which must be in use.
    void SetLighting(const Lighting& lighting, bool shareInAlpha);
    // Draws the still batches in view, nearest first.
    void DrawStillBatches(const glm::mat4& viewProjection, const glm::vec3& cameraPosition,
                          const glm::vec3& cameraForward);
    // Draws the moving opaque shapes (merged by BuildMoving).
    void DrawMoving(const ScreenDamage& damage);
    // Makes the kept picture's targets `width` x `height`.
    void SizeKeptPicture(int width, int height);
    // The moving casters' own shadow map.
    void DrawMoverMap(const glm::mat4& lightViewProj);
    // The moving casters into the bound depth target, seen from the sun.
    void DrawMovingCasters(const glm::mat4& lightViewProj);
    // Their shadows over the kept picture copied into the frame, on the
    // screen tiles they can reach that are drawn this frame.
    void DrawMoverShadows(const Lighting& lighting, const ScreenDamage& damage);
    // Copies the kept picture over the frame where `damage` says.
    void RestoreKeptPicture(const ScreenDamage& damage);
    // Draws rectangles given as triangles' corners in normalised device
    // coordinates, with the program in use.
    void DrawScreenRectangles(const std::vector<glm::vec2>& corners);
    // Adds where a moving or transparent shape (and its shadow over a kept
    // picture) lands, and what decides its look, to this frame's prints.
    void AddFootprint(const Item& item, const Lighting& lighting, bool keep);
    void DrawItem(const engine::Scene& scene, const Item& item, const ScreenDamage& damage);
    struct TapPrograms;
    // With the pass's program (the others may be null).
    static void DrawWarmUp(Pass pass, const GlProgram* depth, const TapPrograms* tapped,
                           const GlProgram* sky);
    void BindMaterial(const Material& material);

    TextureCache& _textures;
    int _shadowSize = 0;
    int _shadowTaps = 1;
    Meshes _meshes;
    // The programs that filter shadows, compiled for one number of taps.
    struct TapPrograms {
        explicit TapPrograms(int taps);
        GlProgram lit;
        GlProgram moverShadow;
        struct {
            GLint model, normalMatrix, viewProj, lightViewProj, useLightmap, lightmapTint;
            GLint sunDirection, sunColor, shadowStrength, shadowTexel;
            GLint skyAmbient, groundAmbient, cameraPosition, fogColor, fogRange;
            GLint shareInAlpha, moverShadows;
        } litAt{};
        struct {
            GLint inverseViewProj, lightViewProj, size, shadowStrength, shadowTexel, sunColor,
                skyAmbient, cameraPosition, fogColor, fogRange;
        } moverShadowAt{};
    };
    std::unordered_map<int, std::unique_ptr<TapPrograms>> _tapPrograms;
    TapPrograms* _tapped = nullptr;
    GlProgram _depth;
    GlProgram _sky;
    // Copies the kept picture back where a frame is drawn again (compiled
    // when first needed).
    std::unique_ptr<GlProgram> _restore;
    struct {
        GLint model, lightViewProj;
    } _depthAt{};
    struct {
        GLint inverseViewProj, zenith, horizon, haze;
    } _skyAt{};
    GLuint _tileVao = 0;
    GLuint _tileVbo = 0;
    std::vector<glm::vec2> _tiles;
    // Over a kept picture: where on the screen each moving caster's shadow
    // can fall (see ShadowReach).
    std::vector<glm::vec4> _casterReach;
    // The kept picture of the still street, and what it was drawn for.
    bool _keepPicture = false;
    GLuint _keptFbo = 0;
    GLuint _keptColor = 0;
    GLuint _keptDepth = 0;
    int _keptWidth = 0;
    int _keptHeight = 0;
    bool _keptValid = false;
    std::vector<float> _keptFor;
    // What the last frame would have kept.
    std::vector<float> _lastFor;
    // Whether the last frame was drawn over the kept picture.
    bool _lastKept = false;
    // The prepared frame.
    Lighting _frameLighting;
    bool _frameKeep = false;
    bool _wholeFrame = true;
    GLuint _frameFramebuffer = 0;
    GLint _frameViewport[4] = {0, 0, 0, 0};
    const engine::Camera* _frameCamera = nullptr;
    const engine::Scene* _frameScene = nullptr;
    int _frameWidth = 0;
    int _frameHeight = 0;
    std::vector<const Item*> _transparent;  // farthest first
    // Where the moving and transparent shapes land, this frame and the last.
    Footprints _footprints;
    // Whether two frames' kept values show the same picture
    // (the camera's matrix within `tolerance` in each element).
    static bool SameView(const std::vector<float>& a, const std::vector<float>& b, float tolerance);
    // The moving casters alone, seen from the sun.
    GLuint _moverFbo = 0;
    GLuint _moverTexture = 0;
    GLuint _skyVao = 0;
    // The kept map of the still casters' shadows, and the frame's map: a
    // copy of it with what moves drawn over.
    GLuint _bakedFbo = 0;
    GLuint _bakedTexture = 0;
    GLuint _shadowFbo = 0;
    GLuint _shadowTexture = 0;
    bool _bakedValid = false;
    glm::mat4 _bakedLightViewProj{0.0f};

    std::unordered_map<const engine::ShapeRenderer*, History> _history;
    std::vector<Item> _items;
    std::vector<Batch> _batches;
    // What moves, merged anew every frame: one draw per material, one for
    // the shadows.
    struct Moving {
        GLuint vbo = 0;
        GLuint ibo = 0;
        GLuint casterIbo = 0;
        GLuint vao = 0;
        GLuint casterVao = 0;
        std::vector<MergedVertex> vertices;
        std::vector<std::uint32_t> indices;
        std::vector<std::uint32_t> casterIndices;
        // Each shape's indices and where on the screen it lands.
        std::vector<DrawPiece> pieces;
        struct Run {
            Material material;
            std::size_t first;
            std::size_t count;
            std::size_t firstPiece;
            std::size_t pieceCount;
        };
        std::vector<Run> runs;
    } _moving;
    bool _staticDirty = true;
    std::uint64_t _lightmapRevision = 0;
    std::int64_t _frame = 0;
    int _drawn = 0;
    int _drawCalls = 0;
    int _staticBuilds = 0;
    int _shadowBakes = 0;
    int _pictureDraws = 0;
};

}  // namespace rue::frontend
