#include "app/Frontend/SceneRenderer.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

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

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLight;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vUv = aUv;
    vLight = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLight;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform vec2 uTiling;
uniform int uUseLightmap;
uniform sampler2D uLightmap;
uniform vec3 uLightmapTint;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uShadowTaps;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float Shadow(vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) {
        return 1.0;
    }
    float slope = 1.0 - max(dot(n, -uSunDirection), 0.0);
    float bias = 0.0008 + 0.0025 * slope;
    if (uShadowTaps <= 1) {
        return texture(uShadowMap, vec3(p.xy, p.z - bias));
    }
    if (uShadowTaps < 9) {
        // Four filtered taps around the point: a softer edge for less.
        float lit = 0.0;
        for (int i = 0; i < 4; ++i) {
            vec2 offset = vec2(float(i & 1), float(i >> 1)) * 2.0 - 1.0;
            lit += texture(uShadowMap, vec3(p.xy + offset * 0.75 * uShadowTexel, p.z - bias));
        }
        return lit * 0.25;
    }
    // Nine filtered taps a texel and a half apart: a soft edge.
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            lit += texture(uShadowMap, vec3(p.xy + vec2(x, y) * 1.5 * uShadowTexel, p.z - bias));
        }
    }
    return lit / 9.0;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec4 picture = texture(uTexture, vUv * uTiling);
    if (picture.a < 0.35) {
        discard;  // the holes of cut-out pictures (railings)
    }
    vec4 albedo = uColor * vec4(picture.rgb, 1.0);
    vec3 light;
    if (uUseLightmap == 1) {
        light = texture(uLightmap, vUv).rgb * uLightmapTint;
    } else {
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        float diffuse = max(dot(n, -uSunDirection), 0.0);
        float shadow = mix(1.0, Shadow(n), uShadowStrength);
        light = ambient + uSunColor * diffuse * shadow;
    }
    vec3 color = albedo.rgb * light + uEmission;
    float fog = smoothstep(uFogRange.x, uFogRange.y, length(vWorld - uCameraPosition));
    fragColor = vec4(mix(color, uFogColor, fog), albedo.a);
}
)";

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * uModel * vec4(aPos, 1.0);
}
)";

const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// The colour of the sky along each pixel's view ray: deep at the zenith,
// pale at the horizon, hazy below it.
const char* kSkyFragment = R"(#version 330 core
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

struct Item {
    const engine::ShapeRenderer* renderer;
    glm::mat4 model;
    float depth;
    glm::vec3 centre;
    float radius;  // of a sphere around the whole shape
};

// The six planes of a view-projection's frustum, pointing inwards.
struct Frustum {
    glm::vec4 planes[6];

    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        for (glm::vec4& p : planes) {
            p /= glm::length(glm::vec3(p));
        }
    }
    bool Sees(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& p : planes) {
            if (glm::dot(glm::vec3(p), centre) + p.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace

SceneRenderer::SceneRenderer(TextureCache& textures)
    : _textures(textures),
      _lit("lit", kLitVertex, kLitFragment),
      _depth("depth", kDepthVertex, kDepthFragment),
      _sky("sky", kSkyVertex, kSkyFragment) {
    glGenVertexArrays(1, &_skyVao);
    glGenTextures(1, &_shadowTexture);
    glGenFramebuffers(1, &_shadowFbo);
    SetShadows(512, 1);
}

void SceneRenderer::SetShadows(int size, int taps) {
    _shadowTaps = taps;
    if (size == _shadowSize) {
        return;
    }
    _shadowSize = size;
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _shadowSize, _shadowSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

SceneRenderer::~SceneRenderer() {
    glDeleteFramebuffers(1, &_shadowFbo);
    glDeleteTextures(1, &_shadowTexture);
    glDeleteVertexArrays(1, &_skyVao);
}

void SceneRenderer::DrawSky(const engine::Scene& scene, const engine::Camera& camera, int width,
                            int height) {
    const auto* settings = scene.FindService<engine::RenderSettings>();
    const engine::RenderSettings defaults;
    const engine::RenderSettings& s = settings ? *settings : defaults;
    const glm::vec3 zenith = Rgb(camera.BackgroundColor());
    const glm::mat4 inverse =
        glm::inverse(camera.ViewProjection(static_cast<float>(width) / static_cast<float>(height)));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    _sky.Use();
    _sky.Set("uInverseViewProj", inverse);
    _sky.Set("uZenith", zenith);
    _sky.Set("uHorizon", Rgb(s.fogColor));
    _sky.Set("uHaze", Rgb(s.fogColor) * 0.92f);
    glBindVertexArray(_skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::Draw(const engine::Scene& scene, const engine::Camera& camera, int width,
                         int height) {
    if (engine::ViewWatch* watch = scene.FindService<engine::ViewWatch>()) {
        watch->MarkDrawn(scene.GetTime().frameCount);
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const glm::mat4 viewProjection = camera.ViewProjection(aspect);
    const engine::Vector3 cameraPosition = camera.GetTransform().Position();
    const engine::Vector3 cameraForward = camera.GetTransform().Forward();

    // Gather what is to be drawn, and the sun.
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    const engine::Light* sun = nullptr;
    for (const auto& object : scene.Objects()) {
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        for (const auto& component : object->Components()) {
            if (auto* r = dynamic_cast<const engine::ShapeRenderer*>(component.get())) {
                if (!r->IsActiveAndEnabled() || !r->Visible()) {
                    continue;
                }
                const glm::mat4 model = object->GetTransform().LocalToWorldMatrix();
                const glm::vec3 centre(model[3]);
                const float depth = glm::dot(centre - cameraPosition, cameraForward);
                // Every unit shape fits in a sphere of half its diagonal.
                const float radius =
                    0.5f * glm::length(glm::vec3(glm::length(glm::vec3(model[0])),
                                                 glm::length(glm::vec3(model[1])),
                                                 glm::length(glm::vec3(model[2]))));
                (r->GetColor().A < 0.999f ? transparent : opaque)
                    .push_back({r, model, depth, centre, radius});
            } else if (auto* light = dynamic_cast<const engine::Light*>(component.get())) {
                if (sun == nullptr && light->IsActiveAndEnabled()) {
                    sun = light;
                }
            }
        }
    }

    const auto* settingsService = scene.FindService<engine::RenderSettings>();
    const engine::RenderSettings defaults;
    const engine::RenderSettings& settings = settingsService ? *settingsService : defaults;
    const glm::vec3 sunDirection = sun ? glm::normalize(sun->GetTransform().Forward())
                                       : glm::normalize(glm::vec3(0.4f, -1.0f, 0.6f));
    const glm::vec3 sunColor = sun ? Rgb(sun->GetColor()) * sun->Intensity() : glm::vec3(0.0f);

    // The sun's view of the part of the street in front of the camera.
    glm::vec3 focus = cameraPosition + cameraForward * 18.0f;
    focus.y = 0.0f;
    const glm::mat4 lightView =
        glm::lookAt(focus - sunDirection * 60.0f, focus,
                    std::abs(sunDirection.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
    const glm::mat4 lightViewProj =
        glm::ortho(-26.0f, 26.0f, -26.0f, 26.0f, 1.0f, 140.0f) * lightView;

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFbo);
    glViewport(0, 0, _shadowSize, _shadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_CULL_FACE);
    _depth.Use();
    _depth.Set("uLightViewProj", lightViewProj);
    const Frustum lightFrustum(lightViewProj);
    if (sun != nullptr) {
        for (const Item& item : opaque) {
            if (item.renderer->CastsShadows() && lightFrustum.Sees(item.centre, item.radius)) {
                _depth.Set("uModel", item.model);
                _meshes.Draw(item.renderer->GetShape());
            }
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);

    DrawSky(scene, camera, width, height);

    const auto* lightmaps = scene.FindService<engine::LightmapSettings>();
    const auto* library = scene.FindService<engine::TextureLibrary>();
    _lit.Use();
    _lit.Set("uViewProj", viewProjection);
    _lit.Set("uLightViewProj", lightViewProj);
    _lit.Set("uSunDirection", sunDirection);
    _lit.Set("uSunColor", sunColor);
    _lit.Set("uShadowStrength", sun ? sun->ShadowStrength() : 0.0f);
    _lit.Set("uShadowTexel", 1.0f / static_cast<float>(_shadowSize));
    _lit.Set("uShadowTaps", _shadowTaps);
    _lit.Set("uSkyAmbient", Rgb(settings.ambientSky));
    _lit.Set("uGroundAmbient", Rgb(settings.ambientGround));
    _lit.Set("uCameraPosition", cameraPosition);
    _lit.Set("uFogColor", Rgb(settings.fogColor));
    _lit.Set("uFogRange", glm::vec2(settings.fogStart, settings.fogEnd));
    _lit.Set("uTexture", 0);
    _lit.Set("uLightmap", 1);
    _lit.Set("uShadowMap", 2);
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);

    auto drawItem = [&](const Item& item) {
        const engine::ShapeRenderer& r = *item.renderer;
        _lit.Set("uModel", item.model);
        _lit.Set("uNormalMatrix", glm::transpose(glm::inverse(item.model)));
        const engine::Color& c = r.GetColor();
        _lit.Set("uColor", glm::vec4(c.R, c.G, c.B, c.A));
        _lit.Set("uEmission", Rgb(r.Emission()));
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D,
                      r.GetTexture() ? _textures.Get(*r.GetTexture()) : _textures.White());
        _lit.Set("uTiling", glm::vec2(r.Tiling().x, r.Tiling().y));
        const engine::LightmapData* entry =
            lightmaps ? lightmaps->Find(r.LightmapIndex()) : nullptr;
        _lit.Set("uUseLightmap", entry ? 1 : 0);
        if (entry != nullptr) {
            const engine::Texture2D* baked =
                library ? library->Find(entry->lightmapColor.name) : nullptr;
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, baked ? _textures.Get(*baked) : _textures.White());
            const engine::Vector4& tint = entry->lightmapColor.tint;
            // A found picture already holds the colour; the tint stands in
            // for a missing one.
            _lit.Set("uLightmapTint", baked ? glm::vec3(1.0f) : glm::vec3(tint.x, tint.y, tint.z));
        }
        _meshes.Draw(r.GetShape());
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    const Frustum view(viewProjection);
    const std::int64_t frame = scene.GetTime().frameCount;
    int drawn = 0;
    for (const Item& item : opaque) {
        if (view.Sees(item.centre, item.radius)) {
            drawItem(item);
            item.renderer->MarkDrawn(frame);
            ++drawn;
        }
    }
    std::sort(transparent.begin(), transparent.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent) {
        if (view.Sees(item.centre, item.radius)) {
            drawItem(item);
            item.renderer->MarkDrawn(frame);
            ++drawn;
        }
    }
    _drawn = drawn;
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace rue::frontend
