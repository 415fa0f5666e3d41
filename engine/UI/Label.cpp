/*
 * Keeps a label's text and the styled runs parsed from it in step. Reads go through Pull, which
 * lets a bound writer update the text first. Setters and the writer merely clear _runsValid, and
 * Runs parses again when that flag or a changed colour calls for it.
 */
#include "engine/UI/Label.h"

namespace rue::engine {

void Label::SetText(std::string text) {
    // Unbinding comes first, or the next read would let the old writer replace this text.
    _write = nullptr;
    _writer.Reset();
    if (text != _text) {
        _text = std::move(text);
        _runsValid = false;
    }
}

void Label::Bind(Ref<Component> owner, TextWriter write) {
    _writer = std::move(owner);
    _write = std::move(write);
    _runsValid = false;
}

void Label::Pull() const {
    // Once the owner is gone the writer is no longer called, and the last text stays.
    if (_write && _writer && _write(_text)) {
        _runsValid = false;
    }
}

void Label::SetFontSize(float size) {
    if (size != _fontSize) {
        _fontSize = size;
        _runsValid = false;
    }
}

void Label::SetBold(bool bold) {
    if (bold != _bold) {
        _bold = bold;
        _runsValid = false;
    }
}

void Label::SetRichTextEnabled(bool enabled) {
    if (enabled != _richText) {
        _richText = enabled;
        _runsValid = false;
    }
}

const std::vector<RichText::Run>& Label::Runs() const {
    Pull();
    // Runs carry the label's colour, which may change without the text.
    if (!_runsValid || !(_runsColor == GetColor())) {
        _runsColor = GetColor();
        if (_richText) {
            _runs = RichText::Parse(_text, GetColor(), _fontSize, _bold);
        } else {
            _runs.clear();
            if (!_text.empty()) {
                _runs.push_back({_text, GetColor(), _fontSize, _bold});
            }
        }
        _runsValid = true;
    }
    return _runs;
}

std::string Label::VisibleText() const {
    std::string visible;
    for (const auto& run : Runs()) {
        visible += run.text;
    }
    return visible;
}

}  // namespace rue::engine
