/*
 * Draws a scene in stages that share state through the renderer's members. Prepare gathers the
 * shapes, splits them into settled and moving ones, and readies buffers, shadow maps and a kept
 * picture of the settled street. AddDamage then reports which parts of the screen changed, and
 * DrawFrame draws from what Prepare left, redrawing only those parts over the kept picture or the
 * whole frame without it. A change in the settled shapes rebuilds their merged batches, which in
 * turn outdates the baked shadow map and the kept picture. Scene, camera and shapes must stay
 * alive from Prepare until DrawFrame ends.
 */
#include "app/Frontend/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/Frontend/ScreenDamage.h"
#include "app/Frontend/ShaderWarmUp.h"
#include "engine/Core/Log.h"
#include "engine/Lighting/LightmapSettings.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Light.h"
#include "engine/Render/RenderSettings.h"
#include "engine/Render/ShapeRenderer.h"
#include "engine/Render/Texture2D.h"
#include "engine/Render/ViewWatch.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"

namespace rue::frontend {
namespace {

// Per-shape values come as vertex attributes: from the merged buffers for
// still shapes, as constant attributes set before each draw for the others.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aEmission;
layout(location = 5) in vec2 aTiling;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec2 vTiledUv;
out vec4 vLight;
out vec4 vColor;
out vec3 vEmission;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv;
    vTiledUv = aUv * aTiling;
    vLight = uLightViewProj * world;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProj * world;
}
)";

// WithTaps puts SHADOW_TAPS in front: up to 1 takes one lookup, 2 to 8 take four, 9 and more take
// nine. Shadow gives 1, fully lit, outside the map, and its bias grows from 0.0008 on a face
// square to the sun to 0.0033 on one edge-on, where a texel spans more depth. A lightmapped shape
// skips the sun altogether, so its sunlit stays 0 and kMoverShadowFragment passes over it.
const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec2 vTiledUv;
in vec4 vLight;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTexture;
uniform int uUseLightmap;
uniform sampler2D uLightmap;
uniform vec3 uLightmapTint;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform int uShareInAlpha;
uniform sampler2DShadow uMoverShadowMap;
uniform int uMoverShadows;
out vec4 fragColor;

float Shadow(sampler2DShadow map, vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) {
        return 1.0;
    }
    float slope = 1.0 - max(dot(n, -uSunDirection), 0.0);
    float bias = 0.0008 + 0.0025 * slope;
#if SHADOW_TAPS <= 1
    return texture(map, vec3(p.xy, p.z - bias));
#elif SHADOW_TAPS < 9
    // Four filtered taps around the point: a softer edge for less.
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(float(i & 1), float(i >> 1)) * 2.0 - 1.0;
        lit += texture(map, vec3(p.xy + offset * 0.75 * uShadowTexel, p.z - bias));
    }
    return lit * 0.25;
#else
    // Nine filtered taps a texel and a half apart: a soft edge.
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            lit += texture(map, vec3(p.xy + vec2(x, y) * 1.5 * uShadowTexel, p.z - bias));
        }
    }
    return lit / 9.0;
#endif
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec4 picture = texture(uTexture, vTiledUv);
    if (picture.a < 0.35) {
        discard;  // the holes of cut-out pictures (railings)
    }
    vec4 albedo = vColor * vec4(picture.rgb, 1.0);
    vec3 light;
    float sunlit = 0.0;
    if (uUseLightmap == 1) {
        light = texture(uLightmap, vUv).rgb * uLightmapTint;
    } else {
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        float diffuse = max(dot(n, -uSunDirection), 0.0);
        float unlit = Shadow(uShadowMap, n);
        if (uMoverShadows == 1) {
            unlit = min(unlit, Shadow(uMoverShadowMap, n));  // kept apart over a kept picture
        }
        sunlit = diffuse * mix(1.0, unlit, uShadowStrength);
        light = ambient + uSunColor * sunlit;
    }
    vec3 color = albedo.rgb * light + vEmission;
    float fog = smoothstep(uFogRange.x, uFogRange.y, length(vWorld - uCameraPosition));
    // The kept picture of the still street keeps in its alpha how much sun
    // each pixel gets, which a moving thing's shadow takes away (see
    // kMoverShadowFragment).
    fragColor = vec4(mix(color, uFogColor, fog), uShareInAlpha == 1 ? sunlit : albedo.a);
}
)";

// The shadows of what moves, over the kept picture of the still street:
// each pixel's point is found again from the kept depth and looked up in a
// map of the moving casters alone; where one of them hides the sun, the
// pixel loses the sunlight it got (kept in the picture's alpha), as the lit
// shader would have drawn it, taken as facing up. Drawn over the tiles of
// the screen those shadows can reach.
const char* kMoverShadowVertex = R"(
layout(location = 0) in vec2 aNdc;
void main() {
    gl_Position = vec4(aNdc, 0.0, 1.0);
}
)";

// The darkening is worked out from the kept picture, not from the target, so the pass runs without
// blending and never reads what it writes. With a sky ambient of 0.3 and a sun part of 0.6, share
// is 0.6 / 0.9, two thirds; at strength 0.75 and lit 0, half of the pixel's own colour goes. The
// haze is taken out of that sum first, because fog in front of a surface is not darkened by a
// shadow on it.
const char* kMoverShadowFragment = R"(
uniform sampler2D uPicture;
uniform sampler2D uDepth;
uniform sampler2DShadow uShadowMap;
uniform mat4 uInverseViewProj;
uniform mat4 uLightViewProj;
uniform vec2 uSize;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    vec4 picture = texelFetch(uPicture, pixel, 0);
    float depth = texelFetch(uDepth, pixel, 0).r;
    if (picture.a <= 0.0 || depth >= 1.0) {
        discard;  // the sky, baked light, or a pixel the sun does not reach
    }
    vec4 world = uInverseViewProj * vec4(gl_FragCoord.xy / uSize * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec3 point = world.xyz / world.w;
    vec4 light = uLightViewProj * vec4(point, 1.0);
    vec3 p = light.xyz / light.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) {
        discard;
    }
    // Only the movers are in the map, so no surface here shadows itself: a
    // small bias keeps the ground under a foot lit where it touches.
    float z = p.z - 0.0015;
#if SHADOW_TAPS <= 1
    float lit = texture(uShadowMap, vec3(p.xy, z));
#else
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * 1.5 * uShadowTexel, z));
        }
    }
    lit /= 9.0;
#endif
    if (lit >= 1.0) {
        discard;
    }
    // Of the colour without its fog, the sun's part goes, as much as the
    // shadow's strength says.
    float fog = smoothstep(uFogRange.x, uFogRange.y, length(point - uCameraPosition));
    vec3 sun = uSunColor * picture.a;
    vec3 share = sun / max(uSkyAmbient + sun, vec3(1e-4));
    vec3 haze = fog * uFogColor;
    fragColor = vec4(picture.rgb - (picture.rgb - haze) * share * uShadowStrength * (1.0 - lit), 1.0);
}
)";

// The kept picture of the still street, colour and depth, copied back over
// the parts of the frame drawn again.
const char* kRestoreFragment = R"(
uniform sampler2D uPicture;
uniform sampler2D uDepth;
out vec4 fragColor;
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    fragColor = texelFetch(uPicture, pixel, 0);
    gl_FragDepth = texelFetch(uDepth, pixel, 0).r;
}
)";

// Reads the position alone, though the merged buffers describe six attributes. Merged vertices are
// already in world space, so the draws in this renderer set uModel to identity.
const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * uModel * vec4(aPos, 1.0);
}
)";

// Empty because the shadow framebuffers have no colour attachment; the depth written by the
// rasteriser is the whole result.
const char* kDepthFragment = R"(
void main() {}
)";

// At the far plane: drawn after the street, it fills only what nothing
// covers.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// The colour of the sky along each pixel's view ray: deep at the zenith,
// pale at the horizon, hazy below it.
const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uHaze;
out vec4 fragColor;
void main() {
    vec4 nearPoint = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = dir.y;
    vec3 color = up > 0.0 ? mix(uHorizon, uZenith, pow(clamp(up * 2.2, 0.0, 1.0), 0.7))
                          : mix(uHorizon, uHaze, clamp(-up * 6.0, 0.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)";

glm::vec3 Rgb(const engine::Color& c) {
    return {c.R, c.G, c.B};
}

// The six planes of a view-projection's frustum, pointing inwards.
struct Frustum {
    // Each holds an inward normal in xyz and an offset in w, so dot(xyz, point) + w is the signed
    // distance of a point, positive inside. The order is left, right, bottom, top, near, far.
    glm::vec4 planes[6];

    // glm stores matrices by column, so the transpose makes the rows reachable as t[0] to t[3]. A
    // visible point has -w <= x <= w in clip space, and the same for y and z; row 3 plus row 0,
    // for instance, says x + w >= 0. The depth planes take clip z to run from -w to w, as OpenGL
    // has it by default.
    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        // Scaled to unit normals, so that Sees can compare the distance with a radius in world
        // units.
        for (glm::vec4& p : planes) {
            p /= glm::length(glm::vec3(p));
        }
    }
    // Turns a sphere away only when it lies wholly behind one plane: with radius 2, a distance of
    // -3 is out and -1.5 is still in. A sphere near a corner of the frustum can pass although it
    // is outside, which costs a needless draw but loses no visible shape.
    bool Sees(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& p : planes) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

// Frames a shape keeps its place and look before it joins the merged
// buffers (the street's own shapes settle once, after the first frames).
constexpr std::int64_t kSettleFrames = 30;
// Metres of street along x in one merged buffer, so that the stretches out
// of view are left out whole.
constexpr float kStretch = 12.0f;
// The sun's view follows the camera in steps of this many metres, so the
// kept shadow map holds while the camera is still and is drawn again only
// once a step while it pans.
constexpr float kShadowStep = 2.0f;
// Half the side of the square the sun's map covers: 54 m across, so a map of 512 texels has about
// 10.5 cm per texel. Points beyond the square count as lit.
constexpr float kShadowHalfSize = 27.0f;

using StillVertex = SceneRenderer::MergedVertex;

// Appends a shape in world space; widens [low, high] around it.
void AppendShape(const Meshes::Geometry& shape, const glm::mat4& model,
                 const engine::ShapeRenderer& r, std::vector<StillVertex>& vertices,
                 std::vector<std::uint32_t>& indices, glm::vec3& low, glm::vec3& high) {
    // The inverse transpose keeps normals square to the surface under uneven scale. It does not
    // keep their length, which the lit fragment shader restores by normalising.
    const glm::mat3 normalMatrix(glm::transpose(glm::inverse(model)));
    const engine::Color& c = r.GetColor();
    const engine::Color& e = r.Emission();
    // A shape's indices count from its own first vertex, so they are shifted by the vertices
    // already there: with 24 in the buffer, index 3 becomes 27.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    for (const Meshes::Vertex& v : shape.vertices) {
        const glm::vec3 p(model * glm::vec4(v.position, 1.0f));
        // Colour, emission and tiling are copied into every vertex, so shapes that differ in them
        // can still share one draw. Only what Material holds forces a separate one.
        vertices.push_back({p,
                            normalMatrix * v.normal,
                            v.uv,
                            {c.R, c.G, c.B, c.A},
                            {e.R, e.G, e.B},
                            {r.Tiling().x, r.Tiling().y}});
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    for (const std::uint32_t index : shape.indices) {
        indices.push_back(base + index);
    }
}

// Points the bound vertex array at merged vertices in the bound buffer.
void DescribeStillVertices() {
    // The indices are the layout locations of kLitVertex and must change together with them. The
    // vertex array records the buffer bound at the time of the call, so both have to be bound
    // beforehand.
    const struct {
        GLuint index;
        GLint size;
        std::size_t offset;
    } attributes[] = {
        {0, 3, offsetof(StillVertex, position)}, {1, 3, offsetof(StillVertex, normal)},
        {2, 2, offsetof(StillVertex, uv)},       {3, 4, offsetof(StillVertex, color)},
        {4, 3, offsetof(StillVertex, emission)}, {5, 2, offsetof(StillVertex, tiling)},
    };
    for (const auto& a : attributes) {
        glEnableVertexAttribArray(a.index);
        glVertexAttribPointer(a.index, a.size, GL_FLOAT, GL_FALSE, sizeof(StillVertex),
                              reinterpret_cast<void*>(a.offset));
    }
}

// Sets constant values for locations 3 to 5, which a draw uses where the bound vertex array leaves
// those arrays disabled. They are state of the context and stay until the next shape sets them.
void SetShapeAttributes(const engine::ShapeRenderer& r) {
    const engine::Color& c = r.GetColor();
    const engine::Color& e = r.Emission();
    glVertexAttrib4f(3, c.R, c.G, c.B, c.A);
    glVertexAttrib3f(4, e.R, e.G, e.B);
    glVertexAttrib2f(5, r.Tiling().x, r.Tiling().y);
}

// Gives a texture storage of `size` texels a side and makes it the depth target of the
// framebuffer. On a texture already in use this replaces the storage, so its old contents are
// lost. Framebuffer 0 is bound at the end; a caller that draws elsewhere has to bind its target
// again.
void AllocateShadowMap(GLuint texture, GLuint framebuffer, int size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Unsigned integers: the one type OpenGL ES (WebGL) takes for this format.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A sampler2DShadow needs comparison switched on: a lookup then answers 1 where the point is
    // no farther from the sun than the stored depth, and linear filtering lets the driver blend
    // neighbouring answers.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so drawing to and reading from colour are switched off; some
    // OpenGL versions call the framebuffer incomplete otherwise.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// The pipeline states of the passes (each one a shader variant to a
// software renderer, so the warm-up sets them as the frame does).
void SetShadowState() {
    // Culling is off so that a flat shape casts its shadow whichever of its sides faces the sun.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void SetOpaqueState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Blending has to be off here: while the kept picture is drawn, alpha carries the sun's share
    // and not an opacity.
    glDisable(GL_BLEND);
}

// At the far plane, behind everything drawn.
void SetSkyState() {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, the same value the buffer is cleared to, so GL_LESS would reject it
    // everywhere. Depth writes go off with it, and whoever calls this turns them on again.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
}

}  // namespace

// Floats are compared exactly, so the smallest change of colour or tiling counts as a new look and
// makes Gather start the wait for settling again. The pose is not part of a look; Gather follows
// it by its version.
bool SceneRenderer::Look::operator==(const Look& o) const {
    auto same = [](const engine::Color& a, const engine::Color& b) {
        return a.R == b.R && a.G == b.G && a.B == b.B && a.A == b.A;
    };
    return shape == o.shape && same(color, o.color) && same(emission, o.emission) &&
           texture == o.texture && tilingX == o.tilingX && tilingY == o.tilingY &&
           lightmapIndex == o.lightmapIndex && castsShadows == o.castsShadows;
}

namespace {

// A source with the number of shadow taps it is compiled for put first, so
// that a program holds the one way of filtering its quality draws with.
std::string WithTaps(int taps, const char* source) {
    // With 4 taps the source opens with "#define SHADOW_TAPS 4" and the lit shader compiles its
    // four-tap branch. The mover shadow knows only one lookup or nine, so the same 4 gives it
    // nine.
    return "#define SHADOW_TAPS " + std::to_string(taps) + "\n" + source;
}

}  // namespace

// Compiles the two programs that filter shadow maps for one tap count. The strings from WithTaps
// are temporaries that end with their initialiser, so the pointers passed on are good only while
// GlProgram's constructor runs.
SceneRenderer::TapPrograms::TapPrograms(int taps)
    : lit("lit", kLitVertex, WithTaps(taps, kLitFragment).c_str()),
      moverShadow("mover shadow", kMoverShadowVertex,
                  WithTaps(taps, kMoverShadowFragment).c_str()) {
    // The locations are filled in by position, here and for moverShadowAt below, so a new uniform
    // must go at the same place in this list as in the declaration of the struct.
    litAt = {lit.Location("uModel"),          lit.Location("uNormalMatrix"),
             lit.Location("uViewProj"),       lit.Location("uLightViewProj"),
             lit.Location("uUseLightmap"),    lit.Location("uLightmapTint"),
             lit.Location("uSunDirection"),   lit.Location("uSunColor"),
             lit.Location("uShadowStrength"), lit.Location("uShadowTexel"),
             lit.Location("uSkyAmbient"),     lit.Location("uGroundAmbient"),
             lit.Location("uCameraPosition"), lit.Location("uFogColor"),
             lit.Location("uFogRange"),       lit.Location("uShareInAlpha"),
             lit.Location("uMoverShadows")};
    moverShadowAt = {moverShadow.Location("uInverseViewProj"),
                     moverShadow.Location("uLightViewProj"),
                     moverShadow.Location("uSize"),
                     moverShadow.Location("uShadowStrength"),
                     moverShadow.Location("uShadowTexel"),
                     moverShadow.Location("uSunColor"),
                     moverShadow.Location("uSkyAmbient"),
                     moverShadow.Location("uCameraPosition"),
                     moverShadow.Location("uFogColor"),
                     moverShadow.Location("uFogRange")};
    // Sampler units belong to the program and hold once set, but setting them needs the program in
    // use. The rest of the renderer keeps to this layout: unit 0 the shape's picture, 1 its
    // lightmap, 2 the street's shadow map, 3 the map of moving casters.
    lit.Use();
    GlProgram::Set(lit.Location("uTexture"), 0);
    GlProgram::Set(lit.Location("uLightmap"), 1);
    GlProgram::Set(lit.Location("uShadowMap"), 2);
    GlProgram::Set(lit.Location("uMoverShadowMap"), 3);
    // This pass uses the same units for other things: kept colour, kept depth and the moving
    // casters' map. DrawFrame therefore binds the street's map to unit 2 again afterwards.
    moverShadow.Use();
    GlProgram::Set(moverShadow.Location("uPicture"), 0);
    GlProgram::Set(moverShadow.Location("uDepth"), 1);
    GlProgram::Set(moverShadow.Location("uShadowMap"), 2);
}

// Needs a current OpenGL context. The objects of the kept picture and the program that restores it
// are not made here but when first needed.
SceneRenderer::SceneRenderer(TextureCache& textures)
    : _textures(textures),
      _depth("depth", kDepthVertex, kDepthFragment),
      _sky("sky", kSkyVertex, kSkyFragment) {
    _depthAt = {_depth.Location("uModel"), _depth.Location("uLightViewProj")};
    _skyAt = {_sky.Location("uInverseViewProj"), _sky.Location("uZenith"),
              _sky.Location("uHorizon"), _sky.Location("uHaze")};
    // Corners of screen rectangles, two floats each at location 0, as kMoverShadowVertex reads
    // them. The vertex array remembers this buffer, so DrawScreenRectangles only has to refill it.
    glGenVertexArrays(1, &_tileVao);
    glGenBuffers(1, &_tileVbo);
    glBindVertexArray(_tileVao);
    glBindBuffer(GL_ARRAY_BUFFER, _tileVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
    glGenBuffers(1, &_moving.vbo);
    glGenBuffers(1, &_moving.ibo);
    glGenBuffers(1, &_moving.casterIbo);
    // Two vertex arrays over the same vertices, one with the indices of the shapes in view and one
    // with those of the casters, since a shape out of view can still throw a shadow into it. The
    // element buffer binding is part of the vertex array, so it is made while that array is bound.
    for (const auto& [vao, ibo] :
         {std::pair{&_moving.vao, _moving.ibo}, std::pair{&_moving.casterVao, _moving.casterIbo}}) {
        glGenVertexArrays(1, vao);
        glBindVertexArray(*vao);
        glBindBuffer(GL_ARRAY_BUFFER, _moving.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        DescribeStillVertices();
    }
    glBindVertexArray(0);
    // Stays empty, as kSkyVertex makes its corners from gl_VertexID; core OpenGL still wants a
    // vertex array bound for the draw.
    glGenVertexArrays(1, &_skyVao);
    glGenTextures(1, &_bakedTexture);
    glGenFramebuffers(1, &_bakedFbo);
    glGenTextures(1, &_shadowTexture);
    glGenFramebuffers(1, &_shadowFbo);
    glGenTextures(1, &_moverTexture);
    glGenFramebuffers(1, &_moverFbo);
    // Selects a first set of programs, so that _tapped points at one from the start; a later call
    // may change both size and taps.
    SetShadows(512, 1);
}

// Needs the context the objects were made in. The kept picture may never have been made; OpenGL
// ignores a delete of the name 0.
SceneRenderer::~SceneRenderer() {
    ClearBatches();
    glDeleteVertexArrays(1, &_moving.vao);
    glDeleteVertexArrays(1, &_moving.casterVao);
    glDeleteBuffers(1, &_moving.vbo);
    glDeleteBuffers(1, &_moving.ibo);
    glDeleteBuffers(1, &_moving.casterIbo);
    glDeleteFramebuffers(1, &_shadowFbo);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteFramebuffers(1, &_bakedFbo);
    glDeleteTextures(1, &_bakedTexture);
    glDeleteVertexArrays(1, &_skyVao);
    glDeleteVertexArrays(1, &_tileVao);
    glDeleteBuffers(1, &_tileVbo);
    glDeleteFramebuffers(1, &_moverFbo);
    glDeleteTextures(1, &_moverTexture);
    glDeleteFramebuffers(1, &_keptFbo);
    glDeleteTextures(1, &_keptColor);
    glDeleteTextures(1, &_keptDepth);
}

// Taps and size change independently. New taps only switch _tapped to another set, which
// _tapPrograms goes on owning; a new size replaces the storage of the maps. Both values are part
// of what Prepare compares, so either change also has the kept picture drawn again.
void SceneRenderer::SetShadows(int size, int taps) {
    _shadowTaps = taps;
    // Compiled when a quality first asks for it, then kept.
    std::unique_ptr<TapPrograms>& programs = _tapPrograms[taps];
    if (!programs) {
        programs = std::make_unique<TapPrograms>(taps);
    }
    _tapped = programs.get();
    if (size == _shadowSize) {
        return;
    }
    _shadowSize = size;
    // The three share one size and format: DrawShadows copies the baked map onto the second one
    // texel for texel, and the passes use one viewport size for them.
    AllocateShadowMap(_bakedTexture, _bakedFbo, size);
    AllocateShadowMap(_shadowTexture, _shadowFbo, size);
    AllocateShadowMap(_moverTexture, _moverFbo, size);
    // The new storage holds no shadows yet, so the next DrawShadows under a sun has to bake again,
    // even for an unchanged light matrix.
    _bakedValid = false;
}

// A Batch holds bare OpenGL names and can be copied without copying the buffers; they are released
// here, for a rebuild and for the destructor.
void SceneRenderer::ClearBatches() {
    for (Batch& batch : _batches) {
        glDeleteBuffers(1, &batch.vbo);
        glDeleteBuffers(1, &batch.ibo);
        glDeleteVertexArrays(1, &batch.vao);
    }
    _batches.clear();
}

// Finds the textures and light a shape is drawn with. No picture means white, which leaves the
// shape's own colour. A lightmap entry whose picture the library lacks still counts as a lightmap:
// white times the tint lights the whole shape evenly. Without an entry the lightmap fields keep
// their defaults, so unlit shapes with the same picture compare equal and can share a batch.
SceneRenderer::Material SceneRenderer::MaterialOf(const engine::Scene& scene,
                                                  const engine::ShapeRenderer& r) {
    Material m;
    m.texture = r.GetTexture() ? _textures.Get(*r.GetTexture()) : _textures.White();
    const auto* lightmaps = scene.FindService<engine::LightmapSettings>();
    const engine::LightmapData* entry = lightmaps ? lightmaps->Find(r.LightmapIndex()) : nullptr;
    if (entry != nullptr) {
        const auto* library = scene.FindService<engine::TextureLibrary>();
        const engine::Texture2D* baked =
            library ? library->Find(entry->lightmapColor.name) : nullptr;
        m.useLightmap = true;
        m.lightmap = baked ? _textures.Get(*baked) : _textures.White();
        const engine::Vector4& tint = entry->lightmapColor.tint;
        // A found picture already holds the colour; the tint stands in for
        // a missing one.
        m.tint = baked ? glm::vec3(1.0f) : glm::vec3(tint.x, tint.y, tint.z);
    }
    return m;
}

// Refills _items with the shapes shown this frame and returns the first shown light as the sun, or
// null when there is none. On the way it brings _history up to date, decides which shapes count as
// still, and sets _staticDirty when the merged buffers no longer match that decision. The items
// point at renderers of the scene and are meant for this frame only.
const engine::Light* SceneRenderer::Gather(const engine::Scene& scene,
                                           const glm::vec3& cameraPosition,
                                           const glm::vec3& cameraForward) {
    _items.clear();
    const auto shown = [](const engine::Component& c) {
        const engine::GameObject& object = c.GetGameObject();
        return !object.IsDestroyed() && object.ActiveInHierarchy() && c.IsActiveAndEnabled();
    };
    const engine::Light* sun = nullptr;
    for (const engine::Light* light : scene.Listed<engine::Light>()) {
        if (shown(*light)) {
            sun = light;
            break;
        }
    }
    for (const engine::ShapeRenderer* r : scene.Listed<engine::ShapeRenderer>()) {
        if (!shown(*r) || !r->Visible()) {
            continue;
        }
        const engine::Transform& transform = r->GetTransform();
        // Movement is noticed by this number alone; no matrices are compared.
        const std::uint64_t pose = transform.Version();
        Look look;
        look.shape = static_cast<int>(r->GetShape());
        look.color = r->GetColor();
        look.emission = r->Emission();
        look.texture = r->GetTexture();
        look.tilingX = r->Tiling().x;
        look.tilingY = r->Tiling().y;
        look.lightmapIndex = r->LightmapIndex();
        look.castsShadows = r->CastsShadows();
        auto [it, added] = _history.try_emplace(r);
        History& h = it->second;
        // A new shape waits like one that has just changed: first seen in frame 100, it counts as
        // still from frame 130.
        if (added) {
            h.poseVersion = pose;
            h.look = look;
            h.stillSince = _frame;
        } else {
            // Nothing sets `moved` back, so a shape that has moved once stays out of the merged
            // buffers for as long as its entry lives, even after it stops. A change of look alone
            // only restarts the 30 frames. Hiding the shape for a frame drops the entry, and with
            // it the mark.
            if (h.poseVersion != pose) {
                h.poseVersion = pose;
                h.moved = true;
                h.stillSince = _frame;
            }
            if (!(h.look == look)) {
                h.look = look;
                h.stillSince = _frame;
            }
            if (h.merged && h.stillSince == _frame) {
                _staticDirty = true;  // it leaves the merged buffers
            }
        }
        h.seen = _frame;
        // A transparent shape is never still, however long it rests: it has to be drawn after
        // everything opaque and sorted by depth, which a merged buffer does not allow.
        const bool still =
            !h.moved && _frame - h.stillSince >= kSettleFrames && r->GetColor().A >= 0.999f;
        // `merged` says what the buffers hold and `still` what they should hold; BuildStatic
        // brings the two together later in the same Prepare.
        if (still && !h.merged) {
            _staticDirty = true;  // it joins them
        }
        const glm::mat4 model = transform.LocalToWorldMatrix();
        // The translation column is where the shape's own origin lands, taken as its centre.
        const glm::vec3 centre(model[3]);
        // Every unit shape fits in a sphere of half its diagonal.
        const float radius = 0.5f * glm::length(glm::vec3(glm::length(glm::vec3(model[0])),
                                                          glm::length(glm::vec3(model[1])),
                                                          glm::length(glm::vec3(model[2]))));
        // The third value is the distance along the view direction, negative behind the camera; it
        // serves for sorting only.
        _items.push_back(
            {r, model, glm::dot(centre - cameraPosition, cameraForward), centre, radius, still});
    }
    // Shapes gone from the scene (destroyed, hidden) are forgotten; one that
    // was merged leaves a hole to fill.
    for (auto it = _history.begin(); it != _history.end();) {
        // An entry not stamped with this frame's number was not met in the loop above. The keys
        // are addresses, so a leftover entry could be taken for a new shape that happens to get
        // the same one.
        if (it->second.seen != _frame) {
            _staticDirty = _staticDirty || it->second.merged;
            it = _history.erase(it);
        } else {
            ++it;
        }
    }
    return sun;
}

// Rebuilds the merged buffers from nothing out of the _items that Gather has just filled. Still
// shapes are grouped by material and stretch of street for drawing, and by stretch alone for
// casting shadows; each group becomes one Batch with its own buffers. It also records in _history
// which shapes are now merged.
void SceneRenderer::BuildStatic(const engine::Scene& scene) {
    ClearBatches();
    struct Building {
        Batch batch;
        std::vector<StillVertex> vertices;
        std::vector<std::uint32_t> indices;
        // The box starts inside out, so the first vertex appended sets both of its corners.
        glm::vec3 low{1e30f};
        glm::vec3 high{-1e30f};
    };
    std::vector<Building> building;
    // Finds the group for a shape or starts one. The reference is good only until the next call,
    // because adding a group may move the others in memory.
    auto find = [&](const Material& m, int stretch, bool casters) -> Building& {
        for (Building& b : building) {
            const Batch& k = b.batch;
            // Groups of casters ignore the material, since the depth pass reads positions alone;
            // still casters of one stretch go into a single draw whatever they look like. While
            // groups are being filled, centre.x holds the stretch number and no position.
            if (k.casters == casters && static_cast<int>(std::floor(k.centre.x)) == stretch &&
                (casters ||
                 (k.material.texture == m.texture && k.material.lightmap == m.lightmap &&
                  k.material.useLightmap == m.useLightmap && k.material.tint == m.tint))) {
                return b;
            }
        }
        Building& b = building.emplace_back();
        b.batch.casters = casters;
        b.batch.centre.x = static_cast<float>(stretch);  // the key until the end
        if (!casters) {
            b.batch.material = m;
        }
        return b;
    };
    for (const Item& item : _items) {
        History& h = _history[item.renderer];
        // Written for the shapes left out as well, so that one which has just moved or changed
        // loses its mark.
        h.merged = item.still;
        if (!item.still) {
            continue;
        }
        const engine::ShapeRenderer& r = *item.renderer;
        // Rounding down, not towards zero, keeps the stretches equally long across x = 0: with 12
        // m, x = 5 falls in stretch 0 and x = -5 in stretch -1. A shape belongs wholly to the
        // stretch of its centre, even where it reaches over the border.
        const int stretch = static_cast<int>(std::floor(item.centre.x / kStretch));
        const Material material = MaterialOf(scene, r);
        // A shape that casts is stored twice, once among those of its material and once among the
        // casters.
        for (const bool casters : {false, true}) {
            if (!casters || r.CastsShadows()) {
                Building& b = find(material, stretch, casters);
                AppendShape(_meshes.GeometryOf(r.GetShape()), item.model, r, b.vertices, b.indices,
                            b.low, b.high);
            }
        }
    }
    for (Building& b : building) {
        Batch batch = b.batch;
        // From here on centre is the true middle of the group's box and no longer the stretch
        // number.
        batch.centre = (b.low + b.high) * 0.5f;
        batch.radius = 0.5f * glm::length(b.high - b.low);
        batch.indexCount = static_cast<GLsizei>(b.indices.size());
        glGenVertexArrays(1, &batch.vao);
        // The vertex array is bound before the buffers, because it records the element buffer and
        // the attribute pointers set while it is bound.
        glBindVertexArray(batch.vao);
        glGenBuffers(1, &batch.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, batch.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(b.vertices.size() * sizeof(StillVertex)),
                     b.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &batch.ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(b.indices.size() * sizeof(std::uint32_t)),
                     b.indices.data(), GL_STATIC_DRAW);
        DescribeStillVertices();
        _batches.push_back(batch);
    }
    glBindVertexArray(0);
    _staticDirty = false;
    // The baked map still shows the old casters. The kept picture follows by way of _staticBuilds,
    // which Prepare puts among the values it compares.
    _bakedValid = false;
    ++_staticBuilds;
}

namespace {

// Where on the screen (normalised device coordinates: low x, low y, high x,
// high y) a box of the world lands, unclipped; the whole screen when it
// reaches behind the eye.
glm::vec4 ProjectedBox(const glm::vec3& low, const glm::vec3& high,
                       const glm::mat4& viewProjection) {
    glm::vec2 screenLow{1e30f};
    glm::vec2 screenHigh{-1e30f};
    // The three low bits of the number choose low or high for x, y and z: corner 5, binary 101, is
    // high x, low y, high z.
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p{(corner & 1) != 0 ? high.x : low.x, (corner & 2) != 0 ? high.y : low.y,
                          (corner & 4) != 0 ? high.z : low.z};
        const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
        // At or behind the eye the division by w would blow up or mirror the point, so the box
        // gives up and claims the whole screen.
        if (clip.w <= 1e-3f) {
            return glm::vec4(-1.0f, -1.0f, 1.0f, 1.0f);
        }
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        screenLow = glm::min(screenLow, ndc);
        screenHigh = glm::max(screenHigh, ndc);
    }
    return glm::vec4(screenLow, screenHigh);
}

// The box if any of it lies on the screen.
std::optional<glm::vec4> OnScreen(const glm::vec4& box) {
    // z and w are the high x and high y of the box. One that only touches the edge of the screen
    // still counts as on it.
    if (box.z < -1.0f || box.w < -1.0f || box.x > 1.0f || box.y > 1.0f) {
        return std::nullopt;
    }
    return box;
}

// Where on the screen a sphere lands; nothing when it lies outside.
std::optional<glm::vec4> SphereReach(const glm::vec3& centre, float radius,
                                     const glm::mat4& viewProjection) {
    // Projects the cube around the sphere, so the result can be larger than what the sphere covers
    // but does not cut any of it off.
    return OnScreen(
        ProjectedBox(centre - glm::vec3(radius), centre + glm::vec3(radius), viewProjection));
}

// Where on the screen the shadow of a sphere can fall: the sphere swept
// along the sunlight down to the ground (so the sphere itself too). The
// swept sphere is the convex hull of its two ends, and a view in front of
// the eye keeps hulls, so the box around the two ends' boxes holds it.
std::optional<glm::vec4> ShadowReach(const glm::vec3& centre, float radius,
                                     const glm::vec3& sunDirection,
                                     const glm::mat4& viewProjection) {
    // How far along the light the sphere is swept. A centre 2 m up under a sun direction with y =
    // -0.8 gives 2 / 0.8 + 1 = 3.5 m, the extra metre carrying it past the ground at y = 0. The
    // floor of 0.05 and the limit of 40 m keep a sun near the horizon from sweeping it endlessly
    // far: 5 m up would otherwise give 101 m.
    const float down = std::max(-sunDirection.y, 0.05f);
    const float along = std::min(std::max(centre.y, 0.0f) / down + 1.0f, 40.0f);
    const glm::vec3 ground = centre + sunDirection * along;
    const glm::vec3 r(radius);
    const glm::vec4 a = ProjectedBox(centre - r, centre + r, viewProjection);
    const glm::vec4 b = ProjectedBox(ground - r, ground + r, viewProjection);
    return OnScreen(
        {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)});
}

}  // namespace

// Merges the opaque shapes that are not still into one set of vertices for this frame, with one
// index list for those in view and another for the casters. A piece is one shape's indices with
// its box on the screen, and a run is a row of pieces with the same material; DrawMoving works
// from these. With `keep` set, _casterReach is filled too, for DrawMoverShadows.
void SceneRenderer::BuildMoving(const engine::Scene& scene, const glm::mat4& viewProjection,
                                const glm::mat4& lightViewProj, const glm::vec3& sunDirection,
                                bool sunShines, bool keep) {
    Moving& m = _moving;
    // Clearing keeps the memory, so these lists stop allocating once they have grown to a usual
    // frame.
    m.vertices.clear();
    m.indices.clear();
    m.casterIndices.clear();
    m.pieces.clear();
    m.runs.clear();
    _casterReach.clear();
    const Frustum view(viewProjection);
    const Frustum light(lightViewProj);
    struct Entry {
        const Item* item;
        Material material;
        bool seen;
        bool casts;
    };
    std::vector<Entry> entries;
    for (const Item& item : _items) {
        // Still shapes are in the batches, and transparent ones are drawn one by one by DrawItem.
        // Left out here, a transparent shape casts no shadow.
        if (item.still || item.renderer->GetColor().A < 0.999f) {
            continue;
        }
        const bool seen = view.Sees(item.centre, item.radius);
        // Being seen and casting are tested apart, each against its own frustum: a shape behind
        // the camera may throw its shadow into view, and one in view may lie outside the sun's
        // map.
        bool casts =
            sunShines && item.renderer->CastsShadows() && light.Sees(item.centre, item.radius);
        if (casts && keep) {
            // Over a kept picture only the shadows that reach the screen
            // are drawn.
            const std::optional<glm::vec4> reach =
                ShadowReach(item.centre, item.radius, sunDirection, viewProjection);
            casts = reach.has_value();
            if (casts) {
                _casterReach.push_back(*reach);
            }
        }
        if (seen || casts) {
            entries.push_back({&item, MaterialOf(scene, *item.renderer), seen, casts});
        }
    }
    // By material, then nearest first.
    auto key = [](const Material& a) {
        // The tint goes in by its components, because a glm::vec3 has no order of its own for the
        // tuple to use.
        return std::tuple(a.texture, a.lightmap, a.useLightmap, a.tint.x, a.tint.y, a.tint.z);
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        return key(a.material) != key(b.material) ? key(a.material) < key(b.material)
                                                  : a.item->depth < b.item->depth;
    });
    std::vector<std::uint32_t> shape;
    glm::vec3 low{0.0f};
    glm::vec3 high{0.0f};
    for (const Entry& e : entries) {
        // The indices are written to a scratch list first, as the same shape may go into the
        // casters' list, the list for the view, or both. Its vertices are stored once for the two.
        shape.clear();
        AppendShape(_meshes.GeometryOf(e.item->renderer->GetShape()), e.item->model,
                    *e.item->renderer, m.vertices, shape, low, high);
        if (e.casts) {
            m.casterIndices.insert(m.casterIndices.end(), shape.begin(), shape.end());
        }
        if (!e.seen) {
            continue;
        }
        // The entries are sorted by material, so a change of key marks the start of the next run,
        // and no material gets more than one.
        if (m.runs.empty() || key(m.runs.back().material) != key(e.material)) {
            m.runs.push_back({e.material, m.indices.size(), 0, m.pieces.size(), 0});
        }
        // A shape the frustum sees but whose box misses the screen (at its
        // very edge) is taken to reach all of it.
        const glm::vec4 box = SphereReach(e.item->centre, e.item->radius, viewProjection)
                                  .value_or(glm::vec4(-1.0f, -1.0f, 1.0f, 1.0f));
        // Start and length are counted in indices, not bytes; DrawMoving turns the start into a
        // byte offset.
        m.pieces.push_back({m.indices.size(), shape.size(), box});
        m.runs.back().count += shape.size();
        ++m.runs.back().pieceCount;
        m.indices.insert(m.indices.end(), shape.begin(), shape.end());
    }
    glBindVertexArray(0);
    // No vertex array is bound at this point: binding an element buffer while one is bound would
    // change the buffer that array draws from.
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    // The storage is replaced every frame and not written into, so the driver can hand out new
    // memory while it still draws from the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(StillVertex)),
                 m.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.casterIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m.casterIndices.size() * sizeof(std::uint32_t)),
                 m.casterIndices.data(), GL_STREAM_DRAW);
}

// Draws the merged casters alone into the baked map and notes the light matrix it was made for.
// DrawShadows calls it after SetShadowState, which it relies on: the clear needs depth writes on
// as much as the draws do.
void SceneRenderer::BakeShadows(const glm::mat4& lightViewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, _bakedFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    _depth.Use();
    GlProgram::Set(_depthAt.lightViewProj, lightViewProj);
    GlProgram::Set(_depthAt.model, glm::mat4(1.0f));
    const Frustum light(lightViewProj);
    for (const Batch& batch : _batches) {
        if (batch.casters && light.Sees(batch.centre, batch.radius)) {
            glBindVertexArray(batch.vao);
            glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, nullptr);
            ++_drawCalls;
        }
    }
    _bakedLightViewProj = lightViewProj;
    _bakedValid = true;
    ++_shadowBakes;
}

// Leaves on unit 2 the shadow map the lit shader reads: the baked one, or a copy of it with the
// moving casters added. Over a kept picture copyMoving is false, because there DrawMoverMap keeps
// the moving casters in a map of their own. Without a sun nothing is bound, and DrawFrame sees to
// the unit itself.
void SceneRenderer::DrawShadows(const glm::mat4& lightViewProj, bool sunShines, bool copyMoving) {
    SetShadowState();
    if (!sunShines) {
        return;
    }
    // The matrices can be compared exactly because Prepare moves the sun's view in steps; between
    // two steps, under an unchanged sun, the matrix comes out identical.
    if (!_bakedValid || lightViewProj != _bakedLightViewProj) {
        BakeShadows(lightViewProj);
    }
    const bool copied = copyMoving && !_moving.casterIndices.empty();
    if (copied) {
        // What moves is drawn over a copy of the kept map.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _bakedFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _shadowFbo);
        glBlitFramebuffer(0, 0, _shadowSize, _shadowSize, 0, 0, _shadowSize, _shadowSize,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
        glViewport(0, 0, _shadowSize, _shadowSize);
        // The depth test still runs against the copied values, so a moving caster is stored only
        // where it is nearer to the sun than the still ones.
        DrawMovingCasters(lightViewProj);
    }
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, copied ? _shadowTexture : _bakedTexture);
    glActiveTexture(GL_TEXTURE0);
}

void SceneRenderer::DrawSky(const engine::Scene& scene, const engine::Camera& camera, int width,
                            int height) {
    const auto* settings = scene.FindService<engine::RenderSettings>();
    const engine::RenderSettings defaults;
    // A scene without the service is drawn with the default settings, here as in Prepare.
    const engine::RenderSettings& s = settings ? *settings : defaults;
    const glm::mat4 inverse =
        glm::inverse(camera.ViewProjection(static_cast<float>(width) / static_cast<float>(height)));
    SetSkyState();
    _sky.Use();
    GlProgram::Set(_skyAt.inverseViewProj, inverse);
    GlProgram::Set(_skyAt.zenith, Rgb(camera.BackgroundColor()));
    GlProgram::Set(_skyAt.horizon, Rgb(s.fogColor));
    GlProgram::Set(_skyAt.haze, Rgb(s.fogColor) * 0.92f);
    glBindVertexArray(_skyVao);
    // One triangle with corners (-1, -1), (3, -1) and (-1, 3) covers the whole screen, so there is
    // no diagonal seam as with two.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++_drawCalls;
    // glClear heeds the depth mask as well, so leaving writes off would make a later clear of the
    // depth buffer do nothing.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// Needs the lit program in use, since it sets uniforms, and leaves unit 0 active. Without a
// lightmap the tint keeps an old value, which the shader then does not read.
void SceneRenderer::BindMaterial(const Material& m) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m.texture);
    GlProgram::Set(_tapped->litAt.useLightmap, m.useLightmap ? 1 : 0);
    // The lightmap's unit always holds a picture sampled as lightmaps are,
    // so unlit and lightmapped shapes share the driver's shader variant.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m.useLightmap ? m.lightmap : _textures.UnlitLightmap());
    glActiveTexture(GL_TEXTURE0);
    if (m.useLightmap) {
        GlProgram::Set(_tapped->litAt.lightmapTint, m.tint);
    }
}

void SceneRenderer::DrawItem(const engine::Scene& scene, const Item& item,
                             const ScreenDamage& damage) {
    const engine::ShapeRenderer& r = *item.renderer;
    // Transparent shapes are drawn from the unit mesh, so they need a real matrix. It stays in the
    // program; the merged draws come out right because SetLighting puts identity back before them.
    GlProgram::Set(_tapped->litAt.model, item.model);
    GlProgram::Set(_tapped->litAt.normalMatrix, glm::transpose(glm::inverse(item.model)));
    SetShapeAttributes(r);
    BindMaterial(MaterialOf(scene, r));
    ForEachDamagedRect(damage, [&] {
        _meshes.Draw(r.GetShape());
        ++_drawCalls;
    });
}

// Sets the lit program's values for a whole pass; the program must be in use. Each set in
// _tapPrograms has uniforms of its own, so everything is set afresh and nothing is taken over from
// another set. shareInAlpha is true only while the kept picture is drawn.
void SceneRenderer::SetLighting(const Lighting& l, bool shareInAlpha) {
    GlProgram::Set(_tapped->litAt.viewProj, l.viewProjection);
    GlProgram::Set(_tapped->litAt.lightViewProj, l.lightViewProj);
    GlProgram::Set(_tapped->litAt.sunDirection, l.sunDirection);
    GlProgram::Set(_tapped->litAt.sunColor, l.sunColor);
    GlProgram::Set(_tapped->litAt.shadowStrength, l.shadowStrength);
    // One texel in texture coordinates: for a map of 512 this is 1/512, and nine taps reach
    // 1.5/512 to each side.
    GlProgram::Set(_tapped->litAt.shadowTexel, 1.0f / static_cast<float>(_shadowSize));
    GlProgram::Set(_tapped->litAt.skyAmbient, l.skyAmbient);
    GlProgram::Set(_tapped->litAt.groundAmbient, l.groundAmbient);
    GlProgram::Set(_tapped->litAt.cameraPosition, l.cameraPosition);
    GlProgram::Set(_tapped->litAt.fogColor, l.fogColor);
    GlProgram::Set(_tapped->litAt.fogRange, l.fogRange);
    GlProgram::Set(_tapped->litAt.shareInAlpha, shareInAlpha ? 1 : 0);
    // Off by default; DrawFrame switches it on after this call when there is a map of moving
    // casters to look up.
    GlProgram::Set(_tapped->litAt.moverShadows, 0);
    GlProgram::Set(_tapped->litAt.model, glm::mat4(1.0f));
    GlProgram::Set(_tapped->litAt.normalMatrix, glm::mat4(1.0f));
}

void SceneRenderer::DrawStillBatches(const glm::mat4& viewProjection,
                                     const glm::vec3& cameraPosition,
                                     const glm::vec3& cameraForward) {
    SetOpaqueState();
    const Frustum view(viewProjection);
    // Opaque, nearest first, so the depth test spares the pixels behind.
    std::vector<std::pair<float, const Batch*>> batches;
    for (const Batch& batch : _batches) {
        if (!batch.casters && view.Sees(batch.centre, batch.radius)) {
            // The distance of a batch's centre gives only a rough order for something that can be
            // 12 m long or more. That decides how many hidden pixels are spared, not what is seen,
            // as the depth test settles that.
            batches.emplace_back(glm::dot(batch.centre - cameraPosition, cameraForward), &batch);
        }
    }
    std::sort(batches.begin(), batches.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, batch] : batches) {
        BindMaterial(batch->material);
        glBindVertexArray(batch->vao);
        glDrawElements(GL_TRIANGLES, batch->indexCount, GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;
    }
}

// Draws the shapes merged by BuildMoving, setting the material once per run. Their vertices are in
// world space, so SetLighting must have left the identity matrix in the lit program.
void SceneRenderer::DrawMoving(const ScreenDamage& damage) {
    SetOpaqueState();
    glBindVertexArray(_moving.vao);
    for (const Moving::Run& run : _moving.runs) {
        BindMaterial(run.material);
        // A run is opened only when a piece is about to be added to it, so firstPiece names a
        // piece that exists.
        DrawDamagedPieces(damage, _frameViewport, &_moving.pieces[run.firstPiece], run.pieceCount,
                          [this](std::size_t first, std::size_t count) {
                              // The offset into the element buffer is in bytes: a range starting
                              // at index 36 starts at byte 144.
                              glDrawElements(
                                  GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                  reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
                              ++_drawCalls;
                          });
    }
}

// Makes the kept picture match the target's size. New storage means the old picture is gone, hence
// _keptValid is cleared. The framebuffer is left bound only when storage was made, so Prepare
// binds what it needs itself.
void SceneRenderer::SizeKeptPicture(int width, int height) {
    if (_keptFbo != 0 && width == _keptWidth && height == _keptHeight) {
        return;
    }
    if (_keptFbo == 0) {
        glGenFramebuffers(1, &_keptFbo);
        glGenTextures(1, &_keptColor);
        glGenTextures(1, &_keptDepth);
    }
    _keptWidth = width;
    _keptHeight = height;
    _keptValid = false;
    glBindTexture(GL_TEXTURE_2D, _keptColor);
    // The alpha channel is needed: it stores the sun's share of each pixel, in steps of 1/255.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, _keptDepth);
    // The target's depth format, so the picture's depth copies onto it.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    for (const GLuint texture : {_keptColor, _keptDepth}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        // The default filter expects mipmaps, without which these textures would be incomplete.
        // Comparison stays off, so the depth can be read as a plain number through a sampler2D.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _keptFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _keptColor, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _keptDepth, 0);
}

namespace {

// Appends two triangles covering pixels [x0, x1) x [y0, y1) of a
// `width` x `height` target, in normalised device coordinates.
void AppendRectangle(std::vector<glm::vec2>& out, int x0, int y0, int x1, int y1, int width,
                     int height) {
    // Turns pixel edges into device coordinates: in a target 800 wide, x = 200 becomes 2 * 200 /
    // 800 - 1 = -0.5. y counts from the bottom, as OpenGL does.
    const auto nx = [&](int x) { return 2.0f * static_cast<float>(x) / width - 1.0f; };
    const auto ny = [&](int y) { return 2.0f * static_cast<float>(y) / height - 1.0f; };
    const glm::vec2 a{nx(x0), ny(y0)};
    const glm::vec2 b{nx(x1), ny(y0)};
    const glm::vec2 c{nx(x1), ny(y1)};
    const glm::vec2 d{nx(x0), ny(y1)};
    // The triangles share the diagonal from a to c, and pixels along a shared edge are drawn once,
    // not twice.
    out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

// Draws the moving casters into a map of their own, read by the mover shadow pass and, on unit 3,
// by the lit shader. It sets the whole state itself, since other drawing may have come between
// Prepare and this call.
void SceneRenderer::DrawMoverMap(const glm::mat4& lightViewProj) {
    glBindFramebuffer(GL_FRAMEBUFFER, _moverFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawMovingCasters(lightViewProj);
}

// Draws into whichever framebuffer is bound: the copied map for DrawShadows, the separate one for
// DrawMoverMap. Both are reached only when there are caster indices to draw.
void SceneRenderer::DrawMovingCasters(const glm::mat4& lightViewProj) {
    _depth.Use();
    GlProgram::Set(_depthAt.lightViewProj, lightViewProj);
    GlProgram::Set(_depthAt.model, glm::mat4(1.0f));
    glBindVertexArray(_moving.casterVao);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_moving.casterIndices.size()),
                   GL_UNSIGNED_INT, nullptr);
    ++_drawCalls;
}

// Darkens the restored picture where moving things hide the sun. The screen is divided into tiles,
// those reached by a shadow are marked, and marked neighbours in a row are joined into rectangles
// for one draw. It has to follow RestoreKeptPicture: pixels the shader discards keep what was
// restored, the others are replaced by a darker value.
void SceneRenderer::DrawMoverShadows(const Lighting& l, const ScreenDamage& damage) {
    // The screen's tiles the moving casters' shadows can reach, of those
    // drawn this frame.
    const int width = _frameViewport[2];
    const int height = _frameViewport[3];
    constexpr int kTile = ScreenDamage::TileSize;
    // Rounded up, so that a last tile cut off by the edge counts too: 100 pixels in tiles of 32
    // would make (100 + 31) / 32 = 4.
    const int columns = (width + kTile - 1) / kTile;
    const int rows = (height + kTile - 1) / kTile;
    std::vector<std::uint8_t> marked(static_cast<std::size_t>(columns * rows), 0);
    bool any = false;
    // Gives the tile at a device coordinate. The boxes in _casterReach are not clipped to the
    // screen and even 1.0 would land one past the last tile, hence the clamp.
    const auto tile = [](float ndc, int pixels, int count) {
        const auto t =
            static_cast<int>(std::floor((ndc * 0.5f + 0.5f) * static_cast<float>(pixels) / kTile));
        return std::clamp(t, 0, count - 1);
    };
    for (const glm::vec4& reach : _casterReach) {
        for (int y = tile(reach.y, height, rows); y <= tile(reach.w, height, rows); ++y) {
            for (int x = tile(reach.x, width, columns); x <= tile(reach.z, width, columns); ++x) {
                // Tiles outside the damage were not restored this frame. Writing there would put
                // the darkened street over the shapes that still stand in them from the last
                // frame.
                if (damage.TileDrawn(x, y)) {
                    marked[static_cast<std::size_t>(y * columns + x)] = 1;
                    any = true;
                }
            }
        }
    }
    if (!any) {
        return;
    }
    // Runs of marked tiles along each row, each one rectangle, so that no
    // pixel is darkened twice.
    _tiles.clear();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns;) {
            if (marked[static_cast<std::size_t>(y * columns + x)] == 0) {
                ++x;
                continue;
            }
            // Finds the first tile after the run: marks 0 1 1 0 1 give one rectangle for tiles 1
            // and 2 and another for tile 4.
            int end = x;
            while (end < columns && marked[static_cast<std::size_t>(y * columns + end)] != 0) {
                ++end;
            }
            // The last column and row may stick out of the target, so the far edges are cut to its
            // size.
            AppendRectangle(_tiles, x * kTile, y * kTile, std::min(end * kTile, width),
                            std::min((y + 1) * kTile, height), width, height);
            x = end;
        }
    }
    // Their shadows over the copied picture.
    glDisable(GL_DEPTH_TEST);
    // The shader takes its depth from the kept texture, so this pass neither tests nor writes the
    // target's own. The restored depth stays intact for DrawMoving.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    _tapped->moverShadow.Use();
    GlProgram::Set(_tapped->moverShadowAt.inverseViewProj, glm::inverse(l.viewProjection));
    GlProgram::Set(_tapped->moverShadowAt.lightViewProj, l.lightViewProj);
    GlProgram::Set(_tapped->moverShadowAt.size,
                   glm::vec2(static_cast<float>(width), static_cast<float>(height)));
    GlProgram::Set(_tapped->moverShadowAt.shadowStrength, l.shadowStrength);
    GlProgram::Set(_tapped->moverShadowAt.shadowTexel, 1.0f / static_cast<float>(_shadowSize));
    GlProgram::Set(_tapped->moverShadowAt.sunColor, l.sunColor);
    GlProgram::Set(_tapped->moverShadowAt.skyAmbient, l.skyAmbient);
    GlProgram::Set(_tapped->moverShadowAt.cameraPosition, l.cameraPosition);
    GlProgram::Set(_tapped->moverShadowAt.fogColor, l.fogColor);
    GlProgram::Set(_tapped->moverShadowAt.fogRange, l.fogRange);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _keptColor);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _keptDepth);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _moverTexture);
    DrawScreenRectangles(_tiles);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
}

// Covers the given rectangles with the program, textures and state the caller has set up. The
// corners are already in device coordinates.
void SceneRenderer::DrawScreenRectangles(const std::vector<glm::vec2>& corners) {
    glBindVertexArray(_tileVao);
    glBindBuffer(GL_ARRAY_BUFFER, _tileVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)),
                 corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
    ++_drawCalls;
}

// Puts colour and depth of the still street back into the target: a plain copy when the whole
// frame is due, otherwise a draw limited to the damaged rectangles. Depth has to come along so
// that still things can hide the moving ones drawn next.
void SceneRenderer::RestoreKeptPicture(const ScreenDamage& damage) {
    const int w = _keptWidth;
    const int h = _keptHeight;
    if (damage.Whole()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _keptFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _frameFramebuffer);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
        return;
    }
    // The changed rectangles only, colour and depth, in one draw.
    if (!_restore) {
        // Made on the first partial restore. It borrows the vertex shader of the mover shadows, as
        // both take corners in device coordinates.
        _restore = std::make_unique<GlProgram>("restore", kMoverShadowVertex, kRestoreFragment);
        _restore->Use();
        GlProgram::Set(_restore->Location("uPicture"), 0);
        GlProgram::Set(_restore->Location("uDepth"), 1);
    }
    _tiles.clear();
    for (const ScreenDamage::Rect& r : damage.Rects()) {
        AppendRectangle(_tiles, r.x0, r.y0, r.x1, r.y1, w, h);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
    glEnable(GL_DEPTH_TEST);
    // OpenGL writes depth only while the depth test is on, so the test stays enabled but lets
    // everything through. With GL_LESS, a nearer depth left by a shape of the last frame would
    // refuse the street behind it.
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    _restore->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _keptColor);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _keptDepth);
    glActiveTexture(GL_TEXTURE0);
    DrawScreenRectangles(_tiles);
    glDepthFunc(GL_LESS);
}

namespace {

// How far apart two views' matrices may be and still show the same
// picture: a thousandth in any element moves a point 15 m off by a few
// hundredths of a pixel. A view that moves by less than an eighth of that
// a frame is resting: the picture is drawn again only each time it has
// crept the whole tolerance, at most every eighth frame.
constexpr float kViewTolerance = 1e-3f;

}  // namespace

bool SceneRenderer::SameView(const std::vector<float>& a, const std::vector<float>& b,
                             float tolerance) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The camera's matrix comes first; the rest must match exactly.
        if (i < 16 ? std::abs(a[i] - b[i]) > tolerance : a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// Does the work that goes into buffers and targets of the renderer's own, before the frame itself
// is drawn. The order matters: Gather fills the items BuildStatic merges, BuildStatic raises a
// count the kept picture depends on, and the decision to keep must stand before BuildMoving and
// DrawShadows act on it. `height` must be above zero, as it divides the aspect.
void SceneRenderer::Prepare(const engine::Scene& scene, const engine::Camera& camera, int width,
                            int height) {
    if (engine::ViewWatch* watch = scene.FindService<engine::ViewWatch>()) {
        watch->MarkDrawn(scene.GetTime().frameCount);
    }
    ++_frame;
    _drawCalls = 0;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 viewProjection = camera.ViewProjection(aspect);
    const glm::vec3 cameraPosition = camera.GetTransform().Position();
    const glm::vec3 cameraForward = camera.GetTransform().Forward();

    // Gather what is to be drawn, and the sun.
    const engine::Light* sun = Gather(scene, cameraPosition, cameraForward);
    if (const auto* lightmaps = scene.FindService<engine::LightmapSettings>();
        lightmaps != nullptr && lightmaps->Revision() != _lightmapRevision) {
        // The batches hold lightmap textures and tints found at the last build, so changed
        // settings call for a new one.
        _lightmapRevision = lightmaps->Revision();
        _staticDirty = true;
    }
    if (_staticDirty) {
        BuildStatic(scene);
    }

    const auto* settingsService = scene.FindService<engine::RenderSettings>();
    const engine::RenderSettings defaults;
    const engine::RenderSettings& settings = settingsService ? *settingsService : defaults;
    Lighting l;
    l.viewProjection = viewProjection;
    l.cameraPosition = cameraPosition;
    l.sunShines = sun != nullptr;
    // Without a sun there is still a direction, because the light matrix below is built from it.
    // The colour and strength are zero, so it lights nothing.
    l.sunDirection = sun ? glm::normalize(sun->GetTransform().Forward())
                         : glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
    l.sunColor = sun ? Rgb(sun->GetColor()) * sun->Intensity() : glm::vec3(0.0f);
    l.shadowStrength = sun ? sun->ShadowStrength() : 0.0f;
    l.skyAmbient = Rgb(settings.ambientSky);
    l.groundAmbient = Rgb(settings.ambientGround);
    l.fogColor = Rgb(settings.fogColor);
    l.fogRange = glm::vec2(settings.fogStart, settings.fogEnd);
    l.zenith = Rgb(camera.BackgroundColor());

    // The sun's view of the part of the street in front of the camera, in
    // steps (see kShadowStep).
    glm::vec3 focus = cameraPosition + cameraForward * 18.0f;
    // In steps of 2 m a focus at x = 2.9 goes to 2 and one at 3.2 goes to 4. The height is fixed
    // at the ground, so only movement over the street shifts the map.
    focus.x = std::round(focus.x / kShadowStep) * kShadowStep;
    focus.z = std::round(focus.z / kShadowStep) * kShadowStep;
    focus.y = 0.0f;
    // The eye stands 60 m from the focus towards the sun; with near and far at 1 and 140, casters
    // up to 59 m before the focus and ground up to 80 m behind it fit. Under a nearly vertical sun
    // the y axis would be parallel to the view and lookAt would fail, so z serves as up.
    const glm::mat4 lightView =
        glm::lookAt(focus - l.sunDirection * 60.0f, focus,
                    std::abs(l.sunDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    l.lightViewProj = glm::ortho(-kShadowHalfSize, kShadowHalfSize, -kShadowHalfSize,
                                 kShadowHalfSize, 1.0f, 140.0f) *
                      lightView;

    // The moving casters' own map is sampled (as a shadow map) only over a
    // kept picture, but the unit always holds one, as strict drivers ask.
    glActiveTexture(GL_TEXTURE3);
    glBindTexture(GL_TEXTURE_2D, _moverTexture);
    glActiveTexture(GL_TEXTURE0);
    GLint viewport[4];
    // The caller's viewport and framebuffer are taken as the target of the frame, so both must be
    // set before Prepare. They are put back at its end and used again by DrawFrame.
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint boundFramebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &boundFramebuffer);
    const auto framebuffer = static_cast<GLuint>(boundFramebuffer);
    // What the kept picture shows depends on: the view, the light, the
    // still shapes and the kept shadow map (which follow the rest).
    std::vector<float> keptFor;
    const auto add = [&keptFor](const float* values, std::size_t count) {
        keptFor.insert(keptFor.end(), values, values + count);
    };
    // The view matrix has to go in first, because SameView grants its tolerance to the first 16
    // values.
    add(&l.viewProjection[0][0], 16);
    add(&l.lightViewProj[0][0], 16);
    for (const glm::vec3& v :
         {l.sunDirection, l.sunColor, l.skyAmbient, l.groundAmbient, l.fogColor, l.zenith}) {
        add(&v.x, 3);
    }
    add(&l.fogRange.x, 2);
    // A float holds whole numbers exactly up to 16,777,216, well above any size here, so a change
    // by one shows in the comparison.
    for (const int value : {_staticBuilds, _shadowSize, _shadowTaps, viewport[2], viewport[3]}) {
        keptFor.push_back(static_cast<float>(value));
    }
    keptFor.push_back(l.shadowStrength);
    keptFor.push_back(l.sunShines ? 1.0f : 0.0f);
    // The frame is drawn whole while what the picture would show changes
    // (the camera pans): a picture drawn for one frame only would cost more
    // than it saves. It is drawn once the view has held for a frame; a view
    // that creeps (the end of a glide) holds. Until the first still shapes
    // settle (the first half second) there is no still street to keep
    // either, so the program of the shadows over a kept picture waits until
    // needed.
    const bool held = SameView(keptFor, _lastFor, kViewTolerance / 8.0f);
    _lastFor = keptFor;
    // _lastFor moves on every frame, _keptFor only when the picture is drawn, so a slow creep adds
    // up against the latter. At 0.0001 a frame the view counts as held, being under 0.000125, and
    // once the sum passes 0.001 the picture is redrawn.
    if (!SameView(keptFor, _keptFor, kViewTolerance)) {
        _keptValid = false;
    }
    const bool keep = _keepPicture && !_batches.empty() && held;
    // `keep` changes both calls: BuildMoving drops casters whose shadow misses the screen, and
    // DrawShadows leaves the moving casters out of the map on unit 2.
    BuildMoving(scene, viewProjection, l.lightViewProj, l.sunDirection, l.sunShines, keep);
    DrawShadows(l.lightViewProj, l.sunShines, !keep);
    _frameLighting = l;
    _frameKeep = keep;
    _frameFramebuffer = framebuffer;
    std::copy(viewport, viewport + 4, _frameViewport);
    // Camera and scene are held by address until DrawFrame reads them.
    _frameCamera = &camera;
    _frameScene = &scene;
    _frameWidth = width;
    _frameHeight = height;
    // Over a kept picture only what changed since the last frame is drawn
    // again: it was kept too, and this frame's picture is drawn once it is
    // (or was) drawn anew.
    _wholeFrame = !keep || !_lastKept;
    _lastKept = keep;
    if (keep) {
        // The still street, drawn again only when what it shows changed.
        const int w = viewport[2];
        const int h = viewport[3];
        SizeKeptPicture(w, h);
        if (!_keptValid) {
            glBindFramebuffer(GL_FRAMEBUFFER, _keptFbo);
            glViewport(0, 0, w, h);
            // Alpha 0 means no sun, so a pixel nothing covers is not darkened. The sky drawn later
            // writes alpha 1 but leaves the depth at 1, which the mover shadow shader discards as
            // well.
            glClearColor(0.12f, 0.12f, 0.14f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            _tapped->lit.Use();
            SetLighting(l, true);
            // The still street's shadows are the kept map's alone.
            glActiveTexture(GL_TEXTURE2);
            glBindTexture(GL_TEXTURE_2D, _bakedTexture);
            glActiveTexture(GL_TEXTURE0);
            DrawStillBatches(viewProjection, cameraPosition, cameraForward);
            DrawSky(scene, camera, width, height);
            // Noted only now that the picture is really drawn; _lastFor has its own copy of the
            // values.
            _keptFor = std::move(keptFor);
            _keptValid = true;
            // A new picture can differ anywhere, so the footprints of single shapes are not enough
            // to say what changed.
            _wholeFrame = true;
            ++_pictureDraws;
        }
    }
    // What shows over the still street: the shapes that move and the
    // transparent ones, each where it and its shadow land.
    const Frustum view(viewProjection);
    const std::int64_t frame = scene.GetTime().frameCount;
    int drawn = 0;
    _transparent.clear();
    _footprints.Begin();
    for (const Item& item : _items) {
        const bool transparent = item.renderer->GetColor().A < 0.999f;
        // This comes before the visibility test, because a shape out of view may still have its
        // shadow on the screen.
        if (!item.still || transparent) {
            AddFootprint(item, l, keep);
        }
        if (!view.Sees(item.centre, item.radius)) {
            continue;
        }
        item.renderer->MarkDrawn(frame);
        ++drawn;
        if (transparent) {
            // Points into _items, so it is good until the next Gather refills that list.
            _transparent.push_back(&item);
        }
    }
    // Farthest first: blending mixes each shape with what is already there, so the nearer one has
    // to come later.
    std::sort(_transparent.begin(), _transparent.end(),
              [](const Item* a, const Item* b) { return a->depth > b->depth; });
    _drawn = drawn;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Hands over a hash of the shape's pose and look with the box of the screen it can affect. A shape
// that reaches no part of the screen hands over nothing.
void SceneRenderer::AddFootprint(const Item& item, const Lighting& l, bool keep) {
    const engine::ShapeRenderer& r = *item.renderer;
    struct {
        glm::mat4 model;
        engine::Color color;
        engine::Color emission;
        const void* texture;
        float tilingX, tilingY;
        int shape, lightmapIndex, castsShadows;
    } look{item.model,
           r.GetColor(),
           r.Emission(),
           r.GetTexture(),
           r.Tiling().x,
           r.Tiling().y,
           static_cast<int>(r.GetShape()),
           r.LightmapIndex(),
           r.CastsShadows() ? 1 : 0};
    const std::uint64_t hash = HashBytes(&look, sizeof look);
    // The box around its sphere, or where its shadow over the kept
    // picture can fall, which holds that box.
    const std::optional<glm::vec4> box =
        keep && l.sunShines && r.CastsShadows()
            ? ShadowReach(item.centre, item.radius, l.sunDirection, l.viewProjection)
            : SphereReach(item.centre, item.radius, l.viewProjection);
    if (box) {
        _footprints.Add(hash, *box);
    }
}

// Belongs between Prepare and DrawFrame, as it turns what Prepare noted into the damage DrawFrame
// is given. Finish is called for a whole frame too, so that each Begin in Prepare is followed by
// it.
void SceneRenderer::AddDamage(ScreenDamage& damage) {
    if (_wholeFrame) {
        damage.AddWhole();
    }
    _footprints.Finish(damage);
}

// Draws the frame Prepare set up, in one of two ways. With a kept picture it restores the damaged
// parts, darkens them under moving shadows and draws the moving shapes; without one it draws still
// shapes, moving shapes and sky afresh. The transparent shapes follow in both cases, since they
// need everything opaque behind them. Target and viewport are bound again because other drawing
// may have happened since Prepare.
void SceneRenderer::DrawFrame(const ScreenDamage& damage) {
    const Lighting& l = _frameLighting;
    glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
    glViewport(_frameViewport[0], _frameViewport[1], _frameViewport[2], _frameViewport[3]);
    // DrawShadows returned early and bound no map, but the lit shader's shadow sampler still wants
    // a depth texture on its unit.
    if (!l.sunShines) {
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, _bakedTexture);
        glActiveTexture(GL_TEXTURE0);
    }
    if (_frameKeep) {
        // Nothing changed on the screen, so the target keeps the last frame untouched.
        if (damage.Empty()) {
            return;
        }
        // The moving casters' map first, so the frame's drawing that
        // follows goes into its target in one go.
        const bool moverShadows = l.sunShines && !_moving.casterIndices.empty();
        if (moverShadows) {
            DrawMoverMap(l.lightViewProj);
            glBindFramebuffer(GL_FRAMEBUFFER, _frameFramebuffer);
            glViewport(_frameViewport[0], _frameViewport[1], _frameViewport[2], _frameViewport[3]);
        }
        RestoreKeptPicture(damage);
        if (moverShadows) {
            DrawMoverShadows(l, damage);
        }
        // What moves is shaded by the still street and by what moves.
        glActiveTexture(GL_TEXTURE2);
        // DrawMoverShadows has left the moving casters' map on this unit. The lit shader needs the
        // street's map here and finds the other one on unit 3.
        glBindTexture(GL_TEXTURE_2D, _bakedTexture);
        glActiveTexture(GL_TEXTURE0);
        _tapped->lit.Use();
        SetLighting(l, false);
        // Must come after SetLighting, which sets it to 0.
        GlProgram::Set(_tapped->litAt.moverShadows, moverShadows ? 1 : 0);
        DrawMoving(damage);
    } else {
        if (_keepPicture) {
            // The window left the clearing to the picture.
            glDepthMask(GL_TRUE);
            glClearColor(0.12f, 0.12f, 0.14f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        _tapped->lit.Use();
        SetLighting(l, false);
        // The sky goes last of the opaque things, so it is worked out only for pixels still at the
        // far depth.
        DrawStillBatches(l.viewProjection, l.cameraPosition,
                         _frameCamera->GetTransform().Forward());
        DrawMoving(damage);
        DrawSky(*_frameScene, *_frameCamera, _frameWidth, _frameHeight);
    }
    // DrawSky has left its own program in use.
    _tapped->lit.Use();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha is blended by a rule of its own: 0.5 over a target alpha of 1 gives 0.5 + 1 * 0.5 = 1,
    // where the rule for the colour would bring it down to 0.75 and leave the target partly
    // see-through.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent shapes are tested against the opaque ones but write no depth, so one does not
    // cut away another that overlaps it.
    glDepthMask(GL_FALSE);
    for (const Item* item : _transparent) {
        DrawItem(*_frameScene, *item, damage);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

namespace {

// A triangle of merged vertices in front of an identity view.
void DrawWarmUpTriangle() {
    // Under identity matrices these positions are clip coordinates, so the triangle lies inside
    // the view without any camera.
    const SceneRenderer::MergedVertex corner{{0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, -1.0f},
                                             {0.0f, 0.0f},       {1.0f, 1.0f, 1.0f, 1.0f},
                                             {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f}};
    SceneRenderer::MergedVertex vertices[3] = {corner, corner, corner};
    // The corners run counterclockwise, so the triangle survives the culling of back faces in
    // SetOpaqueState.
    vertices[1].position = {0.5f, 0.0f, 0.5f};
    vertices[2].position = {0.0f, 0.5f, 0.5f};
    // Described by the same function as the merged buffers, so the warm-up draw has the vertex
    // layout of the real ones.
    const ShaderWarmUp::Triangle triangle(vertices, sizeof vertices, DescribeStillVertices);
    triangle.Draw();
}

}  // namespace

// The program made here lasts only for this call, and DrawWarmUp gets null for those the pass does
// not use. `taps` matters to the lit pass alone.
void SceneRenderer::WarmUp(Pass pass, int taps) {
    // Only the pass's own program, compiled as the renderer compiles it.
    switch (pass) {
        case Pass::Shadows: {
            const GlProgram depth("depth", kDepthVertex, kDepthFragment);
            DrawWarmUp(pass, &depth, nullptr, nullptr);
            break;
        }
        case Pass::Lit: {
            const TapPrograms tapped(taps);
            DrawWarmUp(pass, nullptr, &tapped, nullptr);
            break;
        }
        case Pass::Sky: {
            const GlProgram sky("sky", kSkyVertex, kSkyFragment);
            DrawWarmUp(pass, nullptr, nullptr, &sky);
            break;
        }
    }
}

// Warms up with the renderer's own programs in place of temporary ones. All are passed on;
// DrawWarmUp picks by the pass.
void SceneRenderer::WarmUpHere(Pass pass) const {
    DrawWarmUp(pass, &_depth, _tapped, &_sky);
}

// Makes one small draw with the program, state and kinds of texture of the real pass, so that a
// driver which finishes its shaders at the first draw does so now. The program of the chosen pass
// must not be null. The framebuffer bound on entry is bound again at the end.
void SceneRenderer::DrawWarmUp(Pass pass, const GlProgram* depth, const TapPrograms* tapped,
                               const GlProgram* sky) {
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // Two shadow maps, as the lit shapes sample (the second one's unit
    // holds what moves over a kept picture).
    GLuint maps[2] = {0, 0};
    GLuint framebuffers[2] = {0, 0};
    glGenTextures(2, maps);
    glGenFramebuffers(2, framebuffers);
    AllocateShadowMap(maps[0], framebuffers[0], 16);
    AllocateShadowMap(maps[1], framebuffers[1], 16);
    // AllocateShadowMap leaves framebuffer 0 bound, so the target is put back before the lit and
    // sky passes draw into it.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    switch (pass) {
        case Pass::Shadows:
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[0]);
            glViewport(0, 0, 16, 16);
            SetShadowState();
            depth->Use();
            GlProgram::Set(depth->Location("uModel"), glm::mat4(1.0f));
            GlProgram::Set(depth->Location("uLightViewProj"), glm::mat4(1.0f));
            DrawWarmUpTriangle();
            break;
        case Pass::Lit: {
            engine::MemoryLog log;
            // Its two pictures stand in for the street's (sampled alike).
            const TextureCache textures({}, log);
            // In the order of the units set in TapPrograms' constructor: picture, lightmap, street
            // shadows, moving shadows.
            const GLuint units[4] = {textures.White(), textures.UnlitLightmap(), maps[0], maps[1]};
            for (GLuint unit = 0; unit < 4; ++unit) {
                glActiveTexture(GL_TEXTURE0 + unit);
                glBindTexture(GL_TEXTURE_2D, units[unit]);
            }
            glActiveTexture(GL_TEXTURE0);
            SetOpaqueState();
            tapped->lit.Use();
            for (const GLint at : {tapped->litAt.model, tapped->litAt.normalMatrix,
                                   tapped->litAt.viewProj, tapped->litAt.lightViewProj}) {
                GlProgram::Set(at, glm::mat4(1.0f));
            }
            DrawWarmUpTriangle();
            break;
        }
        case Pass::Sky: {
            GLuint vao = 0;
            glGenVertexArrays(1, &vao);
            SetSkyState();
            sky->Use();
            glBindVertexArray(vao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            glBindVertexArray(0);
            glDeleteVertexArrays(1, &vao);
            // SetSkyState switched depth writes off; left so, they would block later depth clears.
            glDepthMask(GL_TRUE);
            break;
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    // The temporary maps go last, after the draw that may sample them.
    glDeleteFramebuffers(2, framebuffers);
    glDeleteTextures(2, maps);
}

}  // namespace rue::frontend
