#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Ref.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RichText.h"

namespace rue::engine {

// A text inside its rectangle, with rich-text tags (see RichText) unless
// `RichTextEnabled` is off. Line breaks ("\n") start new lines; with
// `WordWrap` long lines also break at blanks to fit the width, and with
// `AutoSize` the whole text shrinks (down to `MinFontSize`) until it fits.
// `BestFit` is for text whose length varies (names, amounts, sentences): it
// shrinks the text down to `MinFontSize`, then breaks it at blanks onto
// more lines at the largest size they fit at, and as a last resort cuts
// its end with an ellipsis, so it never runs out of its rectangle.
//
// A text that follows the game's state (an amount, a count, a time left)
// can be bound instead of set every frame: it is then written when the
// label is read (drawn, or looked at), so it is right whenever it is read
// and costs nothing while nobody reads it.
class Label : public Graphic {
public:
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    Label() = default;
    explicit Label(std::string text) : _text(std::move(text)) {}

    const std::string& Text() const {
        Pull();
        return _text;
    }
    // Sets the text; a bound label is unbound first.
    void SetText(std::string text);

    // Rewrites the label's text when what it shows has changed; returns
    // whether it did. It is handed the label's text, and keeps whatever it
    // needs to tell a change from the last call.
    using TextWriter = std::function<bool(std::string& text)>;
    // From now on the text is `write`'s, asked before every read, for as long
    // as `owner` (the component whose state the text shows) exists.
    void Bind(Ref<Component> owner, TextWriter write);
    bool IsBound() const { return static_cast<bool>(_write); }

    // Height of a line, canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);

    HorizontalAlign GetHorizontalAlign() const { return _horizontal; }
    VerticalAlign GetVerticalAlign() const { return _vertical; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
        _horizontal = horizontal;
        _vertical = vertical;
    }

    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap) { _wordWrap = wrap; }
    bool AutoSize() const { return _autoSize; }
    float MinFontSize() const { return _minFontSize; }
    void SetAutoSize(bool autoSize, float minFontSize = 10.0f) {
        _autoSize = autoSize;
        _minFontSize = minFontSize;
    }
    bool BestFit() const { return _bestFit; }
    void SetBestFit(float minFontSize) {
        _bestFit = true;
        _minFontSize = minFontSize;
    }

    bool RichTextEnabled() const { return _richText; }
    void SetRichTextEnabled(bool enabled);

    // A soft copy drawn behind the text, offset down and right, for text
    // over busy backgrounds; transparent (the default) for none.
    const Color& ShadowColor() const { return _shadowColor; }
    void SetShadowColor(const Color& color) { _shadowColor = color; }

    // A ring of `width` canvas units around every letter, for text over
    // bright or striped backgrounds (an awning, a yellow bar); transparent
    // (the default) for none.
    const Color& OutlineColor() const { return _outlineColor; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutline(const Color& color, float width) {
        _outlineColor = color;
        _outlineWidth = width;
    }

    // The styled pieces of the text (parsed once per change).
    const std::vector<RichText::Run>& Runs() const;
    // What the player reads: the text without its tags.
    std::string VisibleText() const;

private:
    // Lets a bound text catch up with the state it shows.
    void Pull() const;

    mutable std::string _text;
    Ref<Component> _writer;
    TextWriter _write;
    float _fontSize = 36.0f;
    bool _bold = false;
    HorizontalAlign _horizontal = HorizontalAlign::Center;
    VerticalAlign _vertical = VerticalAlign::Middle;
    bool _wordWrap = false;
    bool _autoSize = false;
    bool _bestFit = false;
    float _minFontSize = 10.0f;
    bool _richText = true;
    Color _shadowColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color _outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
    float _outlineWidth = 0.0f;

    mutable std::vector<RichText::Run> _runs;
    mutable bool _runsValid = false;
    mutable Color _runsColor{};
};

}  // namespace rue::engine
