#pragma once

#include <optional>
#include <string>

namespace rue::engine {

// The system's clipboard, for text. The desktop front end implements it
// with the windowing library; headless runs and tests use MemoryClipboard.
// Reachable from components as a scene service.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Puts `text` on the clipboard; false when the system refused it.
    virtual bool SetText(const std::string& text) = 0;
    // The clipboard's text: nothing when it holds none or cannot be read.
    virtual std::optional<std::string> GetText() = 0;
};

// A clipboard of the process's own: what was set is what is read back.
class MemoryClipboard final : public Clipboard {
public:
    bool SetText(const std::string& text) override {
        _text = text;
        return true;
    }
    std::optional<std::string> GetText() override { return _text; }

private:
    std::optional<std::string> _text;
};

}  // namespace rue::engine
