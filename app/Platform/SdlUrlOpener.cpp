#include "app/Platform/SdlUrlOpener.h"

#include <SDL.h>

namespace rue::app {

bool SdlUrlOpener::Open(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace rue::app
