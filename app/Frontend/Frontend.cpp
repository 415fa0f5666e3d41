/*
 * Opens the game's window and GL context, turns SDL events into engine events, and draws each
 * frame into a picture of its own that is then copied onto the window. Open builds everything in
 * dependency order and the destructor takes it down in reverse where one part uses another. For
 * each frame, Prepare has to run before Draw, since it reads the window's size and passes the
 * battery saver's wishes to the pacer and the quality. Draw then applies a changed quality level,
 * collects the damage of street and interface, redraws what is damaged, copies the picture to the
 * window, and feeds its timings back into the quality that the next frame will use. Scripted
 * clicks and keys are pushed onto SDL's own queue, so they reach the game through ProcessEvents
 * and Translate just as real input does.
 */
#include "app/Frontend/Frontend.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <future>
#include <optional>

#include "app/Frontend/FontSet.h"
#include "app/Frontend/Gl.h"
#include "app/Frontend/SceneRenderer.h"
#include "app/Frontend/ScreenDamage.h"
#include "app/Frontend/SdlAudioDevice.h"
#include "app/Frontend/ShaderWarmUp.h"
#include "app/Frontend/TextureCache.h"
#include "app/Frontend/UiRenderer.h"
#include "app/Frontend/WindowCopy.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Core/Log.h"
#include "engine/Render/BatterySaver.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DebugOverlay.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Screen.h"

namespace rue::frontend {
namespace {

// A size in the options counts if both sides are positive; otherwise both are ignored and the size
// comes from the desktop.
void PickWindowSize(const FrontendOptions& options, int& width, int& height) {
    if (options.width > 0 && options.height > 0) {
        width = options.width;
        height = options.height;
        return;
    }
    // These bounds stand in when the display query fails and writes nothing: 1024 tall gives a
    // height of 921 and a width of 518.
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Portrait first: 9:16, as tall as the desktop comfortably allows.
    height = std::clamp(static_cast<int>(usable.h * 0.9), 480, 1600);
    // Integer division rounds down. The least height, 480, gives 270, which is also the minimum
    // size Open sets on the window.
    width = height * 9 / 16;
}

// The frame's targets: drawn multisampled (`samples` > 0) and resolved into
// the picture, or drawn into the picture straight.
void GenerateTargets(GLuint& msaaFbo, GLuint& msaaColor, GLuint& msaaDepth, GLuint& resolveFbo,
                     GLuint& resolveColor, GLuint& resolveDepth) {
    // This makes names alone; AllocateTargets gives them storage and attaches them, so that a
    // change of size or sample count can reuse the same names.
    glGenFramebuffers(1, &msaaFbo);
    glGenRenderbuffers(1, &msaaColor);
    glGenRenderbuffers(1, &msaaDepth);
    glGenFramebuffers(1, &resolveFbo);
    glGenTextures(1, &resolveColor);
    glGenRenderbuffers(1, &resolveDepth);
}

// GL ignores the name 0, so this may be called on targets that were never generated, as long as
// the context is current.
void DeleteTargets(GLuint msaaFbo, GLuint msaaColor, GLuint msaaDepth, GLuint resolveFbo,
                   GLuint resolveColor, GLuint resolveDepth) {
    glDeleteFramebuffers(1, &msaaFbo);
    glDeleteRenderbuffers(1, &msaaColor);
    glDeleteRenderbuffers(1, &msaaDepth);
    glDeleteFramebuffers(1, &resolveFbo);
    glDeleteTextures(1, &resolveColor);
    glDeleteRenderbuffers(1, &resolveDepth);
}

// Gives existing names storage of the given size and may be called again on the same names. It
// leaves framebuffer 0 bound, so a caller that wants to draw into the targets has to bind one
// afterwards.
void AllocateTargets(GLuint msaaFbo, GLuint msaaColor, GLuint msaaDepth, GLuint resolveFbo,
                     GLuint resolveColor, GLuint resolveDepth, int samples, int width, int height) {
    if (samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
    }
    WindowCopy::AllocatePicture(resolveColor, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, resolveColor, 0);
    // Without multisampling the frame is drawn straight into the resolved
    // picture, which then needs a depth buffer of its own.
    glBindRenderbuffer(GL_RENDERBUFFER, resolveDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    // The same framebuffer is reused when the sample count changes, so the depth buffer is
    // detached explicitly with 0 when multisampling is on. Otherwise the attachment of an earlier
    // level without multisampling would stay.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              samples > 0 ? 0 : resolveDepth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Frame targets made as the window's are, small, bound while they last.
struct StandInTargets {
    GLuint msaaFbo = 0;
    GLuint msaaColor = 0;
    GLuint msaaDepth = 0;
    GLuint resolveFbo = 0;
    GLuint resolveColor = 0;
    GLuint resolveDepth = 0;

    // Going through AllocateTargets gives these the same formats and sample count as the real
    // targets, so the programs are warmed up against the kind of framebuffer the frame will use; 4
    // by 4 pixels keep the drawing cheap.
    explicit StandInTargets(int samples) {
        GenerateTargets(msaaFbo, msaaColor, msaaDepth, resolveFbo, resolveColor, resolveDepth);
        AllocateTargets(msaaFbo, msaaColor, msaaDepth, resolveFbo, resolveColor, resolveDepth,
                        samples, 4, 4);
        glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? msaaFbo : resolveFbo);
        glViewport(0, 0, 4, 4);
    }
    // The window's framebuffer is bound again before the names go, so nothing that follows draws
    // into a deleted target.
    ~StandInTargets() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        DeleteTargets(msaaFbo, msaaColor, msaaDepth, resolveFbo, resolveColor, resolveDepth);
    }
    // A copy would delete the same GL names a second time.
    StandInTargets(const StandInTargets&) = delete;
    StandInTargets& operator=(const StandInTargets&) = delete;
};

// A small draw of the window's copy onto the window, whose back buffer the
// first frame covers whole.
void DrawCopyWarmUp(const WindowCopy& copy) {
    GLuint picture = 0;
    glGenTextures(1, &picture);
    WindowCopy::AllocatePicture(picture, 3, 3);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    copy.Draw(picture, 3, 3, 3, 3);
    glDeleteTextures(1, &picture);
}

}  // namespace

// Each job holds the same drawing twice. The first function uses static warm-ups and values
// captured by copy, so it needs nothing of this object. The second goes through the renderers and
// the copy held here, and Open builds the jobs before those exist, so it must not run until they
// have been made. Both the captured pointer and those members have to outlive the jobs.
std::vector<ShaderWarmUp::Job> Frontend::FirstFrameJobs(int taps, int samples) {
    // Each job draws into frame targets of its own, bound while it draws.
    auto intoTargets = [samples](std::function<void()> draw) {
        // The sample count is captured by value because the job runs after this function has
        // returned. The targets are declared before the draw so that they are bound during it and
        // deleted after it.
        return [samples, draw = std::move(draw)] {
            const StandInTargets targets(samples);
            draw();
        };
    };
    using Pass = SceneRenderer::Pass;
    // About equal shares, the longest first: the lit shapes' alone.
    return {
        {intoTargets([taps] { SceneRenderer::WarmUp(Pass::Lit, taps); }),
         intoTargets([this] { _sceneRenderer->WarmUpHere(Pass::Lit); })},
        {intoTargets([taps] {
             SceneRenderer::WarmUp(Pass::Shadows, taps);
             SceneRenderer::WarmUp(Pass::Sky, taps);
         }),
         intoTargets([this] {
             _sceneRenderer->WarmUpHere(Pass::Shadows);
             _sceneRenderer->WarmUpHere(Pass::Sky);
         })},
        {intoTargets([] {
             UiRenderer::WarmUp();
             DrawCopyWarmUp(WindowCopy());
         }),
         intoTargets([this] {
             _uiRenderer->WarmUpHere();
             DrawCopyWarmUp(*_copy);
         })},
    };
}

// Returns null with a reason in `error` when a needed step fails. From the moment the Frontend
// object exists, an early return destroys it half built, and its destructor copes with the parts
// not yet made. Audio is optional and does not make the opening fail.
std::unique_ptr<Frontend> Frontend::Open(const FrontendOptions& options, engine::Log& log,
                                         std::string& error) {
#ifndef __EMSCRIPTEN__  // a page always has its canvas
    // With no display to show on, SDL would fall back to drawing off
    // screen, unseen; say there is none instead (unless a driver was asked
    // for by name).
    auto unset = [](const char* name) {
        // A variable set to an empty string counts as unset, so DISPLAY="" is treated as no
        // display.
        const char* value = std::getenv(name);
        return value == nullptr || *value == '\0';
    };
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
        error = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
#endif
    // The fonts' atlas is drawn while SDL and the GL context start (on a
    // page without threads, when it is needed).
#ifdef __EMSCRIPTEN__
    constexpr auto fontsLaunch = std::launch::deferred;
#else
    constexpr auto fontsLaunch = std::launch::async;
#endif
    // The folder's name is copied into the task, so the thread does not depend on `options`. A
    // future from std::async waits for its task when destroyed, so an early return below still
    // lets a started bake finish first.
    std::future<std::unique_ptr<FontSet>> fonts =
        std::async(fontsLaunch, [dir = options.fontDir] { return FontSet::Bake(dir); });
    // Touches and mouse input are kept apart, with neither made up from the other, so that one tap
    // does not arrive as two kinds of event. The hints are set before SDL's video starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Made only after SDL has started, because the destructor shuts the same subsystems down and
    // the two calls have to balance.
    std::unique_ptr<Frontend> frontend(new Frontend());
    frontend->_options = options;
    frontend->_log = &log;
#ifdef __EMSCRIPTEN__
    // WebGL 2, the browser's OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    // SDL reads the context attributes when the window and context are created, so they are set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    int width = 0;
    int height = 0;
    PickWindowSize(options, width, height);
    // With high DPI allowed, the drawable can have more pixels than the window has units. That is
    // why Prepare asks for the drawable's size and ToScreen scales positions.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    frontend->_window = SDL_CreateWindow("Rue Marchande", SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (frontend->_window == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(frontend->_window, 270, 480);
    frontend->_context = SDL_GL_CreateContext(frontend->_window);
    if (frontend->_context == nullptr) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // The starting state; NoteWindowEvent keeps it up to date from the window's events.
    frontend->_shown = !options.hidden;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(frontend->_window);
    // When the display or its mode cannot be read, the pacer is given 0 as the refresh rate, the
    // value SDL itself uses for an unspecified one.
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
    frontend->_pacer = engine::FramePacer(known ? mode.refresh_rate : 0.0);
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, from which a std::string must not be built.
    const std::string rendererName = renderer ? renderer : "";
    // These are names of Mesa's software rasterisers, which draw on the processor.
    const bool software = rendererName.find("llvmpipe") != std::string::npos ||
                          rendererName.find("softpipe") != std::string::npos ||
                          rendererName.find("SWR") != std::string::npos;
    // Auto goes low on a software renderer and high elsewhere. An explicit choice wins over the
    // renderer: low is taken as asked, and any other choice gives high even on a software one.
    const bool low = options.quality == FrontendOptions::Quality::Low ||
                     (options.quality == FrontendOptions::Quality::Auto && software);
    frontend->_ceiling = low ? engine::AdaptiveQuality::Low : engine::AdaptiveQuality::High;
    frontend->_quality = engine::AdaptiveQuality(frontend->_ceiling, frontend->_ceiling);
    frontend->_quality.SetAdapting(options.adaptive);
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    frontend->_maxSamples = static_cast<int>(maxSamples);
#ifndef __EMSCRIPTEN__
    // Started as soon as the quality is known, to overlap with the rest of
    // the setting up (fonts, programs, the street) on this thread.
    const engine::QualityLevel& level = frontend->_quality.Current();
    // The taps and the clamped sample count must be worked out as ApplyQuality does it, or the
    // warm-up would prepare programs for another kind of frame than the first one.
    frontend->_warmUp = std::make_unique<ShaderWarmUp>(
        frontend->_window,
        frontend->FirstFrameJobs(level.shadowTaps,
                                 std::min(level.msaaSamples, frontend->_maxSamples)));
#endif
    try {
        // This waits for the bake, or runs it here when the launch was deferred. An exception
        // thrown while baking comes out of get(), which is why the call stands inside the try.
        frontend->_fonts = fonts.get();
        frontend->_fonts->Upload(log);
        frontend->_textures = std::make_unique<TextureCache>(options.contentDir, log);
        // The renderers are handed the textures and fonts by reference, so those are made first
        // and, in the destructor, dropped last. ApplyQuality needs the scene renderer and so comes
        // at the end.
        frontend->_sceneRenderer = std::make_unique<SceneRenderer>(*frontend->_textures);
        frontend->_uiRenderer =
            std::make_unique<UiRenderer>(*frontend->_fonts, *frontend->_textures);
        frontend->_copy = std::make_unique<WindowCopy>();
        // The programs of the first frame's quality, as the warm-up's.
        frontend->ApplyQuality();
    } catch (const std::exception& e) {
        error = e.what();
        return nullptr;
    }
    // A null device does not stop the opening; Prepare passes over it.
    if (options.audio) {
        frontend->_audio = SdlAudioDevice::Open(log);
    }
    return frontend;
}

// The order matters. The warm-up goes first because its jobs point at this object and its
// renderers, and the renderers go before the textures and fonts they were given. Everything that
// holds GL objects goes before the context is deleted. After a failed Open any of these may still
// be null or 0.
Frontend::~Frontend() {
    _warmUp.reset();
    _copy.reset();
    _uiRenderer.reset();
    _sceneRenderer.reset();
    _textures.reset();
    _fonts.reset();
    _audio.reset();
    if (_context != nullptr) {
        DeleteTargets(_msaaFbo, _msaaColor, _msaaDepth, _resolveFbo, _resolveColor, _resolveDepth);
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Puts the current quality level into effect. Open calls it once, and Draw calls it again when the
// level's index has moved. The targets themselves get their new sample count and size in
// ResizeTargets, which Draw calls next.
void Frontend::ApplyQuality() {
    const engine::QualityLevel& level = _quality.Current();
    // If a level asks for 4 samples and the driver allows 2, then 2 are used.
    _samples = std::min(level.msaaSamples, _maxSamples);
    _sceneRenderer->SetShadows(level.shadowSize, level.shadowTaps);
    // A multisampled picture's depth cannot be read back for the moving
    // shadows, so High draws the whole street every frame.
    _sceneRenderer->SetKeptPicture(_options.keptPicture && _samples == 0);
    _appliedLevel = _quality.Index();
    _targetsChanged = true;
}

// Fits the targets to the window's size times the level's resolution share: a 1080 by 1920 window
// at a share of 0.75 gets 810 by 1440. Each side is rounded to the nearest pixel and is at least
// 1, since GL framebuffers cannot have empty attachments.
void Frontend::ResizeTargets() {
    const float share = _quality.Current().resolution;
    const int width =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(_width) * share)));
    const int height =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(_height) * share)));
    if (_targetWidth == width && _targetHeight == height && _targetSamples == _samples) {
        return;
    }
    _targetWidth = width;
    _targetHeight = height;
    _targetSamples = _samples;
    // New storage holds no earlier picture, so the next frame has to be drawn whole.
    _targetsChanged = true;
    // A name of 0 means the targets were never generated; later changes keep the names and replace
    // just the storage.
    if (_resolveFbo == 0) {
        GenerateTargets(_msaaFbo, _msaaColor, _msaaDepth, _resolveFbo, _resolveColor,
                        _resolveDepth);
    }
    AllocateTargets(_msaaFbo, _msaaColor, _msaaDepth, _resolveFbo, _resolveColor, _resolveDepth,
                    _samples, width, height);
}

// Must run before the first Draw and before positions are translated, as both rely on the size in
// pixels read here.
void Frontend::Prepare(engine::Scene& scene) {
    SDL_GL_GetDrawableSize(_window, &_width, &_height);
    _width = std::max(1, _width);
    _height = std::max(1, _height);
    auto& screen = scene.Service<engine::Screen>();
    screen.SetSize(_width, _height);
    if (_hasInsets) {
        const float width = static_cast<float>(_width);
        const float height = static_cast<float>(_height);
        // The area is given as left, bottom, width and height from the bottom left corner. With
        // 1080 by 1920 pixels and insets of 80 at the top and 40 at the bottom it is 0, 40, 1080,
        // 1800. Insets larger than the window still leave an area of 1 by 1.
        screen.SetSafeArea({_insets.left, _insets.bottom,
                            std::max(1.0f, width - _insets.left - _insets.right),
                            std::max(1.0f, height - _insets.top - _insets.bottom)});
    }
    const auto* saver = scene.FindService<engine::BatterySaver>();
    const bool saving = saver != nullptr && saver->enabled;
    // The pacer and the quality are told only when the switch changes. Turning the saver off
    // brings back the ceiling that Open chose.
    if (saving != _batterySaver) {
        _batterySaver = saving;
        _pacer.SetCap(saving ? engine::FramePacer::BatterySaverCap : 0.0);
        _quality.SetCeiling(saving ? std::max(_ceiling, engine::AdaptiveQuality::Low) : _ceiling);
    }
    if (_audio) {
        auto& audio = scene.Service<engine::AudioSystem>();
        // Compared on every frame because the scene may be a new one: its audio system gets the
        // device the first time it comes through here and is then left alone.
        if (&audio.Device() != _audio.get()) {
            audio.SetDevice(_audio);
        }
    }
}

// Converts window units, counted down from the top left, to drawable pixels, counted up from the
// bottom left. In a 540 by 960 window with 1080 by 1920 pixels, the point (100, 200) becomes (200,
// 1520).
engine::Vector2 Frontend::ToScreen(int windowX, int windowY) const {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const float sx = static_cast<float>(_width) / static_cast<float>(std::max(1, windowWidth));
    const float sy = static_cast<float>(_height) / static_cast<float>(std::max(1, windowHeight));
    return {static_cast<float>(windowX) * sx,
            static_cast<float>(_height) - static_cast<float>(windowY) * sy};
}

namespace {

// The keys the game knows, by SDL's key codes.
struct KeyCode {
    SDL_Keycode sdl;
    engine::Key key;
};
// KeyOf and CodeOf search this one table in opposite directions, so a key added here works for
// real and for scripted input alike.
constexpr KeyCode kKeyCodes[] = {
    {SDLK_ESCAPE, engine::Key::Escape}, {SDLK_AC_BACK, engine::Key::Back},
    {SDLK_RETURN, engine::Key::Return}, {SDLK_SPACE, engine::Key::Space},
    {SDLK_TAB, engine::Key::Tab},       {SDLK_BACKSPACE, engine::Key::Backspace},
    {SDLK_LEFT, engine::Key::Left},     {SDLK_RIGHT, engine::Key::Right},
    {SDLK_UP, engine::Key::Up},         {SDLK_DOWN, engine::Key::Down},
    {SDLK_F1, engine::Key::F1},         {SDLK_F2, engine::Key::F2},
    {SDLK_F3, engine::Key::F3},         {SDLK_F4, engine::Key::F4},
    {SDLK_F5, engine::Key::F5},         {SDLK_F6, engine::Key::F6},
    {SDLK_F7, engine::Key::F7},         {SDLK_F8, engine::Key::F8},
    {SDLK_F9, engine::Key::F9},         {SDLK_F10, engine::Key::F10},
    {SDLK_F11, engine::Key::F11},       {SDLK_F12, engine::Key::F12},
};

std::optional<engine::Key> KeyOf(SDL_Keycode code) {
    for (const KeyCode& entry : kKeyCodes) {
        if (entry.sdl == code) {
            return entry.key;
        }
    }
    return std::nullopt;
}

// A key missing from the table gives SDLK_UNKNOWN, which KeyOf does not find either, so an event
// made from it is dropped in Translate.
SDL_Keycode CodeOf(engine::Key key) {
    for (const KeyCode& entry : kKeyCodes) {
        if (entry.key == key) {
            return entry.sdl;
        }
    }
    return SDLK_UNKNOWN;
}

}  // namespace

// Gives the engine's form of an SDL event, or nothing when the game has no use for it. Positions
// come out in drawable pixels from the bottom left, using the size that Prepare last read.
std::optional<engine::WindowEvent> Frontend::Translate(const SDL_Event& e) const {
    using Type = engine::WindowEvent::Type;
    engine::WindowEvent event;
    switch (e.type) {
        case SDL_QUIT:
            event.type = Type::Quit;
            return event;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                event.type = Type::FocusLost;
                return event;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                event.type = Type::FocusGained;
                return event;
            }
            // Changes of visibility stop here; NoteWindowEvent has already seen them.
            return std::nullopt;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events made up by SDL; they are
            // handled as touches, so a tap counts once.
            if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            event.type = e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseDown : Type::MouseUp;
            event.position = ToScreen(e.button.x, e.button.y);
            return event;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            event.type = Type::MouseMove;
            event.position = ToScreen(e.motion.x, e.motion.y);
            return event;
        case SDL_MOUSEWHEEL:
            // The pointer's position at the turn comes with the event.
            event.type = Type::Wheel;
            event.position = ToScreen(e.wheel.mouseX, e.wheel.mouseY);
            event.wheel = {e.wheel.preciseX, e.wheel.preciseY};
            // SDL marks a wheel whose values have the opposite sign, as with natural scrolling.
            // Negating undoes that, so a flipped -1.5 becomes 1.5.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                event.wheel = -event.wheel;
            }
            return event;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const auto key = KeyOf(e.key.keysym.sym);
            // The repeats of a held key are dropped, so holding it gives one KeyDown and, on
            // release, one KeyUp.
            if (!key || e.key.repeat != 0) {
                return std::nullopt;
            }
            event.type = e.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
            event.key = *key;
            return event;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            event.type = e.type == SDL_FINGERDOWN ? Type::FingerDown
                         : e.type == SDL_FINGERUP ? Type::FingerUp
                                                  : Type::FingerMove;
            // SDL gives a finger's place as fractions of the window from its top left, so no
            // window size is needed. In 1080 by 1920 pixels, (0.25, 0.25) becomes (270, 1440).
            event.position = {e.tfinger.x * static_cast<float>(_width),
                              (1.0f - e.tfinger.y) * static_cast<float>(_height)};
            event.finger = static_cast<long long>(e.tfinger.fingerId);
            return event;
        default:
            return std::nullopt;
    }
}

// Empties SDL's queue. The result is false if any delivery returned false, but the events after
// that one are still delivered.
bool Frontend::ProcessEvents(engine::Scene& scene) {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_WINDOWEVENT) {
            NoteWindowEvent(e.window.event);
        }
        if (const auto event = Translate(e)) {
            // Deliver stands before `open` on purpose: the other way round, && would skip the
            // remaining deliveries once one had returned false.
            open = _input.Deliver(scene, *event) && open;
        }
    }
    return open;
}

// Draws one frame and shows it. The target's contents carry over from frame to frame, so the
// damage has to cover everything that changed since the last call.
void Frontend::Draw(const engine::Scene& scene) {
    if (_warmUp) {
        // Whatever it compiles the frame would compile again.
        _warmUp->Finish();
        _warmUp.reset();
    }
    // Taken after the warm-up has finished, so that waiting for it does not count as part of the
    // first frame's cost.
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // The level can have moved through Record at the end of the last frame or through a new
    // ceiling set in Prepare.
    if (_quality.Index() != _appliedLevel) {
        ApplyQuality();
    }
    ResizeTargets();
    // Everything is laid out in window pixels; the viewport fits it to the
    // target, whatever share of the window that is.
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _msaaFbo : _resolveFbo);
    glViewport(0, 0, _targetWidth, _targetHeight);
    glClearColor(0.12f, 0.12f, 0.14f, 1.0f);
    const engine::Camera* camera = engine::Camera::Main(scene);
    const auto* overlay = scene.FindService<engine::DebugOverlay>();
    const bool overlaid = overlay != nullptr && overlay->enabled;
    // The target keeps the last frame's picture; over a kept picture of the
    // street only what changed since is drawn again. The overlay (which
    // changes every frame) and a change of the target are drawn whole, and
    // so is the frame after the overlay.
    const bool kept = camera != nullptr && _sceneRenderer->KeepsPicture();
    // The damage also starts whole for the very first frame and when there is no camera. This
    // reads the last frame's `_overlaid`, so it has to come before the next line replaces it.
    _damage.Begin(_targetWidth, _targetHeight,
                  !kept || overlaid || _overlaid || _targetsChanged || _framesDrawn == 0);
    _overlaid = overlaid;
    _targetsChanged = false;
    // A kept picture must not be cleared, as the pixels outside the damage are not drawn again.
    if (!kept) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The street and the interface first work out what they will draw and add their changes, then
    // the damage is finished, and only then does either draw. Both need the complete damage: a
    // change in the interface uncovers street that must be redrawn, and a change in the street
    // lies beneath interface that must be drawn over it again.
    _uiRenderer->BeginFrame();
    if (camera != nullptr) {
        _sceneRenderer->Prepare(scene, *camera, _width, _height);
        _sceneRenderer->AddDamage(_damage);
    }
    _uiRenderer->Build(scene, camera, _width, _height);
    _uiRenderer->AddDamage(_damage);
    _damage.Finish();
    if (camera != nullptr) {
        _sceneRenderer->DrawFrame(_damage);
    }
    _uiRenderer->Draw(_damage);
    const double sinceLastShown =
        _lastShown != 0 ? static_cast<double>(start - _lastShown) / frequency : 0.0;
    // The first frame has no earlier one to measure from and adds no interval.
    if (_lastShown != 0) {
        _frameTimes.Add(sinceLastShown);
    }
    _lastShown = start;
    if (overlaid) {
        char pacing[160];
        std::snprintf(pacing, sizeof pacing,
                      "quality %s%s  cap %.0f fps (%s)%s\ndraws %d street, %d interface",
                      _quality.Current().name, _options.adaptive ? " (adapting)" : "", _pacer.Cap(),
                      _pacer.VsyncPaces() ? "vsync" : "sleep",
                      _batterySaver ? "  battery saver" : "", _sceneRenderer->DrawCalls(),
                      _uiRenderer->DrawCalls());
        _uiRenderer->DrawDebugOverlay(scene, camera, _frameTimes, _sceneRenderer->DrawnShapes(),
                                      pacing, _width, _height);
    }
    // The window copy samples a texture, which the multisampled renderbuffer is not, so the
    // samples are first resolved into the picture. Both rectangles have the same size, as GL
    // requires here; any scaling to the window is left to the copy. Depth is not resolved.
    if (_samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFbo);
        glBlitFramebuffer(0, 0, _targetWidth, _targetHeight, 0, 0, _targetWidth, _targetHeight,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _copy->Draw(_resolveColor, _targetWidth, _targetHeight, _width, _height);
    const std::uint64_t beforeSwap = SDL_GetPerformanceCounter();
    SDL_GL_SwapWindow(_window);
    const std::uint64_t end = SDL_GetPerformanceCounter();
    // Only the time spent inside the swap is recorded, which is long when the swap waits for the
    // display.
    _pacer.RecordPresent(static_cast<double>(end - beforeSwap) / frequency);
#ifdef __EMSCRIPTEN__
    // A browser draws the frame after this returns, in a process of its own,
    // so the time spent here tells nothing of the drawing's cost; the time
    // between two frames does (the page gets them no faster than they are
    // drawn). A pause (a hidden page, a stall) is no frame of that kind.
    if (sinceLastShown > 0.0 && sinceLastShown < 1.0) {
        _quality.Record(sinceLastShown, 1.0 / _pacer.Cap());
    }
#else
    // The cost, from the start of the drawing to the return from the swap, is set against the time
    // the cap allows: 16.7 ms at 60 frames per second.
    _quality.Record(static_cast<double>(end - start) / frequency, 1.0 / _pacer.Cap());
#endif
    ++_framesDrawn;
}

// The part of the target that the last frame's damage covered: 207360 pixels of a 1080 by 1920
// target give 0.1. Before there is a target it is 0, which also avoids dividing by zero.
double Frontend::LastFrameShare() const {
    if (_targetWidth == 0 || _targetHeight == 0) {
        return 0.0;
    }
    return static_cast<double>(_damage.PixelsDrawn()) /
           (static_cast<double>(_targetWidth) * static_cast<double>(_targetHeight));
}

int Frontend::StreetPictureDraws() const {
    return _sceneRenderer->PictureDraws();
}

void Frontend::WaitForEvents(double seconds) const {
    // With a null event SDL leaves what arrived on the queue for ProcessEvents to read. The time
    // is rounded to whole milliseconds, so anything under half a millisecond does not wait at all.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::lround(seconds * 1000.0)));
}

// `_shown` does not change here but when ProcessEvents reads the window event that follows; the
// same goes for Show.
void Frontend::Hide() {
    SDL_HideWindow(_window);
}

void Frontend::Show() {
    SDL_ShowWindow(_window);
}

// Clears the window alone, to the colour Draw clears with. The frame's own picture is left as it
// was, so a kept picture can still be drawn over later.
void Frontend::ShowEmptyFrame() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _width, _height);
    glClearColor(0.12f, 0.12f, 0.14f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(_window);
}

// Returns the last frame as RGBA bytes with the bottom row first, in the target's size, which a
// resolution share can make smaller than the window. It is empty until Draw has made the targets.
std::vector<std::uint8_t> Frontend::ReadFrame() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_targetWidth) *
                                     static_cast<std::size_t>(_targetHeight) * 4);
    if (_resolveFbo == 0) {
        return {};
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _resolveFbo);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _targetWidth, _targetHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

// Reads the window's framebuffer, not the frame's picture, so the size is that of the drawable. On
// a web page nothing is read, and the result has the right size but holds zeros.
std::vector<std::uint8_t> Frontend::ReadWindow() const {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) *
                                     static_cast<std::size_t>(_height) * 4);
#ifndef __EMSCRIPTEN__
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
#endif
    return pixels;
}

bool Frontend::SaveScreenshot(const std::filesystem::path& path, std::string& error) const {
    std::vector<std::uint8_t> pixels = ReadFrame();
    if (pixels.empty()) {
        error = "nothing has been drawn yet";
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(_targetWidth) * 4;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < _targetHeight; ++y) {
        // GL's rows run from the bottom up and a PNG's from the top down: at a height of 1920, row
        // 0 of the file is row 1919 of the frame.
        std::copy_n(pixels.data() + static_cast<std::size_t>(_targetHeight - 1 - y) * stride,
                    stride, flipped.data() + static_cast<std::size_t>(y) * stride);
    }
    for (std::size_t i = 3; i < flipped.size(); i += 4) {
        flipped[i] = 255;  // the window is opaque
    }
    if (stbi_write_png(path.c_str(), _targetWidth, _targetHeight, 4, flipped.data(),
                       static_cast<int>(stride)) == 0) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Takes drawable pixels from the bottom left and turns them into the fractions from the top left
// that Play expects: (270, 1440) in 1080 by 1920 becomes (0.25, 0.25). The click takes effect when
// ProcessEvents next runs.
void Frontend::PushClick(const engine::Vector2& screenPoint) {
    const engine::Vector2 point{screenPoint.x / static_cast<float>(std::max(1, _width)),
                                1.0f - screenPoint.y / static_cast<float>(std::max(1, _height))};
    Play({engine::ScriptedInput::Kind::Press, point});
    Play({engine::ScriptedInput::Kind::Release, point});
}

void Frontend::PushKey(engine::Key key) {
    Play({engine::ScriptedInput::Kind::Key, {0.0f, 0.0f}, 0.0f, key});
}

void Frontend::Play(const engine::ScriptedInput& input) {
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    // Play's points are fractions of the window, turned here into window units and not pixels,
    // because ToScreen does the scaling to pixels when the event is read. A fraction of 0.25 in a
    // window 540 wide gives 135.
    const int x = static_cast<int>(std::lround(input.point.x * static_cast<float>(windowWidth)));
    const int y = static_cast<int>(std::lround(input.point.y * static_cast<float>(windowHeight)));
    const Uint32 windowId = SDL_GetWindowID(_window);
    // Zeroing matters for the fields not set below: `which` stays 0, so the event is not taken for
    // a made-up touch, and `repeat` stays 0, so a key is not dropped as a repeat.
    SDL_Event e{};
    switch (input.kind) {
        case engine::ScriptedInput::Kind::Press:
        case engine::ScriptedInput::Kind::Release:
            e.type = input.kind == engine::ScriptedInput::Kind::Press ? SDL_MOUSEBUTTONDOWN
                                                                      : SDL_MOUSEBUTTONUP;
            e.button.windowID = windowId;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state =
                input.kind == engine::ScriptedInput::Kind::Press ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            break;
        case engine::ScriptedInput::Kind::Move:
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = windowId;
            e.motion.state = _input.MouseDown() ? SDL_BUTTON_LMASK : 0;
            e.motion.x = x;
            e.motion.y = y;
            SDL_PushEvent(&e);
            break;
        case engine::ScriptedInput::Kind::Wheel:
            e.type = SDL_MOUSEWHEEL;
            e.wheel.windowID = windowId;
            e.wheel.y = static_cast<Sint32>(std::lround(input.notches));
            // Translate reads this value and not the whole number above, so a turn of 0.4 notches
            // arrives as 0.4 although it rounds to 0.
            e.wheel.preciseY = input.notches;
            e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
            e.wheel.mouseX = x;
            e.wheel.mouseY = y;
            SDL_PushEvent(&e);
            break;
        case engine::ScriptedInput::Kind::Key:
            e.type = SDL_KEYDOWN;
            e.key.windowID = windowId;
            e.key.state = SDL_PRESSED;
            e.key.keysym.sym = CodeOf(input.key);
            e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
            SDL_PushEvent(&e);
            // SDL_PushEvent copies the event, so the same one can be altered and pushed again as
            // the release.
            e.type = SDL_KEYUP;
            e.key.state = SDL_RELEASED;
            SDL_PushEvent(&e);
            break;
        case engine::ScriptedInput::Kind::Quit:
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            break;
    }
}

// Keeps `_focused` and `_shown` in step with the window. ProcessEvents calls it before the event
// is delivered to the game.
void Frontend::NoteWindowEvent(std::uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _focused = true;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            _shown = false;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_EXPOSED:
            // None of these events alone proves that the window can be seen, since one may be
            // restored while hidden, so SDL is asked for the present state instead.
            _shown =
                (SDL_GetWindowFlags(_window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
            break;
        default:
            break;
    }
}

// Plays a change of focus without touching the real window's. `_focused` and the game both follow
// when ProcessEvents reads the event.
void Frontend::PushFocusChange(bool focused) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(_window);
    e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

}  // namespace rue::frontend
