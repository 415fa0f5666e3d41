#include "app/Frontend/TextureCache.h"

#include <stb_image.h>

#include "app/Frontend/PictureFile.h"
#include "engine/Core/Log.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/Texture2D.h"

namespace rue::frontend {
namespace {

GLuint Upload(int width, int height, const unsigned char* rgba, bool smooth, bool repeat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path contentDir, engine::Log& log)
    : _contentDir(std::move(contentDir)), _log(log) {
    const unsigned char white[4] = {255, 255, 255, 255};
    _white = Upload(1, 1, white, false, true);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_white);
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
