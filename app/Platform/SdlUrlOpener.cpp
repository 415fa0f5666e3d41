#include "app/Platform/SdlUrlOpener.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In a page: a new tab that gets no handle on the game's page (SDL's own
// window.open gives it one) and is not told where it came from. Opened so,
// window.open hands back nothing, blocked or not.
EM_JS(void, rue_open_in_new_tab, (const char* url),
      { window.open(UTF8ToString(url), "_blank", "noopener,noreferrer"); });
#endif

namespace rue::app {

bool SdlUrlOpener::Open(const std::string& url) {
#ifdef __EMSCRIPTEN__
    rue_open_in_new_tab(url.c_str());
    return true;
#else
    return SDL_OpenURL(url.c_str()) == 0;
#endif
}

}  // namespace rue::app
