/*
 * Turns marked-up text into styled runs in one pass. Parse gathers ordinary characters in a
 * pending string and asks ReadTag at each '<'. A recognised tag first flushes the pending text
 * under the current style, then pushes to or pops one of three separate stacks for colour, size
 * and boldness, so tags of different kinds may overlap without nesting properly.
 */
#include "engine/UI/RichText.h"

#include <charconv>
#include <optional>

#include "engine/Render/ColorUtil.h"

namespace rue::engine::RichText {
namespace {

struct Style {
    Color color;
    float size;
    bool bold;
};

enum class TagKind { Color, EndColor, Bold, EndBold, Size, EndSize };

struct Tag {
    TagKind kind;
    Color color{};
    float size = 0.0f;
    bool percent = false;
    std::size_t length = 0;  // characters from '<' to '>' inclusive
};

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so trailing characters fail. The negated comparison turns
    // away NaN as well as negative values.
    if (ec != std::errc() || ptr != end || !(value >= 0.0f)) {
        return std::nullopt;
    }
    return value;
}

// Reads the tag that starts at text[0] == '<', if it is one we know.
std::optional<Tag> ReadTag(std::string_view text) {
    const std::size_t close = text.find('>');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    // In an opening bold tag '>' is at index 2, so the body is the one character b and the length
    // is 3.
    const std::string_view body = text.substr(1, close - 1);
    Tag tag{};
    tag.length = close + 1;
    if (body == "b") {
        tag.kind = TagKind::Bold;
    } else if (body == "/b") {
        tag.kind = TagKind::EndBold;
    } else if (body == "/color") {
        tag.kind = TagKind::EndColor;
    } else if (body == "/size") {
        tag.kind = TagKind::EndSize;
    } else if (body.starts_with("color=")) {
        const std::string_view value = Unquote(body.substr(6));
        if (value.empty() || value.front() != '#') {
            return std::nullopt;
        }
        auto color = ParseHexColor(value);
        if (!color) {
            return std::nullopt;
        }
        tag.kind = TagKind::Color;
        tag.color = *color;
    } else if (body.starts_with("size=")) {
        std::string_view value = Unquote(body.substr(5));
        if (!value.empty() && value.back() == '%') {
            tag.percent = true;
            value.remove_suffix(1);
        }
        auto size = ParseNumber(value);
        if (!size) {
            return std::nullopt;
        }
        tag.kind = TagKind::Size;
        tag.size = *size;
    } else {
        return std::nullopt;
    }
    return tag;
}

template <typename T>
void PopOrKeep(std::vector<T>& stack) {
    // The bottom entry is the label's own style and must stay, since flush reads back() of each
    // stack. A closing tag with no opener is therefore swallowed without effect.
    if (stack.size() > 1) {
        stack.pop_back();
    }
}

}  // namespace

std::vector<Run> Parse(std::string_view text, const Color& color, float size, bool bold) {
    std::vector<Color> colors{color};
    std::vector<float> sizes{size};
    std::vector<bool> bolds{bold};
    std::vector<Run> runs;
    std::string pending;

    auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        Run run{std::move(pending), colors.back(), sizes.back(), bolds.back()};
        // A moved-from string has an unspecified value, so it is emptied before more text is
        // gathered.
        pending.clear();
        // Tags that enclose nothing would otherwise split the text: an empty bold pair between two
        // letters leaves the style unchanged, and both letters end up in one run.
        if (!runs.empty() && runs.back().color == run.color && runs.back().size == run.size &&
            runs.back().bold == run.bold) {
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            if (auto tag = ReadTag(text.substr(i))) {
                flush();
                switch (tag->kind) {
                    case TagKind::Color:
                        colors.push_back(tag->color);
                        break;
                    case TagKind::EndColor:
                        PopOrKeep(colors);
                        break;
                    case TagKind::Bold:
                        bolds.push_back(true);
                        break;
                    case TagKind::EndBold:
                        PopOrKeep(bolds);
                        break;
                    case TagKind::Size:
                        // A percentage is taken of the label's size, not of the enclosing tag's:
                        // 50% in a label of size 40 gives 20, even inside a size of 80.
                        sizes.push_back(tag->percent ? size * tag->size / 100.0f : tag->size);
                        break;
                    case TagKind::EndSize:
                        PopOrKeep(sizes);
                        break;
                }
                i += tag->length;
                continue;
            }
        }
        // A '<' that opens no known tag is kept as text and scanning resumes right after it, so a
        // real tag directly behind it is still found.
        pending.push_back(text[i]);
        ++i;
    }
    flush();
    return runs;
}

std::string VisibleText(std::string_view text) {
    std::string visible;
    for (const Run& run : Parse(text, Color{}, 1.0f, false)) {
        visible += run.text;
    }
    return visible;
}

}  // namespace rue::engine::RichText
