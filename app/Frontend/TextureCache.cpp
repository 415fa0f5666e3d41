#include "app/Frontend/TextureCache.h"

#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "app/Frontend/PictureFile.h"
#include "engine/Core/Log.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

namespace rue::frontend {
namespace {

// The next smaller level of a picture: each texel the mean of the (up to)
// four below it.
std::vector<unsigned char> HalfSize(const unsigned char* rgba, int width, int height) {
    const int w = std::max(1, width / 2);
    const int h = std::max(1, height / 2);
    std::vector<unsigned char> half(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        const int sx = std::min(width - 1, x * 2 + dx);
                        const int sy = std::min(height - 1, y * 2 + dy);
                        sum += rgba[(static_cast<std::size_t>(sy) * width + sx) * 4 + c];
                    }
                }
                half[(static_cast<std::size_t>(y) * w + x) * 4 + c] =
                    static_cast<unsigned char>((sum + 2) / 4);
            }
        }
    }
    return half;
}

}  // namespace

GLuint TextureCache::Upload(int width, int height, const unsigned char* rgba, bool smooth,
                            bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The smaller levels are made here rather than by the driver, whose
    // way of making them costs a software renderer a shader compile on the
    // first frame.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    std::vector<unsigned char> level;
    int levels = 0;
    for (int w = width, h = height; w > 1 || h > 1;) {
        level = HalfSize(levels == 0 ? rgba : level.data(), w, h);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        glTexImage2D(GL_TEXTURE_2D, ++levels, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

TextureCache::TextureCache(std::filesystem::path contentDir, engine::Log& log)
    : _contentDir(std::move(contentDir)), _log(log) {
    // Sampled as the street's pictures and lightmaps are, so drawing a
    // plain shape needs no shader variant of its own from the driver: a
    // software renderer tells apart a picture of one level from one with
    // smaller levels, so this one has two.
    const unsigned char white[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                     255, 255, 255, 255, 255, 255, 255, 255};
    _white = Upload(2, 2, white, true, true);
    const std::vector<unsigned char> light(3 * 3 * 4, 255);
    _unlitLightmap = Upload(3, 3, light.data(), true, true);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_white);
    glDeleteTextures(1, &_unlitLightmap);
    for (auto& [key, uploaded] : _textures) {
        glDeleteTextures(1, &uploaded.id);
    }
    for (auto& [key, sprite] : _sprites) {
        if (sprite.id != 0) {
            glDeleteTextures(1, &sprite.id);
        }
    }
}

GLuint TextureCache::Get(const engine::Texture2D& texture) {
    Uploaded& entry = _textures[&texture];
    // The same address may hold a new texture after the old one went away.
    if (entry.id != 0 && entry.version == texture.Version() && entry.name == texture.Name()) {
        return entry.id;
    }
    if (entry.id != 0) {
        glDeleteTextures(1, &entry.id);
    }
    entry.id = Upload(texture.Width(), texture.Height(), texture.Pixels().data(),
                      texture.GetFilter() == engine::Texture2D::Filter::Linear, true);
    entry.version = texture.Version();
    entry.name = texture.Name();
    return entry.id;
}

const TextureCache::SpriteTexture* TextureCache::Get(const engine::Sprite& sprite) {
    if (sprite.IsEmpty()) {
        return nullptr;
    }
    auto it = _sprites.find(sprite.Path);
    if (it == _sprites.end()) {
        SpriteTexture loaded;
        const std::filesystem::path file = _contentDir / sprite.Path;
        int channels = 0;
        // Refused before decoding: a huge picture would cost gigabytes.
        if (stbi_info(file.c_str(), &loaded.width, &loaded.height, &channels) != 0 &&
            (loaded.width > MaxPictureSide || loaded.height > MaxPictureSide)) {
            _log.Warning("picture not drawn, " + file.string() + " " + *CheckPicture(file));
            it = _sprites.emplace(sprite.Path, SpriteTexture{}).first;
            return nullptr;
        }
        unsigned char* pixels =
            stbi_load(file.c_str(), &loaded.width, &loaded.height, &channels, 4);
        if (pixels == nullptr) {
            _log.Warning("picture not drawn, cannot read " + file.string() + ": " +
                         stbi_failure_reason());
        } else {
            loaded.id = Upload(loaded.width, loaded.height, pixels, true, false);
            stbi_image_free(pixels);
        }
        it = _sprites.emplace(sprite.Path, loaded).first;
    }
    return it->second.id != 0 ? &it->second : nullptr;
}

}  // namespace rue::frontend
