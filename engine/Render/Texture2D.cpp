/*
 * Holds a picture as one row-major array of RGBA bytes, and keeps textures by name. Reading and
 * writing a pixel share one offset that wraps both coordinates, so no x or y falls outside the
 * array. Writes leave the version alone: call Apply after a batch of them so that the front end
 * uploads the pixels again.
 */
#include "engine/Render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rue::engine {
namespace {

// Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

int Wrap(int value, int size) {
    // The remainder takes the sign of value: -1 in a size of 4 gives -1, which is moved up to 3.
    const int r = value % size;
    return r < 0 ? r + size : r;
}

}  // namespace

Texture2D::Texture2D(std::string name, int width, int height, Filter filter)
    : _name(std::move(name)), _width(width), _height(height), _filter(filter) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("texture '" + _name + "' needs a positive size");
    }
    // A new texture starts opaque white.
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 255);
}

std::size_t Texture2D::Offset(int x, int y) const {
    const auto wx = static_cast<std::size_t>(Wrap(x, _width));
    const auto wy = static_cast<std::size_t>(Wrap(y, _height));
    return (wy * static_cast<std::size_t>(_width) + wx) * 4;
}

Color Texture2D::GetPixel(int x, int y) const {
    const std::size_t o = Offset(x, y);
    return Color{_pixels[o] / 255.0f, _pixels[o + 1] / 255.0f, _pixels[o + 2] / 255.0f,
                 _pixels[o + 3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, const Color& color) {
    const std::size_t o = Offset(x, y);
    _pixels[o] = ToByte(color.R);
    _pixels[o + 1] = ToByte(color.G);
    _pixels[o + 2] = ToByte(color.B);
    _pixels[o + 3] = ToByte(color.A);
}

void Texture2D::Fill(const Color& color) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            SetPixel(x, y, color);
        }
    }
}

Color Texture2D::Average() const {
    double sum[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        sum[i % 4] += _pixels[i];
    }
    // The sums are of bytes, so the extra 255 brings each mean back to 0 to 1.
    const double count = static_cast<double>(_width) * static_cast<double>(_height) * 255.0;
    return Color{static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
                 static_cast<float>(sum[2] / count), static_cast<float>(sum[3] / count)};
}

Texture2D& TextureLibrary::Add(std::shared_ptr<Texture2D> texture) {
    if (!texture) {
        throw std::invalid_argument("TextureLibrary::Add needs a texture");
    }
    Texture2D& ref = *texture;
    // Replacing drops the library's share of the old texture; a pointer Find returned for it stays
    // valid only while another owner holds it.
    _textures[texture->Name()] = std::move(texture);
    return ref;
}

const Texture2D* TextureLibrary::Find(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second.get();
}

}  // namespace rue::engine
