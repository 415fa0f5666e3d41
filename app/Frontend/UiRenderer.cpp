/*
 * Turns a scene's signs and UI canvases into one vertex stream and draws it with a single shader.
 * Build fills a scratch ImDrawList for each sign, then for each canvas, notes where on the screen
 * the drawn elements land and what they look like, and copies the list into CPU-side arrays. Draw
 * uploads those arrays, draws the parts that meet the screen's damage and empties them, so a Draw
 * has to come between two Builds. The debug overlay goes through the same scratch list and arrays
 * at once, and the warm-up draws repeat the same vertex format and blend state.
 */
#include "app/Frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include <imgui.h>
#include <imgui_internal.h>
#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/Frontend/LabelLayout.h"
#include "app/Frontend/ScreenDamage.h"
#include "app/Frontend/ShaderWarmUp.h"
#include "app/Frontend/TextLayout.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavDebugLines.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Render/Camera.h"
#include "engine/Render/ColorUtil.h"
#include "engine/Render/FrameTimes.h"
#include "engine/Render/TextRenderer.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/UITree.h"

namespace rue::frontend {
namespace {

// Many draw lists share one stream: each vertex names the matrix of its
// list and carries the clip rectangle of its command, so draws break only
// where the texture changes.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aMatrix;
uniform mat4 uMatrices[16];
uniform int uOverEverything;
out vec2 vPos;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vClip;
void main() {
    vPos = aPos;
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    gl_Position = uMatrices[int(aMatrix)] * vec4(aPos, 0.0, 1.0);
    if (uOverEverything == 1) {
        // Canvases are drawn over everything: at the near end of the depth
        // range they pass the depth test the signs take, so both share one
        // pipeline state (a software renderer compiles a shader per state).
        gl_Position.z = -0.9999 * gl_Position.w;
    }
}
)";

// Clipping happens here rather than with a scissor, because a world
// canvas's clip rectangle is not a rectangle on the screen.
const char* kFragment = R"(
in vec2 vPos;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vClip;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    if (vPos.x < vClip.x || vPos.y < vClip.y || vPos.x > vClip.z || vPos.y > vClip.w) {
        discard;
    }
    vec4 c = vColor * texture(uTexture, vUv);
    if (c.a <= 0.002) {
        discard;
    }
    fragColor = c;
}
)";

// Matrices one stream can hold (the size of uMatrices).
constexpr std::size_t kStreamMatrices = 16;

// Signs are laid out in hundredths of a world unit, so a font size of 0.25 becomes 25; the sign's
// matrix divides by the same number again, and the two must stay in step.
constexpr float kSignUnitsPerMetre = 100.0f;

// From a canvas's coordinates (y up) to its draw list's (y down).
struct CanvasSpace {
    float scale = 1.0f;          // draw-list units per canvas unit
    float offsetY = 0.0f;        // where canvas y = 0 lands
    float pixelsPerUnit = 1.0f;  // screen pixels per draw-list unit

    // With scale 2 and offsetY 1080, canvas point (10, 100) lands at (20, 880). A world canvas
    // keeps the defaults, so its y is merely negated.
    ImVec2 Map(float x, float y) const { return ImVec2(x * scale, offsetY - y * scale); }
    void MapRect(const engine::Rect& r, ImVec2& min, ImVec2& max) const {
        // Flipping y swaps top and bottom: the canvas's highest y gives the list's smallest, so
        // min stays the upper left corner.
        min = Map(r.XMin(), r.YMax());
        max = Map(r.XMax(), r.YMin());
    }
};

engine::Color Scaled(const engine::Color& c, const engine::Color& tint, float alpha) {
    // The element's alpha goes into A alone; the blend function multiplies the colour by it later.
    return engine::Color{c.R * tint.R, c.G * tint.G, c.B * tint.B, c.A * tint.A * alpha};
}

// A polygon with texture coordinates from its position in the rectangle.
void FillPolygonUV(ImDrawList& list, const std::vector<ImVec2>& points, ImVec2 min, ImVec2 max,
                   ImVec2 uvMin, ImVec2 uvMax, ImU32 color, bool textured) {
    // Also keeps the index count below from reaching zero or less.
    if (points.size() < 3) {
        return;
    }
    const int count = static_cast<int>(points.size());
    // A fan over n points has n - 2 triangles: 5 points need 9 indices. PrimReserve must be told
    // exactly what is written after it.
    list.PrimReserve((count - 2) * 3, count);
    // An untextured polygon samples the atlas's white pixel, so the font atlas has to be the
    // list's current texture then.
    const ImVec2 white = list._Data->TexUvWhitePixel;
    // Read before any vertex is written, because PrimWriteVtx advances _VtxCurrentIdx.
    const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
    for (const ImVec2& p : points) {
        ImVec2 uv = white;
        if (textured) {
            const float u = (p.x - min.x) / std::max(1e-6f, max.x - min.x);
            const float v = (p.y - min.y) / std::max(1e-6f, max.y - min.y);
            uv = ImVec2(uvMin.x + (uvMax.x - uvMin.x) * u, uvMin.y + (uvMax.y - uvMin.y) * v);
        }
        list.PrimWriteVtx(p, uv, color);
    }
    // Each triangle joins the first point to two neighbouring ones. That fills the shape correctly
    // when the whole outline can be seen from the first point, as with the centre RadialPolygon
    // puts there.
    for (int i = 1; i + 1 < count; ++i) {
        list.PrimWriteIdx(base);
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i));
        list.PrimWriteIdx(static_cast<ImDrawIdx>(base + i + 1));
    }
}

// The radial fill: clockwise from the top, as a fan around the centre.
std::vector<ImVec2> RadialPolygon(ImVec2 min, ImVec2 max, float amount) {
    const ImVec2 c((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const float rx = (max.x - min.x) * 0.5f;
    const float ry = (max.y - min.y) * 0.5f;
    std::vector<ImVec2> points{c};
    // A quarter fill takes 12 steps and a full one 48; tiny fills still get two.
    const int steps = std::max(2, static_cast<int>(48 * amount));
    for (int i = 0; i <= steps; ++i) {
        const float a = amount * 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                        static_cast<float>(steps);
        // Square the circle so the fill reaches the rectangle's corners.
        float x = std::sin(a);
        float y = -std::cos(a);
        // The larger of |sin| and |cos| is at least about 0.707, so this cannot divide by zero. At
        // 45 degrees both are 0.707, k is 1.414, and the point becomes (1, -1), the top right
        // corner.
        const float k = 1.0f / std::max(std::abs(x), std::abs(y));
        x *= k;
        y *= k;
        // Clamped because rounding could put a point just outside the rectangle, and its texture
        // coordinates outside the picture.
        points.emplace_back(std::clamp(c.x + x * rx, min.x, max.x),
                            std::clamp(c.y + y * ry, min.y, max.y));
    }
    return points;
}

void DrawImage(ImDrawList& list, TextureCache& textures, const engine::Image& image,
               const engine::UIElement& element, const CanvasSpace& space) {
    const engine::Color color = Scaled(image.GetColor(), element.tint, element.alpha);
    if (color.A <= 0.002f) {
        return;
    }
    ImVec2 min;
    ImVec2 max;
    space.MapRect(element.rect, min, max);
    const TextureCache::SpriteTexture* sprite = textures.Get(image.GetSprite());
    if (sprite && image.PreserveAspect()) {
        const float w = max.x - min.x;
        const float h = max.y - min.y;
        const float aspect = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
        // A square sprite in a 200 x 100 rectangle gets 100 x 100, with 50 left free on either
        // side.
        const float fitW = std::min(w, h * aspect);
        const float fitH = fitW / aspect;
        min = ImVec2(min.x + (w - fitW) * 0.5f, min.y + (h - fitH) * 0.5f);
        max = ImVec2(min.x + fitW, min.y + fitH);
    }
    const ImU32 col = ToImColor(color);
    const float rounding = image.CornerRadius() * space.scale;
    // The fill amount counts for the Filled type alone; other images are drawn whole whatever it
    // holds.
    const float fill = image.GetType() == engine::Image::Type::Filled ? image.FillAmount() : 1.0f;
    if (fill <= 0.0f) {
        return;
    }
    ImVec2 fmin = min;
    ImVec2 fmax = max;
    ImVec2 uvMin(0, 0);
    ImVec2 uvMax(1, 1);
    if (image.GetType() == engine::Image::Type::Filled) {
        switch (image.GetFillMethod()) {
            case engine::Image::FillMethod::Horizontal:
                // The texture coordinates shrink with the rectangle, so the picture is uncovered
                // rather than squashed: a fill of 0.25 shows its left quarter at full size.
                fmax.x = min.x + (max.x - min.x) * fill;
                uvMax.x = fill;
                break;
            case engine::Image::FillMethod::Vertical:
                // y grows downwards here, so moving the top edge makes the image fill from the
                // bottom, and v starts at 1 - fill to show the picture's lower part.
                fmin.y = max.y - (max.y - min.y) * fill;
                uvMin.y = 1.0f - fill;
                break;
            case engine::Image::FillMethod::Radial360:
                // A full circle is the whole rectangle, so it goes on to the ordinary drawing
                // below, which can round the corners too.
                if (fill < 1.0f) {
                    // FillPolygonUV writes raw vertices and sets no texture itself. The push gives
                    // them a command with the sprite's texture, and the pop returns to the atlas
                    // that later shapes and text rely on.
                    if (sprite) {
                        list.PushTextureID(
                            reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(sprite->id)));
                    }
                    FillPolygonUV(list, RadialPolygon(min, max, fill), min, max, uvMin, uvMax, col,
                                  sprite != nullptr);
                    if (sprite) {
                        list.PopTextureID();
                    }
                    return;
                }
                break;
        }
    }
    if (sprite) {
        // The GL texture name travels through the list as an ImTextureID, and Append turns it back
        // into a GLuint.
        const auto id = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(sprite->id));
        if (rounding > 0.0f) {
            list.AddImageRounded(id, fmin, fmax, uvMin, uvMax, col, rounding);
        } else {
            list.AddImage(id, fmin, fmax, uvMin, uvMax, col);
        }
        return;
    }
    // Held to half the shorter side: a radius of 8 on a bar filled to a width of 6 becomes 3. The
    // outer maximum keeps a negative size from giving a negative radius.
    const float r = std::min({rounding, (fmax.x - fmin.x) * 0.5f, (fmax.y - fmin.y) * 0.5f});
    list.AddRectFilled(fmin, fmax, col, std::max(0.0f, r));
}

void DrawLabel(ImDrawList& list, const FontSet& fonts, const engine::Label& label,
               const engine::UIElement& element, const CanvasSpace& space) {
    const auto& runs = label.Runs();
    if (runs.empty()) {
        return;
    }
    ImVec2 min;
    ImVec2 max;
    space.MapRect(element.rect, min, max);
    const float w = max.x - min.x;
    const float h = max.y - min.y;
    const TextBlock block = LayOutLabel(fonts, label, w, h, space.scale, space.pixelsPerUnit).block;
    float y = min.y;
    switch (label.GetVerticalAlign()) {
        case engine::Label::VerticalAlign::Top:
            break;
        case engine::Label::VerticalAlign::Middle:
            // A block taller than the rectangle sticks out equally above and below.
            y = min.y + (h - block.height) * 0.5f;
            break;
        case engine::Label::VerticalAlign::Bottom:
            y = max.y - block.height;
            break;
    }
    float align = 0.5f;
    switch (label.GetHorizontalAlign()) {
        case engine::Label::HorizontalAlign::Left:
            align = 0.0f;
            break;
        case engine::Label::HorizontalAlign::Center:
            align = 0.5f;
            break;
        case engine::Label::HorizontalAlign::Right:
            align = 1.0f;
            break;
    }
    // The runs carry the label's own colours; the element's tint and fade reach them in DrawText,
    // which multiplies each piece by this.
    const engine::Color tint{element.tint.R, element.tint.G, element.tint.B,
                             element.tint.A * element.alpha};
    // The same lines in one colour, keeping each piece's own transparency.
    auto inColour = [&block](const engine::Color& colour) {
        TextBlock copy = block;
        for (auto& line : copy.lines) {
            for (auto& piece : line.pieces) {
                piece.color = engine::Color{colour.R, colour.G, colour.B, colour.A * piece.color.A};
            }
        }
        return copy;
    };
    // The list paints in the order things are added, so the shadow goes in first, the outline over
    // it and the text last.
    const engine::Color& shadow = label.ShadowColor();
    if (shadow.A > 0.0f) {
        // Six hundredths of the font size, but one unit at least: 50 gives 3, while 10 would give
        // 0.6 and gets 1.
        const float offset = std::max(1.0f, label.FontSize() * space.scale * 0.06f);
        DrawText(list, inColour(shadow), ImVec2(min.x + offset, y + offset), w, align, tint);
    }
    const engine::Color& outline = label.OutlineColor();
    if (outline.A > 0.0f && label.OutlineWidth() > 0.0f) {
        // Eight copies around the text make a ring it stands out from.
        const TextBlock ring = inColour(outline);
        const float r = std::max(1.0f, label.OutlineWidth() * space.scale);
        // r times the cosine of 45 degrees, so the diagonal copies lie as far from the text as the
        // straight ones.
        const float d = r * 0.7071f;
        const ImVec2 offsets[] = {{r, 0}, {-r, 0}, {0, r},  {0, -r},
                                  {d, d}, {-d, d}, {d, -d}, {-d, -d}};
        for (const ImVec2& o : offsets) {
            DrawText(list, ring, ImVec2(min.x + o.x, y + o.y), w, align, tint);
        }
    }
    DrawText(list, block, ImVec2(min.x, y), w, align, tint);
}

// A world segment on the screen, y down as in draw lists; false when an end
// lies behind the camera.
bool ScreenSegment(const engine::Camera& camera, const glm::vec2& screen, const engine::Vector3& a,
                   const engine::Vector3& b, ImVec2& from, ImVec2& to) {
    const engine::Vector3 sa = camera.WorldToScreenPoint(a, screen);
    const engine::Vector3 sb = camera.WorldToScreenPoint(b, screen);
    // The segment is not cut at the near plane: with either end at or before it the whole segment
    // is left out, since such an end has no usable place on the screen.
    if (sa.z <= camera.NearClip() || sb.z <= camera.NearClip()) {
        return false;
    }
    from = ImVec2(sa.x, screen.y - sa.y);
    to = ImVec2(sb.x, screen.y - sb.y);
    return true;
}

constexpr ImU32 kMeshEdgeColour = IM_COL32(80, 200, 255, 170);
constexpr ImU32 kAgentColour = IM_COL32(255, 60, 200, 255);
constexpr ImU32 kOverlayTextColour = IM_COL32(255, 255, 255, 240);
constexpr ImU32 kOverlayShadeColour = IM_COL32(0, 0, 0, 150);
// How far ahead an agent's heading line reaches, in seconds of its walk.
constexpr float kHeadingSeconds = 0.75f;

// The mesh's edges and each walking agent with its heading; the number of
// agents drawn.
int DrawStreetLines(const engine::Scene& scene, const engine::Camera& camera,
                    const glm::vec2& screen, float scale, ImDrawList& list) {
    ImVec2 from;
    ImVec2 to;
    if (const engine::NavMesh* mesh = scene.FindService<engine::NavMesh>()) {
        const std::vector<engine::Vector3> edges = engine::NavMeshEdges(*mesh);
        // The points come in pairs, one pair per edge; the bound also leaves out a last point
        // without a partner.
        for (std::size_t i = 0; i + 1 < edges.size(); i += 2) {
            if (ScreenSegment(camera, screen, edges[i], edges[i + 1], from, to)) {
                list.AddLine(from, to, kMeshEdgeColour, scale);
            }
        }
    }
    int agents = 0;
    for (const auto& object : scene.Objects()) {
        if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) {
            continue;
        }
        const auto* agent = object->GetComponent<engine::NavAgent>();
        if (agent == nullptr || !agent->IsActiveAndEnabled()) {
            continue;
        }
        // Counted before the projection, so an agent behind the camera is in the number although
        // no line is drawn for it.
        ++agents;
        const engine::Vector3 at = object->GetTransform().Position();
        const engine::Vector3 ahead = at + agent->Velocity() * kHeadingSeconds;
        if (ScreenSegment(camera, screen, at, ahead, from, to)) {
            list.AddCircleFilled(from, 5.0f * scale, kAgentColour);
            list.AddLine(from, to, kAgentColour, 1.5f * scale);
        }
    }
    return agents;
}

// Where on the screen a command of `list` can draw: its vertices (those
// between `low` and `high`) within its clip rectangle, through `matrix`;
// a box off the screen when the two do not meet, the whole screen when it
// reaches behind the eye. A flat rectangle's picture lies within that of its
// corners.
glm::vec4 CommandBox(const ImDrawList& list, const ImDrawCmd& cmd, unsigned low, unsigned high,
                     const glm::mat4& matrix) {
    glm::vec2 from{1e30f};
    glm::vec2 to{-1e30f};
    for (unsigned v = low; v <= high; ++v) {
        // A command's indices count from its VtxOffset, not from the start of the buffer.
        const ImVec2 p = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + v)].pos;
        from = glm::min(from, glm::vec2(p.x, p.y));
        to = glm::max(to, glm::vec2(p.x, p.y));
    }
    from = glm::max(from, glm::vec2(cmd.ClipRect.x, cmd.ClipRect.y));
    to = glm::min(to, glm::vec2(cmd.ClipRect.z, cmd.ClipRect.w));
    if (from.x > to.x || from.y > to.y) {
        // The box is in clip coordinates after the divide, where the screen spans -1 to 1, so 3 on
        // both axes lies off it.
        return glm::vec4(3.0f);
    }
    glm::vec2 screenLow{1e30f};
    glm::vec2 screenHigh{-1e30f};
    for (const glm::vec2& corner : {from, to, glm::vec2(from.x, to.y), glm::vec2(to.x, from.y)}) {
        const glm::vec4 clip = matrix * glm::vec4(corner, 0.0f, 1.0f);
        // Dividing by a w near zero or below would throw the corner far off or mirror it, making
        // the box too small. Claiming the whole screen costs some drawing but loses nothing.
        if (clip.w <= 1e-3f) {
            return glm::vec4(-1.0f, -1.0f, 1.0f, 1.0f);
        }
        screenLow = glm::min(screenLow, glm::vec2(clip) / clip.w);
        screenHigh = glm::max(screenHigh, glm::vec2(clip) / clip.w);
    }
    return glm::vec4(screenLow, screenHigh);
}

}  // namespace

// Needs a current GL context, which the program and the buffers are made in. The scratch list uses
// the font set's shared data, so `fonts` has to outlive this object.
UiRenderer::UiRenderer(FontSet& fonts, TextureCache& textures)
    : _fonts(fonts),
      _textures(textures),
      _program("ui", kVertex, kFragment),
      _list(std::make_unique<ImDrawList>(fonts.SharedData())) {
    _matricesAt = _program.Location("uMatrices");
    _overEverythingAt = _program.Location("uOverEverything");
    _program.Use();
    // A program keeps its uniforms, so the texture unit is set once here and DrawBatches just has
    // to bind to unit 0.
    GlProgram::Set(_program.Location("uTexture"), 0);
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // The index buffer's binding is stored in the vertex array, which is why DrawBatches binds
    // _vbo again before uploading but not _ibo.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
    DescribeStreamVertices();
    glBindVertexArray(0);
}

void UiRenderer::DescribeStreamVertices() {
    // Records into whichever vertex array and GL_ARRAY_BUFFER are bound at the call. The
    // constructor and the warm-up triangle both use it, so their formats cannot drift apart.
    // Colour goes in as four bytes that GL turns into 0 to 1.
    const struct {
        GLuint index;
        GLint size;
        GLenum type;
        GLboolean normalized;
        std::size_t offset;
    } attributes[] = {
        {0, 2, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, position)},
        {1, 2, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, uv)},
        {2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(StreamVertex, color)},
        {3, 4, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, clip)},
        {4, 1, GL_FLOAT, GL_FALSE, offsetof(StreamVertex, matrix)},
    };
    for (const auto& attribute : attributes) {
        glEnableVertexAttribArray(attribute.index);
        glVertexAttribPointer(attribute.index, attribute.size, attribute.type, attribute.normalized,
                              sizeof(StreamVertex), reinterpret_cast<void*>(attribute.offset));
    }
}

UiRenderer::~UiRenderer() {
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
    glDeleteVertexArrays(1, &_vao);
}

void UiRenderer::BeginBatch(bool overEverything) {
    // Stores where the batch's matrices and runs will start. Its end is not stored: DrawBatches
    // takes the next batch's first run, or the end of _runs for the last one.
    _batches.push_back({overEverything, _matrices.size(), 0, _runs.size()});
}

void UiRenderer::Append(const ImDrawList& list, const glm::mat4& matrix) {
    if (list.CmdBuffer.Size == 0 || list.IdxBuffer.Size == 0) {
        return;
    }
    // The shader holds 16 matrices per draw, so a 17th list opens a new batch of the same kind and
    // its matrix index starts again at 0. A batch must already be open when this is called.
    if (_batches.back().matrixCount == kStreamMatrices) {
        BeginBatch(_batches.back().overEverything);
    }
    // Taken after the possible BeginBatch, whose push_back may move the batches in memory.
    Batch& batch = _batches.back();
    const auto matrixIndex = static_cast<float>(batch.matrixCount);
    _matrices.push_back(matrix);
    ++batch.matrixCount;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.ElemCount == 0 || cmd.UserCallback != nullptr) {
            continue;
        }
        // The command's vertices, copied with its clip rectangle.
        const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
        // Finds the range of vertices the command uses, so just that range is copied. Vertices
        // shared by two commands are copied for each, as each copy carries its own command's clip
        // rectangle.
        const auto [low, high] = std::minmax_element(indices, indices + cmd.ElemCount);
        const auto base = static_cast<std::uint32_t>(_vertices.size());
        for (unsigned v = *low; v <= *high; ++v) {
            const ImDrawVert& vertex = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + v)];
            _vertices.push_back({vertex.pos, vertex.uv, vertex.col, cmd.ClipRect, matrixIndex});
        }
        const auto first = static_cast<std::uint32_t>(_indices.size());
        for (unsigned i = 0; i < cmd.ElemCount; ++i) {
            // Moves the indices to the copied range: with low 40 and base 100, index 42 becomes
            // 102. They are 32 bits wide, so the stream may outgrow what 16-bit list indices could
            // reach.
            _indices.push_back(base + indices[i] - *low);
        }
        _pieces.push_back({first, cmd.ElemCount, CommandBox(list, cmd, *low, *high, matrix)});
        const auto texture = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(cmd.TextureId));
        // Joins neighbouring commands with the same texture, within one batch. Textures A, A, B, A
        // give three runs, not two, because moving the last A forward would change what is painted
        // over what. The indices of a run are contiguous, so adding to its count is enough.
        if (_runs.size() > batch.firstRun && _runs.back().texture == texture) {
            _runs.back().count += cmd.ElemCount;
            ++_runs.back().pieceCount;
        } else {
            _runs.push_back({texture, first, cmd.ElemCount, _pieces.size() - 1, 1});
        }
    }
}

void UiRenderer::SetBatchState() {
    // Tests depth without writing it, so signs are hidden by nearer surfaces but their blended
    // edges block nothing. The alpha channel has factors of its own, so that it gathers coverage
    // instead of being multiplied by source alpha twice. DrawWarmUp calls this as well: a change
    // here reaches both, which keeps the warmed-up state equal to the drawn one.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiRenderer::DrawBatches(const ScreenDamage& damage) {
    // With nothing to draw or no damage the GL work is skipped, but the arrays are still emptied
    // at the end.
    if (!_runs.empty() && !damage.Empty()) {
        _program.Use();
        glBindVertexArray(_vao);
        glBindBuffer(GL_ARRAY_BUFFER, _vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(_vertices.size() * sizeof(StreamVertex)),
                     _vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                     _indices.data(), GL_STREAM_DRAW);
        glActiveTexture(GL_TEXTURE0);
        SetBatchState();
        // Sets the amounts alone; the offset is switched on or off for each batch below. Negative
        // values pull a surface towards the eye, so a sign wins against the wall it lies on.
        glPolygonOffset(-1.0f, -4.0f);
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        for (std::size_t b = 0; b < _batches.size(); ++b) {
            const Batch& batch = _batches[b];
            const std::size_t endRun =
                b + 1 < _batches.size() ? _batches[b + 1].firstRun : _runs.size();
            // Skips a batch that got no runs, such as the sign batch of a scene without visible
            // signs, whose first matrix might not exist.
            if (batch.firstRun == endRun) {
                continue;
            }
            // Signs lie on the street's surfaces, a little towards the eye.
            if (batch.overEverything) {
                glDisable(GL_POLYGON_OFFSET_FILL);
            } else {
                glEnable(GL_POLYGON_OFFSET_FILL);
            }
            // Uploads just the matrices this batch has; their order matches the index Append wrote
            // into the vertices.
            glUniformMatrix4fv(_matricesAt, static_cast<GLsizei>(batch.matrixCount), GL_FALSE,
                               glm::value_ptr(_matrices[batch.firstMatrix]));
            GlProgram::Set(_overEverythingAt, batch.overEverything ? 1 : 0);
            for (std::size_t r = batch.firstRun; r < endRun; ++r) {
                const Run& run = _runs[r];
                glBindTexture(GL_TEXTURE_2D, run.texture);
                // Goes through the run's pieces and calls back with ranges of indices to draw, so
                // one run can lead to several draw calls or none.
                DrawDamagedPieces(
                    damage, viewport, &_pieces[run.firstPiece], run.pieceCount,
                    [this](std::size_t first, std::size_t count) {
                        // GL wants a byte offset into the bound index buffer: first index 6 is
                        // byte 24.
                        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                       reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
                        ++_drawCalls;
                    });
            }
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // Must be on again before the next depth clear, since glClear obeys the depth mask.
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
        glBindVertexArray(0);
    }
    // Build adds to these without clearing them, so anything left here would be drawn again with
    // the next frame. clear() keeps the memory for reuse.
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    _pieces.clear();
    _matrices.clear();
    _batches.clear();
}

void UiRenderer::AddFootprints(const ImDrawList& list, const std::vector<Span>& spans,
                               const glm::mat4& matrix) {
    // Starts the hash from the matrix, so a canvas that moved gets new hashes even where its
    // vertices are the same as before.
    const std::uint64_t seed = HashBytes(&matrix, sizeof matrix);
    for (const Span& span : spans) {
        if (span.endIndex <= span.firstIndex) {
            continue;  // nothing drawn
        }
        const ImDrawVert* vertices = list.VtxBuffer.Data + span.firstVertex;
        const auto count = static_cast<std::size_t>(span.endVertex - span.firstVertex);
        // Covers position, texture coordinates and colour of the element's vertices; the texture,
        // clip rectangle and index count are mixed in below.
        std::uint64_t hash = HashBytes(vertices, count * sizeof(ImDrawVert), seed);
        ImVec2 low{1e30f, 1e30f};
        ImVec2 high{-1e30f, -1e30f};
        for (std::size_t i = 0; i < count; ++i) {
            low = ImVec2(std::min(low.x, vertices[i].pos.x), std::min(low.y, vertices[i].pos.y));
            high = ImVec2(std::max(high.x, vertices[i].pos.x), std::max(high.y, vertices[i].pos.y));
        }
        // The pictures and clip rectangles of the commands its triangles
        // are in.
        ImVec4 clip{1e30f, 1e30f, -1e30f, -1e30f};
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            const auto first = static_cast<int>(cmd.IdxOffset);
            const int end = first + static_cast<int>(cmd.ElemCount);
            // Both ranges leave out their end: a span of indices 6 to 12 does not touch a command
            // of 0 to 6. Commands may hold several elements, so overlap is what counts, not
            // equality.
            if (end <= span.firstIndex || first >= span.endIndex) {
                continue;
            }
            hash = HashBytes(&cmd.TextureId, sizeof cmd.TextureId, hash);
            hash = HashBytes(&cmd.ClipRect, sizeof cmd.ClipRect, hash);
            // The union of the clip rectangles, so the box may come out larger than what is drawn
            // but not smaller.
            clip = ImVec4(std::min(clip.x, cmd.ClipRect.x), std::min(clip.y, cmd.ClipRect.y),
                          std::max(clip.z, cmd.ClipRect.z), std::max(clip.w, cmd.ClipRect.w));
        }
        const int indexCount = span.endIndex - span.firstIndex;
        hash = HashBytes(&indexCount, sizeof indexCount, hash);
        low = ImVec2(std::max(low.x, clip.x), std::max(low.y, clip.y));
        high = ImVec2(std::min(high.x, clip.z), std::min(high.y, clip.w));
        if (low.x > high.x || low.y > high.y) {
            continue;  // clipped away
        }
        glm::vec4 box{1e30f, 1e30f, -1e30f, -1e30f};
        // Bit 0 of the corner picks the x side and bit 1 the y side, so 0 to 3 visit all four
        // corners.
        for (int corner = 0; corner < 4; ++corner) {
            const glm::vec4 clipped =
                matrix * glm::vec4((corner & 1) != 0 ? high.x : low.x,
                                   (corner & 2) != 0 ? high.y : low.y, 0.0f, 1.0f);
            if (clipped.w <= 1e-4f) {
                box = glm::vec4(-1.0f, -1.0f, 1.0f, 1.0f);  // reaching behind the eye
                break;
            }
            const glm::vec2 ndc = glm::vec2(clipped) / clipped.w;
            box = glm::vec4(std::min(box.x, ndc.x), std::min(box.y, ndc.y), std::max(box.z, ndc.x),
                            std::max(box.w, ndc.y));
        }
        _footprints.Add(hash, box);
    }
}

bool UiRenderer::BuildCanvas(const engine::UICanvasView& view, const engine::Camera* camera,
                             int width, int height, ImDrawList& list, glm::mat4& matrix) {
    const engine::Canvas& canvas = *view.canvas;
    CanvasSpace space;
    const glm::vec2 screen(static_cast<float>(width), static_cast<float>(height));
    if (canvas.Mode() == engine::Canvas::RenderMode::ScreenSpace) {
        // The list's units are screen pixels here, which is why the scale factor goes into the
        // coordinates and pixelsPerUnit stays 1. The projection puts y = 0 at the top to match.
        space.scale = canvas.ScaleFactor();
        space.offsetY = screen.y;
        space.pixelsPerUnit = 1.0f;
        matrix = glm::ortho(0.0f, screen.x, screen.y, 0.0f, -1.0f, 1.0f);
    } else {
        if (camera == nullptr) {
            return false;
        }
        const engine::Vector3 centre =
            camera->WorldToScreenPoint(canvas.CanvasToWorldPoint({0, 0}), screen);
        // The canvas is judged by its centre: if that is not beyond the near plane, none of it is
        // built.
        if (centre.z <= camera->NearClip()) {
            return false;
        }
        const engine::Rect root = canvas.RootRect();
        const engine::Vector3 side =
            camera->WorldToScreenPoint(canvas.CanvasToWorldPoint({root.width * 0.5f, 0}), screen);
        // Measures how large a unit appears by projecting a point half the canvas's width to the
        // side. If 100 units cover 50 pixels, this is 0.5. The lower bound of 1 prevents a
        // division by zero for a canvas without width.
        space.pixelsPerUnit =
            glm::length(glm::vec2(side) - glm::vec2(centre)) / std::max(1.0f, root.width * 0.5f);
        // The last factor turns the list's downward y back into the canvas's upward one.
        matrix = camera->ViewProjection(screen.x / screen.y) *
                 canvas.GetTransform().LocalToWorldMatrix() *
                 glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, -1.0f, 1.0f));
    }
    // The reset empties the clip and texture stacks, so both pushes below have to follow it before
    // anything is drawn.
    list._ResetForNewFrame();
    // Makes the soft edge of shapes about one screen pixel wide: at 0.5 pixels per unit it is 2
    // units. The bound caps it at 20 for canvases far away.
    list._FringeScale = 1.0f / std::max(0.05f, space.pixelsPerUnit);
    list.PushClipRectFullScreen();
    list.PushTextureID(
        reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_fonts.AtlasTexture())));
    _spans.clear();
    for (const engine::UIElement& element : view.elements) {
        if (element.alpha <= 0.002f) {
            continue;
        }
        // The start is noted now and the ends once the element is drawn. An element that draws
        // nothing leaves equal indices, which AddFootprints skips.
        _spans.push_back({list.VtxBuffer.Size, 0, list.IdxBuffer.Size, 0});
        if (element.clipped) {
            ImVec2 min;
            ImVec2 max;
            space.MapRect(element.clip, min, max);
            // Intersected with the clip rectangle already in force, and popped after the element
            // so that it does not reach the next one.
            list.PushClipRect(min, max, true);
        }
        if (auto* image = dynamic_cast<const engine::Image*>(element.graphic)) {
            DrawImage(list, _textures, *image, element, space);
        } else if (auto* label = dynamic_cast<const engine::Label*>(element.graphic)) {
            DrawLabel(list, _fonts, *label, element, space);
        }
        if (element.clipped) {
            list.PopClipRect();
        }
        _spans.back().endVertex = list.VtxBuffer.Size;
        _spans.back().endIndex = list.IdxBuffer.Size;
    }
    return true;
}

void UiRenderer::Build(const engine::Scene& scene, const engine::Camera* camera, int width,
                       int height) {
    _footprints.Begin();
    // Signs come first, so the canvases, which ignore depth, are painted over them. Without a
    // camera there are no signs, and world canvases are turned down in BuildCanvas.
    if (camera != nullptr) {
        BuildSigns(scene, *camera, width, height);
    }
    BeginBatch(true);
    for (const engine::UICanvasView& view : engine::CollectUI(scene, camera)) {
        glm::mat4 matrix(1.0f);
        if (BuildCanvas(view, camera, width, height, *_list, matrix)) {
            // Both calls must come before the next BuildCanvas, which resets the list and the
            // spans they read.
            AddFootprints(*_list, _spans, matrix);
            Append(*_list, matrix);
        }
    }
}

void UiRenderer::Draw(const ScreenDamage& damage) {
    DrawBatches(damage);
}

void UiRenderer::BuildSigns(const engine::Scene& scene, const engine::Camera& camera, int width,
                            int height) {
    BeginBatch(false);
    const glm::vec2 screen(static_cast<float>(width), static_cast<float>(height));
    const glm::mat4 viewProjection = camera.ViewProjection(screen.x / screen.y);
    for (const engine::TextRenderer* sign : scene.Listed<engine::TextRenderer>()) {
        const engine::GameObject& object = sign->GetGameObject();
        if (object.IsDestroyed() || !object.ActiveInHierarchy() || !sign->IsActiveAndEnabled() ||
            !sign->Visible() || sign->Text().empty()) {
            continue;
        }
        const engine::Transform& t = object.GetTransform();
        const engine::Vector3 centre = camera.WorldToScreenPoint(t.Position(), screen);
        if (centre.z <= camera.NearClip()) {
            continue;
        }
        const engine::Vector3 side = camera.WorldToScreenPoint(t.TransformPoint({1, 0, 0}), screen);
        // Projects a point one local unit to the side of the sign; that distance in pixels is
        // spread over the 100 layout units it stands for.
        const float pixelsPerUnit =
            glm::length(glm::vec2(side) - glm::vec2(centre)) / kSignUnitsPerMetre;
        const std::vector<engine::RichText::Run> runs{
            {sign->Text(), sign->GetColor(), sign->FontSize() * kSignUnitsPerMetre, sign->Bold()}};
        TextBlock block = LayoutText(_fonts, runs, 1.0f, pixelsPerUnit, 0.0f,
                                     FontSet::Face::SignSerif, FontSet::Face::SignSerif);
        float scale = 1.0f;
        const float maxWidth = sign->MaxWidth() * kSignUnitsPerMetre;
        // Text too wide is shrunk, not wrapped: 400 wide with a maximum of 300 gives a scale of
        // 0.75. It is laid out again rather than stretched by the matrix, so the font is picked
        // for the smaller size.
        if (maxWidth > 0.0f && block.width > maxWidth) {
            scale = maxWidth / block.width;
            block = LayoutText(_fonts, runs, scale, pixelsPerUnit, 0.0f, FontSet::Face::SignSerif,
                               FontSet::Face::SignSerif);
        }
        ImDrawList& list = *_list;
        list._ResetForNewFrame();
        list._FringeScale = 1.0f / std::max(0.05f, pixelsPerUnit);
        list.PushClipRectFullScreen();
        list.PushTextureID(
            reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_fonts.AtlasTexture())));
        // Puts the middle of the text at the list's origin, and so at the object's position.
        DrawText(list, block, ImVec2(-block.width * 0.5f, -block.height * 0.5f), block.width, 0.5f,
                 engine::Color{1, 1, 1, 1});
        // Brings layout units back to the object's own and flips y, then applies the object's
        // transform and the camera.
        const glm::mat4 matrix =
            viewProjection * t.LocalToWorldMatrix() *
            glm::scale(glm::mat4(1.0f),
                       glm::vec3(1.0f / kSignUnitsPerMetre, -1.0f / kSignUnitsPerMetre, 1.0f));
        // A sign counts as a single element, so one span covers its whole list.
        _spans.assign(1, Span{0, list.VtxBuffer.Size, 0, list.IdxBuffer.Size});
        AddFootprints(list, _spans, matrix);
        Append(list, matrix);
    }
}

}  // namespace rue::frontend

namespace rue::frontend {

void UiRenderer::DrawDebugOverlay(const engine::Scene& scene, const engine::Camera* camera,
                                  const engine::FrameTimes& times, int drawnShapes,
                                  const char* drawing, int width, int height) {
    const glm::vec2 screen(static_cast<float>(width), static_cast<float>(height));
    // Stays 1 up to a height of 900 pixels and grows from there: 1800 gives 2.
    const float scale = std::max(1.0f, screen.y / 900.0f);
    ImDrawList& list = *_list;
    list._ResetForNewFrame();
    list._FringeScale = 1.0f;
    list.PushClipRectFullScreen();
    list.PushTextureID(
        reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_fonts.AtlasTexture())));
    const int agents = camera != nullptr ? DrawStreetLines(scene, *camera, screen, scale, list) : 0;

    char text[320];
    const double last = times.Last() * 1000.0;
    const double mean = times.Average() * 1000.0;
    // snprintf cuts the text to the array, so a long `drawing` is shortened at its end. A mean of
    // zero shows 0 fps instead of dividing by it.
    std::snprintf(text, sizeof text,
                  "frame %.1f ms  mean %.1f ms  worst %.1f ms  %.0f fps\nshapes %d  agents %d\n%s",
                  last, mean, times.Worst() * 1000.0, mean > 0.0 ? 1000.0 / mean : 0.0, drawnShapes,
                  agents, drawing);
    const float size = 15.0f * scale;
    ImFont* font = _fonts.Pick(FontSet::Face::Regular, size);
    const ImVec2 corner(8.0f * scale, 8.0f * scale);
    const ImVec2 extent = font->CalcTextSizeA(size, screen.x, 0.0f, text);
    // Added before the text, so it lies behind it.
    list.AddRectFilled(
        ImVec2(corner.x - 4.0f * scale, corner.y - 3.0f * scale),
        ImVec2(corner.x + extent.x + 4.0f * scale, corner.y + extent.y + 3.0f * scale),
        kOverlayShadeColour, 4.0f * scale);
    list.AddText(font, size, corner, kOverlayTextColour, text);

    // Goes through the same arrays as the frame, so it belongs after Draw: batches still waiting
    // would be drawn along with it. A list of a frame built earlier is overwritten too.
    BeginBatch(true);
    Append(list, glm::ortho(0.0f, screen.x, screen.y, 0.0f, -1.0f, 1.0f));
    // The overlay adds no footprints, so the frame's own damage would not know of its changes; it
    // is drawn with a damage object made for this call.
    ScreenDamage whole;
    whole.Begin(width, height, true);
    DrawBatches(whole);
}

void UiRenderer::WarmUp() {
    // Compiles a program of its own from the same sources, as a job's context shares no objects
    // with the renderer's. The program lasts until the function returns.
    const GlProgram program("ui", kVertex, kFragment);
    program.Use();
    GlProgram::Set(program.Location("uTexture"), 0);
    DrawWarmUp(program);
}

void UiRenderer::WarmUpHere() const {
    // Uses the renderer's real program, so what the driver keeps with a program is kept with the
    // one that later draws the frame.
    DrawWarmUp(_program);
}

void UiRenderer::DrawWarmUp(const GlProgram& program) {
    program.Use();
    // Leaves these uniforms changed in the program; DrawBatches sets both again for each batch it
    // draws.
    GlProgram::Set(program.Location("uOverEverything"), 1);
    const glm::mat4 identity(1.0f);
    glUniformMatrix4fv(program.Location("uMatrices"), 1, GL_FALSE, glm::value_ptr(identity));
    // Under the identity matrix positions are already in the -1 to 1 range, so this clip rectangle
    // discards none of the triangle and the fragment shader runs to its end.
    const ImVec4 clip(-1.0f, -1.0f, 1.0f, 1.0f);
    const StreamVertex vertices[3] = {
        {ImVec2(0.0f, 0.0f), ImVec2(0.0f, 0.0f), 0xffffffff, clip, 0},
        {ImVec2(0.5f, 0.0f), ImVec2(1.0f, 0.0f), 0xffffffff, clip, 0},
        {ImVec2(0.0f, 0.5f), ImVec2(0.0f, 1.0f), 0xffffffff, clip, 0}};
    // Leaves its vertex array bound while it lives, which Draw relies on, so nothing before the
    // loop may bind another.
    const ShaderWarmUp::Triangle triangle(vertices, sizeof vertices, DescribeStreamVertices);
    SetBatchState();
    const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255};
    // One picture made the way the font atlas is and one the way sprites are, smooth and clamped,
    // so both ways the interface samples a texture get a draw.
    const GLuint pictures[2] = {FontSet::UploadAtlas(2, 2, white),
                                TextureCache::Upload(2, 2, white, true, false)};
    glActiveTexture(GL_TEXTURE0);
    for (const GLuint picture : pictures) {
        glBindTexture(GL_TEXTURE_2D, picture);
        triangle.Draw();
    }
    glDeleteTextures(2, pictures);
}

}  // namespace rue::frontend
