#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/vec4.hpp>

namespace rue::frontend {

// The part of a frame that must be drawn again because something on it
// changed since the last frame: the target's tiles (32 pixels a side) any
// change touched, grouped into a few disjoint rectangles. The rest of the
// target still holds the last frame's picture, which is right there.
class ScreenDamage {
public:
    // Side in pixels of the tiles changes are counted in.
    static constexpr int TileSize = 32;

    struct Rect {
        int x0, y0, x1, y1;  // pixels [x0, x1) x [y0, y1), y up
    };

    // Starts a frame of a `width` x `height` pixel target: nothing changed
    // yet, or everything (`whole`).
    void Begin(int width, int height, bool whole);
    // Everything changed: the frame is drawn whole.
    void AddWhole() { _whole = true; }
    // A box in normalised device coordinates (low x, low y, high x, high y)
    // changed.
    void AddNdc(const glm::vec4& box);
    // Groups the changed tiles into rectangles; after this, Rects holds them.
    void Finish();

    bool Whole() const { return _whole; }
    // Nothing changed: the last frame's picture is this frame's.
    bool Empty() const { return !_whole && _rects.empty(); }
    // The changed area, disjoint; empty when whole.
    const std::vector<Rect>& Rects() const { return _rects; }
    // Whether tile (`column`, `row`) is drawn this frame.
    bool TileDrawn(int column, int row) const;
    // Pixels drawn this frame (for diagnostics).
    long long PixelsDrawn() const;

private:
    int _width = 0;
    int _height = 0;
    int _columns = 0;
    int _rows = 0;
    bool _whole = true;
    std::vector<std::uint8_t> _tiles;
    std::vector<Rect> _rects;
};

// A span of a bound index buffer and where on the screen it lands
// (normalised device coordinates: low x, low y, high x, high y).
struct DrawPiece {
    std::size_t first;
    std::size_t count;
    glm::vec4 box;
};

// Whether a box in normalised device coordinates, drawn through `viewport`
// (x, y, width, height), can touch a pixel of `rect`. The box is widened by a
// pixel so rounding never misses one.
bool BoxReaches(const glm::vec4& box, const int viewport[4], const ScreenDamage::Rect& rect);

// Draws `pieces` (consecutive in the index buffer, in order) through
// `draw(first, count)`: in one go when the frame is drawn whole, otherwise in
// each rectangle of `damage`, scissored to it, only the pieces that reach it,
// neighbours in one draw. A piece that misses a rectangle would shade its
// vertices there for no pixel.
void DrawDamagedPieces(const ScreenDamage& damage, const int viewport[4], const DrawPiece* pieces,
                       std::size_t count,
                       const std::function<void(std::size_t, std::size_t)>& draw);

// Calls `draw` once per rectangle of `damage` with the scissor set to it,
// or once unscissored when the frame is drawn whole.
void ForEachDamagedRect(const ScreenDamage& damage, const std::function<void()>& draw);

}  // namespace rue::frontend
