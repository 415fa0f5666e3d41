#include "app/Platform/SdlClipboard.h"

#include <SDL.h>

#include <cstddef>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// The browser takes the text when the page has the focus; a refusal (no
// secure context, no leave) only leaves the code on the game's own
// clipboard.
EM_JS(void, rue_copy_to_browser_clipboard, (const char* text), {
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(UTF8ToString(text)).catch(function(){});
    }
});

// Asks for a code in the browser's prompt and keeps the answer for
// rue_take_save_code; gives its size in UTF-8 bytes, or -1 when the player
// cancels. (Formatting off: the formatter would split JavaScript's
// operators as C++ ones.)
// clang-format off
EM_JS(int, rue_ask_for_save_code, (), {
    var text = window.prompt("Paste a save code:", "");
    if (text == null) {
        Module.rueSaveCode = "";
        return -1;
    }
    Module.rueSaveCode = text;
    return lengthBytesUTF8(text);
});
// clang-format on

// Copies the kept answer into `buffer` of `size` bytes (its size + 1).
EM_JS(void, rue_take_save_code, (char* buffer, int size), {
    stringToUTF8(Module.rueSaveCode, buffer, size);
    Module.rueSaveCode = "";
});
#endif

namespace rue::app {

bool SdlClipboard::SetText(const std::string& text) {
    _own.SetText(text);
#ifdef __EMSCRIPTEN__
    rue_copy_to_browser_clipboard(text.c_str());
    return true;
#else
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return true;
    }
    return SDL_SetClipboardText(text.c_str()) == 0;
#endif
}

std::optional<std::string> SdlClipboard::GetText() {
#ifdef __EMSCRIPTEN__
    const int size = rue_ask_for_save_code();
    if (size < 0) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    rue_take_save_code(text.data(), size + 1);
    text.resize(static_cast<std::size_t>(size));
    return text;
#else
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return _own.GetText();
    }
    if (SDL_HasClipboardText() == SDL_FALSE) {
        return std::nullopt;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return std::nullopt;
    }
    std::string result(text);
    SDL_free(text);
    return result;
#endif
}

}  // namespace rue::app
