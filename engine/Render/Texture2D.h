#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Render/Color.h"

namespace rue::engine {

// A picture in memory: 8-bit RGBA pixels, row 0 at the bottom (texture
// coordinate v = 0), sampled with wrap-around so a pattern can tile. The
// front end uploads it once and again whenever `Version` changes.
class Texture2D {
public:
    enum class Filter { Nearest, Linear };

    Texture2D(std::string name, int width, int height, Filter filter = Filter::Linear);

    const std::string& Name() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    Filter GetFilter() const { return _filter; }
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    std::uint64_t Version() const { return _version; }

    // Pixel (x, y) with x to the right and y up; outside the picture wraps.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    void Fill(const Color& color);
    // Marks the pixels changed so the front end uploads them again.
    void Apply() { ++_version; }

    // The mean of every pixel.
    Color Average() const;

private:
    std::size_t Offset(int x, int y) const;

    std::string _name;
    int _width;
    int _height;
    Filter _filter;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 1;
};

// The textures a scene can name: baked lighting refers to its textures by
// name, and the front end finds the pixels here. A scene service.
class TextureLibrary {
public:
    // Stores `texture` under its name, replacing one of the same name.
    Texture2D& Add(std::shared_ptr<Texture2D> texture);
    // The texture of that name, or nullptr (also for the empty name).
    const Texture2D* Find(const std::string& name) const;
    std::size_t Count() const { return _textures.size(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture2D>> _textures;
};

}  // namespace rue::engine
