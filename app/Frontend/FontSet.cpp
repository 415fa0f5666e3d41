/*
 * Bakes three font faces at several sizes into one ImGui atlas and turns it into an OpenGL
 * texture. The work is split: Bake reads the files and makes no OpenGL calls, while Upload creates
 * the texture and needs a current context, unless the set is MeasureOnly. Upload also reports the
 * fonts Bake missed, as Bake has no log. Pick then chooses among the baked sizes.
 */
#include "app/Frontend/FontSet.h"

#include <filesystem>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/Core/Log.h"

namespace rue::frontend {
namespace {

// Latin with the accents of French and the typographic marks a shop uses.
const ImWchar kRanges[] = {
    0x0020, 0x00FF,  // Basic Latin, Latin-1
    0x0152, 0x0153,  // OE ligatures
    0x2013, 0x2026,  // dashes, quotes, ellipsis
    0x20AC, 0x20AC,  // euro
    0x2190, 0x2193,  // arrows
    0x25B2, 0x25C0,  // triangles pointing up, right, down, left
    0x2605, 0x2606,  // stars
    0x261C, 0x261F,  // hands pointing left, up, right, down
    0x2630, 0x2630,  // the menu's three bars
    0x2713, 0x2715,  // check mark and cross
    0,
};

}  // namespace

FontSet::FontSet(Use use)
    : _atlas(std::make_unique<ImFontAtlas>()),
      _shared(std::make_unique<ImDrawListSharedData>()),
      _use(use) {}

// Bakes and uploads in one go. The font pointers stay valid after the swaps, because the atlas
// that owns the fonts changes hands without moving in memory.
FontSet::FontSet(const std::string& fontDir, engine::Log& log, Use use) : FontSet(use) {
    std::unique_ptr<FontSet> baked = Bake(fontDir, use);
    std::swap(_atlas, baked->_atlas);
    std::swap(_shared, baked->_shared);
    _fonts = baked->_fonts;
    _missing = std::move(baked->_missing);
    Upload(log);
}

std::unique_ptr<FontSet> FontSet::Bake(const std::string& fontDir, Use use) {
    std::unique_ptr<FontSet> set(new FontSet(use));
    // Pick uses the Face value as an index into the faces, so this order must match the enum's.
    const char* files[3] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"};
    set->_atlas->TexDesiredWidth = 4096;
    for (std::size_t face = 0; face < 3; ++face) {
        const std::filesystem::path path = std::filesystem::path(fontDir) / files[face];
        const bool present = std::filesystem::exists(path);
        if (!present) {
            set->_missing.push_back(path.string());
        }
        for (std::size_t i = 0; i < kSizes.size(); ++i) {
            ImFontConfig config;
            // Sizes below 40 get double horizontal resolution, where glyph edges need it; larger
            // ones do without, to save atlas space.
            config.OversampleH = kSizes[i] < 40.0f ? 2 : 1;
            config.OversampleV = 1;
            // ImGui keeps this pointer instead of copying the ranges, so the array must outlive
            // the atlas build.
            config.GlyphRanges = kRanges;
            if (present) {
                set->_fonts[face][i] =
                    set->_atlas->AddFontFromFileTTF(path.c_str(), kSizes[i], &config, kRanges);
            } else {
                // The built-in font fills the slot at the same size, so Pick has a font to return
                // even when a file is missing.
                config.SizePixels = kSizes[i];
                set->_fonts[face][i] = set->_atlas->AddFontDefault(&config);
            }
        }
    }
    if (use == Use::MeasureOnly) {
        // Baking places the glyphs and sets their advances: the metrics
        // layout reads. Only the pixels are left out.
        set->_atlas->Build();
        set->_atlas->ClearTexData();
    } else {
        // Called for its side effect: the atlas is built and keeps the pixels, so Upload's own
        // call finds them ready.
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        set->_atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    }
    return set;
}

// Returns a texture name the caller must delete, and leaves that texture bound.
GLuint FontSet::UploadAtlas(int width, int height, const unsigned char* rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // There are no mipmaps, and OpenGL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return texture;
}

void FontSet::Upload(engine::Log& log) {
    for (const std::string& path : _missing) {
        log.Warning("font not found, using the built-in one: " + path);
    }
    _missing.clear();
    if (_use == Use::MeasureOnly) {
        return;
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    _atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    _texture = UploadAtlas(width, height, pixels);
    _atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(_texture)));
    // The pixels may go only now that OpenGL has its own copy.
    _atlas->ClearTexData();

    // Fills by hand what an ImGui context would otherwise set up each frame, so that draw lists
    // can use this shared data.
    _shared->TexUvWhitePixel = _atlas->TexUvWhitePixel;
    _shared->TexUvLines = _atlas->TexUvLines;
    _shared->Font = _fonts[0][2];
    _shared->FontSize = kSizes[2];
    _shared->CurveTessellationTol = 1.25f;
    _shared->SetCircleTessellationMaxError(0.3f);
    _shared->ClipRectFullscreen = ImVec4(-1e7f, -1e7f, 1e7f, 1e7f);
    _shared->InitialFlags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill |
                            ImDrawListFlags_AllowVtxOffset;
}

FontSet::~FontSet() {
    // A set without a texture makes no OpenGL call here; one with a texture needs its context to
    // be current.
    if (_texture != 0) {
        glDeleteTextures(1, &_texture);
    }
}

// Takes the first size that is at least 90% of the request, so kSizes must ascend. A request for
// 40 accepts a baked 37, since the limit is 36. Requests beyond the largest size get the largest.
ImFont* FontSet::Pick(Face face, float pixelSize) const {
    const auto& faces = _fonts[static_cast<std::size_t>(face)];
    for (std::size_t i = 0; i < kSizes.size(); ++i) {
        // A little minification still looks crisp; much more aliases.
        if (kSizes[i] >= pixelSize * 0.9f) {
            return faces[i];
        }
    }
    return faces.back();
}

}  // namespace rue::frontend
