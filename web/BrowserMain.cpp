// The game in a browser page: the same session and window as `rue`, with
// the page's animation frames for a loop, the preloaded /content and /fonts,
// and the saves in /save, a folder the page keeps in IndexedDB (page.js
// mounts it before this runs and syncs it after every save).

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/Frontend/Frontend.h"
#include "app/Frontend/WindowLoop.h"
#include "app/Play/PlaySession.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"
#include "game/BigFloat/BigFloat.h"
#include "game/DataAssets/Currency.h"
#include "game/Scenes/GameScene.h"

// What the page learns from the game (page.js has the other side).
EM_JS(void, rue_page_failed, (const char* message), { Module.rueFailed(UTF8ToString(message)); });
EM_JS(void, rue_page_started, (void* game), { Module.rueStarted(game); });
EM_JS(int, rue_page_width, (), { return Module.canvas.clientWidth; });
EM_JS(int, rue_page_height, (), { return Module.canvas.clientHeight; });

namespace {

// Everything the page's frames use; made once and kept for the page's life.
struct BrowserGame {
    std::unique_ptr<rue::app::PlaySession> session;
    rue::engine::StderrLog windowLog;
    std::unique_ptr<rue::frontend::Frontend> window;
    rue::frontend::LoopOptions options;
    std::unique_ptr<rue::frontend::WindowLoop> loop;
    std::string moneyText;  // what rue_page_money last handed out
};

void Fail(const std::string& message) {
    std::fprintf(stderr, "[error] %s\n", message.c_str());
    rue_page_failed(message.c_str());
}

void Frame(void* data) {
    auto& game = *static_cast<BrowserGame*>(data);
    if (!game.loop->Step()) {
        game.loop->Finish();
        emscripten_cancel_main_loop();
    }
}

}  // namespace

// The page is hidden (another tab, the home screen, a locked phone) or shown
// again: the game hears it as the desktop's window losing or getting focus,
// and saves when it loses it; the save's sync to IndexedDB follows.
extern "C" EMSCRIPTEN_KEEPALIVE void rue_page_visibility(BrowserGame* game, int visible) {
    if (rue::engine::Scene* scene = game->session->Scenes().Current()) {
        scene->SendApplicationFocus(visible != 0);
    }
}

// The edges the page's safe area leaves out (CSS env(safe-area-inset-*)),
// in the canvas's pixels.
extern "C" EMSCRIPTEN_KEEPALIVE void rue_page_insets(BrowserGame* game, float top, float right,
                                                     float bottom, float left) {
    game->window->SetSafeInsets({top, right, bottom, left});
}

// The money the street shows ("" before it is on screen), for the browser
// test and a developer's console (rue.money() in page.js).
extern "C" EMSCRIPTEN_KEEPALIVE const char* rue_page_money(BrowserGame* game) {
    rue::GameScene* street = game->session->Game();
    game->moneyText = street != nullptr ? street->Economy().Currency().Value().ToString() : "";
    return game->moneyText.c_str();
}

int main() {
    auto* game = new BrowserGame();  // lives as long as the page
    rue::app::PlaySettings settings;
    settings.ContentDir = "/content";
    settings.DataDir = "/save";
    std::string error;
    int status = 0;
    game->session = rue::app::PlaySession::Load(settings, "rue", error, status);
    if (!game->session) {
        Fail(error);
        return status;
    }
    rue::frontend::FrontendOptions options;
    options.contentDir = game->session->ContentPath();
    options.fontDir = "/fonts";
    // The canvas fills the page; the page sizes it, and SDL follows.
    options.width = rue_page_width();
    options.height = rue_page_height();
    game->window = rue::frontend::Frontend::Open(options, game->windowLog, error);
    if (!game->window) {
        Fail("no WebGL 2 here (" + error + ")");
        return 1;
    }
    if (!game->session->Start(error)) {
        Fail(error);
        return 1;
    }
    game->loop = std::make_unique<rue::frontend::WindowLoop>(*game->window, game->session->Scenes(),
                                                             game->options);
    rue_page_started(game);
    emscripten_set_main_loop_arg(Frame, game, 0, 0);
    return 0;
}
