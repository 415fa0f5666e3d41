/*
 * Keeps one flag per tile of the target for what changed, turns the flagged tiles into a few pixel
 * rectangles, and repeats draws inside those under the scissor test. A frame goes through Begin,
 * then AddNdc for its changed boxes, then Finish; the rectangles that the queries and drawing
 * helpers read are ready only after that. The whole-frame flag overrides the tiles: the rectangles
 * stay empty and the helpers draw once, unscissored.
 */
#include "app/Frontend/ScreenDamage.h"

#include <algorithm>
#include <cmath>

#include "app/Frontend/Gl.h"

namespace rue::frontend {
namespace {

// More rectangles than this cost more in repeated draws than they save:
// their bounding box is drawn instead.
constexpr std::size_t kMostRects = 12;
// A change covering more of the target than this share is drawn whole.
constexpr double kMostShare = 0.7;

}  // namespace

void ScreenDamage::Begin(int width, int height, bool whole) {
    _width = std::max(1, width);
    _height = std::max(1, height);
    // Rounded up so a partial tile at the edge counts: a width of 100 gives (100 + 31) / 32 = 4
    // columns, the last 4 pixels wide. With sizes of at least 1 there is at least one tile, which
    // the clamps in AddNdc need.
    _columns = (_width + TileSize - 1) / TileSize;
    _rows = (_height + TileSize - 1) / TileSize;
    _whole = whole;
    _tiles.assign(static_cast<std::size_t>(_columns * _rows), 0);
    _rects.clear();
}

void ScreenDamage::AddNdc(const glm::vec4& box) {
    // A box wholly off the screen must stop here, or the clamping below would mark edge tiles for
    // it.
    if (_whole || box.z < -1.0f || box.w < -1.0f || box.x > 1.0f || box.y > 1.0f) {
        return;
    }
    // A pixel of margin on each side: rasterised edges round outwards.
    const auto column = [&](float ndc, float margin) {
        const float pixel = (ndc * 0.5f + 0.5f) * static_cast<float>(_width) + margin;
        return std::clamp(static_cast<int>(std::floor(pixel)) / TileSize, 0, _columns - 1);
    };
    const auto row = [&](float ndc, float margin) {
        const float pixel = (ndc * 0.5f + 0.5f) * static_cast<float>(_height) + margin;
        return std::clamp(static_cast<int>(std::floor(pixel)) / TileSize, 0, _rows - 1);
    };
    // At a width of 640, a low x of -0.5 is pixel 160, where tile 5 starts; less the margin it is
    // 159, so tile 4 is marked too.
    const int x0 = column(std::max(box.x, -1.0f), -1.0f);
    const int x1 = column(std::min(box.z, 1.0f), 1.0f);
    const int y0 = row(std::max(box.y, -1.0f), -1.0f);
    const int y1 = row(std::min(box.w, 1.0f), 1.0f);
    for (int y = y0; y <= y1; ++y) {
        std::fill_n(_tiles.begin() + y * _columns + x0, x1 - x0 + 1, std::uint8_t{1});
    }
}

void ScreenDamage::Finish() {
    _rects.clear();
    if (_whole) {
        return;
    }
    // Runs of changed tiles along each row; a run the same as one in the
    // row below grows that rectangle upwards.
    std::vector<std::size_t> open;  // rectangles reaching the row below
    for (int y = 0; y < _rows; ++y) {
        std::vector<std::size_t> reaching;
        for (int x = 0; x < _columns;) {
            if (_tiles[static_cast<std::size_t>(y * _columns + x)] == 0) {
                ++x;
                continue;
            }
            int end = x;
            while (end < _columns && _tiles[static_cast<std::size_t>(y * _columns + end)] != 0) {
                ++end;
            }
            const int x0 = x * TileSize;
            const int x1 = std::min(end * TileSize, _width);
            // Only an identical span continues a rectangle, which keeps them disjoint: tiles 2 to
            // 4 above tiles 2 to 5 start a new one.
            const auto below = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return _rects[i].x0 == x0 && _rects[i].x1 == x1;
            });
            if (below != open.end()) {
                _rects[*below].y1 = std::min((y + 1) * TileSize, _height);
                reaching.push_back(*below);
            } else {
                _rects.push_back({x0, y * TileSize, x1, std::min((y + 1) * TileSize, _height)});
                reaching.push_back(_rects.size() - 1);
            }
            x = end;
        }
        // Rectangles not continued in this row drop out, so a gap of one row ends them.
        open = std::move(reaching);
    }
    // The box also takes in unchanged tiles between the rectangles. TileDrawn then reports those
    // as drawn, which matches what the scissor lets through.
    if (_rects.size() > kMostRects) {
        Rect box = _rects.front();
        for (const Rect& r : _rects) {
            box = {std::min(box.x0, r.x0), std::min(box.y0, r.y0), std::max(box.x1, r.x1),
                   std::max(box.y1, r.y1)};
        }
        _rects.assign(1, box);
    }
    // Tested after the grouping, since the bounding box can cover far more than the tiles did.
    if (static_cast<double>(PixelsDrawn()) >
        kMostShare * static_cast<double>(_width) * static_cast<double>(_height)) {
        _whole = true;
        _rects.clear();
    }
}

bool ScreenDamage::TileDrawn(int column, int row) const {
    if (_whole) {
        return true;
    }
    if (column < 0 || row < 0 || column >= _columns || row >= _rows) {
        return false;
    }
    const int x = column * TileSize;
    const int y = row * TileSize;
    // Rectangle edges lie on tile borders or the target's edge, so the tile's low corner decides
    // for the whole tile.
    return std::any_of(_rects.begin(), _rects.end(), [&](const Rect& r) {
        return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
    });
}

long long ScreenDamage::PixelsDrawn() const {
    if (_whole) {
        return static_cast<long long>(_width) * _height;
    }
    long long pixels = 0;
    for (const Rect& r : _rects) {
        pixels += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
    }
    return pixels;
}

void ForEachDamagedRect(const ScreenDamage& damage, const std::function<void()>& draw) {
    if (damage.Whole()) {
        draw();
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenDamage::Rect& r : damage.Rects()) {
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        draw();
    }
    glDisable(GL_SCISSOR_TEST);
}

bool BoxReaches(const glm::vec4& box, const int viewport[4], const ScreenDamage::Rect& rect) {
    const float halfW = 0.5f * static_cast<float>(viewport[2]);
    const float halfH = 0.5f * static_cast<float>(viewport[3]);
    // Rectangles are in target pixels, so the viewport's offset is added. With a viewport 640 wide
    // at 0, x from 0 to 0.1 becomes 319 to 353 and still reaches a rectangle starting at 352.
    const float x0 = static_cast<float>(viewport[0]) + (box.x + 1.0f) * halfW - 1.0f;
    const float y0 = static_cast<float>(viewport[1]) + (box.y + 1.0f) * halfH - 1.0f;
    const float x1 = static_cast<float>(viewport[0]) + (box.z + 1.0f) * halfW + 1.0f;
    const float y1 = static_cast<float>(viewport[1]) + (box.w + 1.0f) * halfH + 1.0f;
    return x1 > static_cast<float>(rect.x0) && x0 < static_cast<float>(rect.x1) &&
           y1 > static_cast<float>(rect.y0) && y0 < static_cast<float>(rect.y1);
}

void DrawDamagedPieces(const ScreenDamage& damage, const int viewport[4], const DrawPiece* pieces,
                       std::size_t count,
                       const std::function<void(std::size_t, std::size_t)>& draw) {
    if (count == 0 || damage.Empty()) {
        return;
    }
    if (damage.Whole()) {
        const DrawPiece& last = pieces[count - 1];
        // One span from the first piece to the end of the last; this holds only because the pieces
        // follow each other in the index buffer.
        draw(pieces[0].first, last.first + last.count - pieces[0].first);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    for (const ScreenDamage::Rect& r : damage.Rects()) {
        glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
        std::size_t first = 0;
        std::size_t span = 0;
        for (std::size_t p = 0; p < count; ++p) {
            const DrawPiece& piece = pieces[p];
            if (!BoxReaches(piece.box, viewport, r)) {
                continue;
            }
            // Joins a piece that starts where the open span ends. Pieces (0, 6), (6, 6), (12, 6)
            // make one draw (0, 18) if all reach the rectangle, but two, (0, 6) and (12, 6), if
            // the middle one misses.
            if (span > 0 && first + span == piece.first) {
                span += piece.count;
                continue;
            }
            if (span > 0) {
                draw(first, span);
            }
            first = piece.first;
            span = piece.count;
        }
        // The last span has no later piece to close it, so it is drawn here.
        if (span > 0) {
            draw(first, span);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace rue::frontend
