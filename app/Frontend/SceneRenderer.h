#pragma once

#include "app/Frontend/GlProgram.h"
#include "app/Frontend/Meshes.h"
#include "app/Frontend/TextureCache.h"

namespace rue::engine {
class Camera;
class Scene;
}  // namespace rue::engine

namespace rue::frontend {

// Draws the 3D street: a sky that fades into the haze at the horizon, then
// every shape renderer of the scene lit by the sun (with soft shadows) and
// the sky's ambient light, or by its baked lightmap entry when it has one,
// with distance fog.
class SceneRenderer {
public:
    // `lowCost` trades soft shadows for speed (a renderer without a GPU).
    SceneRenderer(TextureCache& textures, bool lowCost);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const engine::Scene& scene, const engine::Camera& camera, int width, int height);

    // Shape renderers drawn in the last frame, after leaving out those
    // outside the view (for diagnostics).
    int DrawnShapes() const { return _drawn; }

private:
    void DrawSky(const engine::Scene& scene, const engine::Camera& camera, int width, int height);

    TextureCache& _textures;
    int _shadowSize;
    int _shadowTaps;
    Meshes _meshes;
    GlProgram _lit;
    GlProgram _depth;
    GlProgram _sky;
    GLuint _skyVao = 0;
    GLuint _shadowFbo = 0;
    GLuint _shadowTexture = 0;
    int _drawn = 0;
};

}  // namespace rue::frontend
