/*
 * Breaks styled runs into lines of positioned pieces, shortens them to a box and writes them into
 * an ImGui draw list. LayoutText splits the runs into words, measures them all, then fills lines
 * greedily; Ellipsize may cut the resulting block in place, and DrawText reads it without changing
 * it. A piece's x counts from its line's left end and its y is the top of its glyphs from the
 * block's top, so alignment is settled at drawing time and needs no new layout.
 */
#include "app/Frontend/TextLayout.h"

#include <algorithm>
#include <cfloat>

namespace rue::frontend {
namespace {

struct Word {
    std::string text;
    // Points into the caller's runs, so words must not outlive that vector.
    const engine::RichText::Run* run;
    bool breakAfter;  // a line break follows
    // No blank comes before it (it continues the word of the run before,
    // "1%" then ". But"): a line may not start with it.
    bool glued;
};

// Splits runs into words that keep their trailing blanks, so that wrapping
// can happen between any two of them that a blank separates.
std::vector<Word> SplitWords(const std::vector<engine::RichText::Run>& runs) {
    std::vector<Word> words;
    bool afterBlank = true;  // the next word may begin a line
    bool currentGlued = false;
    for (const auto& run : runs) {
        std::string current;
        // With "1%" then ". But", the second run starts glued because '%' was no blank; its "But"
        // is free again after the blank.
        currentGlued = !afterBlank;
        for (std::size_t i = 0; i < run.text.size(); ++i) {
            const char c = run.text[i];
            if (c == '\n') {
                // Pushed even when empty: two line breaks in a row give an empty word, which
                // LayoutText turns into an empty line.
                words.push_back({current, &run, true, currentGlued});
                current.clear();
                afterBlank = true;
                currentGlued = false;
                continue;
            }
            current.push_back(c);
            afterBlank = c == ' ';
            // Cuts after the last blank of a stretch, so the whole stretch stays with the word
            // before it.
            const bool nextIsWordStart =
                c == ' ' && i + 1 < run.text.size() && run.text[i + 1] != ' ';
            if (nextIsWordStart) {
                words.push_back({current, &run, false, currentGlued});
                current.clear();
                currentGlued = false;
            }
        }
        if (!current.empty()) {
            words.push_back({current, &run, false, currentGlued});
        }
    }
    return words;
}

}  // namespace

ImU32 ToImColor(const engine::Color& color) {
    auto byte = [](float v) {
        return static_cast<ImU32>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return IM_COL32(byte(color.R), byte(color.G), byte(color.B), byte(color.A));
}

TextBlock LayoutText(const FontSet& fonts, const std::vector<engine::RichText::Run>& runs,
                     float scale, float pixelsPerUnit, float wrapWidth, FontSet::Face regular,
                     FontSet::Face bold) {
    TextBlock block;
    TextLine line;
    float lineAscent = 0.0f;
    float lineDescent = 0.0f;
    // Pieces are first placed on a baseline at y = 0, then moved down.
    auto finishLine = [&] {
        if (line.pieces.empty()) {
            // An empty line still takes the height of the text around it.
            line.height = runs.empty() ? 0.0f : runs.front().size * scale * 1.17f;
        } else {
            line.height = lineAscent + lineDescent;
        }
        for (auto& piece : line.pieces) {
            // y held minus the piece's own ascent; adding the line's greatest ascent sets its
            // pieces on one baseline. On a line starting at 20 with ascents 10 and 14, they end up
            // at 24 and 20.
            piece.y += block.height + lineAscent;
        }
        block.width = std::max(block.width, line.width);
        block.height += line.height;
        block.lines.push_back(std::move(line));
        line = TextLine{};
        lineAscent = 0.0f;
        lineDescent = 0.0f;
    };

    struct Measured {
        ImFont* font;
        float size;
        float width;
    };
    const std::vector<Word> words = SplitWords(runs);
    std::vector<Measured> measured;
    measured.reserve(words.size());
    // All widths are measured before placing, because the wrap test below looks ahead at words not
    // placed yet.
    for (const Word& word : words) {
        const float size = word.run->size * scale;
        ImFont* font = fonts.Pick(word.run->bold ? bold : regular, size * pixelsPerUnit);
        const float width = word.text.empty()
                                ? 0.0f
                                : font->CalcTextSizeA(size, FLT_MAX, 0.0f, word.text.c_str(),
                                                      word.text.c_str() + word.text.size())
                                      .x;
        measured.push_back({font, size, width});
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        const Word& word = words[i];
        const auto [font, size, width] = measured[i];
        const float k = size / font->FontSize;
        // An empty line takes its first word however wide it is, so a word wider than the limit
        // overflows rather than leaving an empty line behind.
        if (wrapWidth > 0.0f && !line.pieces.empty() && !word.glued) {
            // The word and those glued to it move to the next line together.
            float chunk = width;
            for (std::size_t j = i + 1;
                 j < words.size() && words[j].glued && !words[j - 1].breakAfter; ++j) {
                chunk += measured[j].width;
            }
            // With a limit of 100 and 70 used, "1%" of 20 and a glued ". " of 15 make 105, so both
            // move.
            if (line.width + chunk > wrapWidth) {
                finishLine();
            }
        }
        if (!word.text.empty()) {
            const float ascent = font->Ascent * k;
            lineAscent = std::max(lineAscent, ascent);
            lineDescent = std::max(lineDescent, -font->Descent * k);
            line.pieces.push_back({font, size, line.width, -ascent, word.run->color, word.text});
            line.width += width;
        } else if (line.pieces.empty()) {
            lineAscent = std::max(lineAscent, font->Ascent * k);
            lineDescent = std::max(lineDescent, -font->Descent * k);
        }
        if (word.breakAfter) {
            finishLine();
        }
    }
    // Text ending in a line break gets no extra line, while an empty `runs` still gives one line,
    // of height 0.
    if (!line.pieces.empty() || block.lines.empty()) {
        finishLine();
    }
    return block;
}

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";

float PieceWidth(const TextLine::Piece& piece, const std::string& text) {
    return text.empty() ? 0.0f
                        : piece.font
                              ->CalcTextSizeA(piece.size, FLT_MAX, 0.0f, text.c_str(),
                                              text.c_str() + text.size())
                              .x;
}

// Drops the last character of UTF-8 text, with any blanks before it.
void DropLastCharacter(std::string& text) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character; they go first, then the byte that
    // starts it.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
    while (!text.empty() && text.back() == ' ') {
        text.pop_back();
    }
}

// Shortens a line until it and an ellipsis fit `width`.
void EndInEllipsis(TextLine& line, float width) {
    // Works back from the last piece. One that has no text left beside the ellipsis is dropped and
    // the one before it tried, but the line's first piece takes the ellipsis even if that alone is
    // too wide.
    while (!line.pieces.empty()) {
        TextLine::Piece& piece = line.pieces.back();
        std::string text = piece.text;
        while (text.back() == ' ') {
            text.pop_back();
            if (text.empty()) {
                break;
            }
        }
        while (!text.empty() && piece.x + PieceWidth(piece, text + kEllipsis) > width) {
            DropLastCharacter(text);
        }
        if (!text.empty() || line.pieces.size() == 1) {
            piece.text = text + kEllipsis;
            line.width = piece.x + PieceWidth(piece, piece.text);
            return;
        }
        line.pieces.pop_back();
    }
}

}  // namespace

void Ellipsize(TextBlock& block, float width, float height) {
    float used = 0.0f;
    std::size_t kept = 0;
    // Half a unit of slack lets through a line that misses by rounding. Three lines of 20 in a
    // height of 40 keep two, since 60 exceeds 40.5.
    while (kept < block.lines.size() &&
           (kept == 0 || used + block.lines[kept].height <= height + 0.5f)) {
        used += block.lines[kept].height;
        ++kept;
    }
    // Taken before the resize, after which the dropped lines can no longer be counted.
    const bool cut = kept < block.lines.size();
    block.lines.resize(kept);
    block.width = 0.0f;
    block.height = used;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        TextLine& line = block.lines[i];
        if (line.width > width || (cut && i + 1 == block.lines.size())) {
            EndInEllipsis(line, width);
        }
        block.width = std::max(block.width, line.width);
    }
}

void DrawText(ImDrawList& list, const TextBlock& block, ImVec2 origin, float width, float alignment,
              const engine::Color& tint) {
    for (const TextLine& line : block.lines) {
        // A line of 120 in a width of 200 starts 40 in when centred and 80 in when aligned right.
        const float x0 = origin.x + (width - line.width) * alignment;
        for (const auto& piece : line.pieces) {
            const engine::Color c{piece.color.R * tint.R, piece.color.G * tint.G,
                                  piece.color.B * tint.B, piece.color.A * tint.A};
            if (c.A <= 0.002f) {
                continue;
            }
            list.AddText(piece.font, piece.size, ImVec2(x0 + piece.x, origin.y + piece.y),
                         ToImColor(c), piece.text.c_str(), piece.text.c_str() + piece.text.size());
        }
    }
}

}  // namespace rue::frontend
