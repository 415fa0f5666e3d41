#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "app/Frontend/Gl.h"

namespace rue::engine {
class Log;
class Texture2D;
struct Sprite;
}  // namespace rue::engine

namespace rue::frontend {

// GPU copies of the pictures the scene names: in-memory textures (uploaded
// again when their version changes) and sprite image files from the content
// folder (read once; a missing or broken file is logged once and drawn as
// nothing).
class TextureCache {
public:
    struct SpriteTexture {
        GLuint id = 0;
        int width = 0;
        int height = 0;
    };

    TextureCache(std::filesystem::path contentDir, engine::Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A texture of `width` x `height` RGBA pixels with its smaller levels,
    // filtered smoothly or not, repeated or clamped at its edges (sprites
    // are smooth and clamped).
    static GLuint Upload(int width, int height, const unsigned char* rgba, bool smooth,
                         bool repeat);

    GLuint White() const { return _white; }
    // White as well, in the shape the baked lightmaps come in (sides that
    // are not powers of two): what the lightmap's unit holds for a shape
    // without one, so both are drawn with one shader variant.
    GLuint UnlitLightmap() const { return _unlitLightmap; }
    GLuint Get(const engine::Texture2D& texture);
    // Nullptr when the sprite is empty or its file cannot be read.
    const SpriteTexture* Get(const engine::Sprite& sprite);

private:
    struct Uploaded {
        GLuint id = 0;
        std::uint64_t version = 0;
        std::string name;
    };

    std::filesystem::path _contentDir;
    engine::Log& _log;
    GLuint _white = 0;
    GLuint _unlitLightmap = 0;
    std::unordered_map<const engine::Texture2D*, Uploaded> _textures;
    std::unordered_map<std::string, SpriteTexture> _sprites;  // id 0: failed to load
};

}  // namespace rue::frontend
