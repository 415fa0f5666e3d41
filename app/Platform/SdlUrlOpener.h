#pragma once

#include <string>

#include "engine/Platform/Application.h"

namespace rue::app {

// Opens web pages with SDL_OpenURL, which hands the address to the system's
// browser launcher as a single argument, never through a shell.
class SdlUrlOpener final : public engine::UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace rue::app
