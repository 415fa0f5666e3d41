#pragma once

#include <string>
#include <vector>

#include <imgui.h>

#include "app/Frontend/FontSet.h"
#include "engine/Render/Color.h"
#include "engine/UI/RichText.h"

namespace rue::frontend {

// Styled text broken into lines, in layout units with y growing downwards
// (a draw list's space). Pieces are placed relative to their line's left
// end and the block's top.
struct TextLine {
    struct Piece {
        ImFont* font = nullptr;
        float size = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        engine::Color color;
        std::string text;
    };
    float width = 0.0f;
    float height = 0.0f;
    std::vector<Piece> pieces;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
};

// Lays out `runs` with every size multiplied by `scale`. `pixelsPerUnit`
// says how large a layout unit appears on screen, to pick the sharpest
// baked font. With `wrapWidth` above zero, lines break at blanks to stay
// within it.
TextBlock LayoutText(const FontSet& fonts, const std::vector<engine::RichText::Run>& runs,
                     float scale, float pixelsPerUnit, float wrapWidth,
                     FontSet::Face regular = FontSet::Face::Regular,
                     FontSet::Face bold = FontSet::Face::Bold);

// Cuts a laid-out block to a box: keeps the lines its height holds (one at
// least) and ends the last one, and any line still too wide, in an ellipsis
// within `width`.
void Ellipsize(TextBlock& block, float width, float height);

// Draws a laid-out block with its top-left corner at `origin`, each line
// aligned within `width` (0 left, 0.5 centred, 1 right), colours multiplied
// by `tint`.
void DrawText(ImDrawList& list, const TextBlock& block, ImVec2 origin, float width, float alignment,
              const engine::Color& tint);

ImU32 ToImColor(const engine::Color& color);

}  // namespace rue::frontend
