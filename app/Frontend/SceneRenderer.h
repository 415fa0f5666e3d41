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
    explicit SceneRenderer(TextureCache& textures);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The shadow map's side in texels and the taps of its soft edge (1: a
    // hard edge, 4 or 9).
    void SetShadows(int size, int taps);

    void Draw(const engine::Scene& scene, const engine::Camera& camera, int width, int height);

    // Shape renderers drawn in the last frame, after leaving out those
    // outside the view (for diagnostics).
    int DrawnShapes() const { return _drawn; }

private:
    void DrawSky(const engine::Scene& scene, const engine::Camera& camera, int width, int height);

    TextureCache& _textures;
    int _shadowSize = 0;
    int _shadowTaps = 1;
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
