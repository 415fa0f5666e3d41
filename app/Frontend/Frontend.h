#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Frontend/ScreenDamage.h"
#include "app/Frontend/ShaderWarmUp.h"
#include "engine/Input/InputScript.h"
#include "engine/Input/WindowInput.h"
#include "engine/Math/MathUtil.h"
#include "engine/Render/AdaptiveQuality.h"
#include "engine/Render/FramePacer.h"
#include "engine/Render/FrameTimes.h"

struct SDL_Window;
union SDL_Event;
typedef void* SDL_GLContext;

namespace rue::engine {
class Log;
class Scene;
}  // namespace rue::engine

namespace rue::frontend {

class FontSet;
class SceneRenderer;
class SdlAudioDevice;
class TextureCache;
class UiRenderer;
class WindowCopy;

struct SafeInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
};

struct FrontendOptions {
    // How much the drawing may cost at most: Auto picks Low on a software
    // renderer (no GPU) and High otherwise. Low draws without multisampling
    // and with hard-edged shadows. The Battery saver setting holds it at Low.
    enum class Quality { Auto, Low, High };
    Quality quality = Quality::Auto;
    // Whether quality steps down below that when frames miss their budget
    // (and back up when there is room again); off, it stays as chosen.
    bool adaptive = true;
    // Whether the still street is drawn once and kept while the camera and
    // the light rest (below High); off, it is drawn every frame.
    bool keptPicture = true;
    // Drawable size in pixels; 0 picks a 9:16 portrait window that fits the
    // display.
    int width = 0;
    int height = 0;
    bool hidden = false;
    bool vsync = true;
    bool audio = true;
    std::filesystem::path contentDir;
    std::string fontDir = "/usr/share/fonts/truetype/dejavu";
};

// The desktop window: an SDL2 window with an OpenGL 3.3 core context that
// draws whatever the scene holds (every shape and text renderer, every
// canvas) and turns mouse clicks and touches into taps on the scene's UI
// event system, and into the scene's pointer and touch input when it has
// those services (the street's camera pans with them). Knows no game component: a new widget or
// renderer kind is drawn by what it is, not by who made it.
class Frontend {
public:
    // Opens the window; nullptr with `error` filled when no display or no
    // suitable OpenGL can be had.
    static std::unique_ptr<Frontend> Open(const FrontendOptions& options, engine::Log& log,
                                          std::string& error);
    ~Frontend();
    Frontend(const Frontend&) = delete;
    Frontend& operator=(const Frontend&) = delete;

    // Makes the scene match this window before a frame: screen size and
    // sound output.
    void Prepare(engine::Scene& scene);
    // Delivers the window's pending events to the scene (taps, focus, quit).
    // False once the player has closed the window.
    bool ProcessEvents(engine::Scene& scene);
    // Draws the scene and shows it.
    void Draw(const engine::Scene& scene);
    // Frames drawn since the window opened.
    std::int64_t FramesDrawn() const { return _framesDrawn; }
    // Times the still street's kept picture was drawn (see
    // FrontendOptions::keptPicture).
    int StreetPictureDraws() const;
    // The share of the frame's pixels the last frame drew again: over the
    // kept picture of the street, only where something changed is drawn.
    double LastFrameShare() const;
    // Draws the next frame whole, whatever changed.
    void DrawWholeNextFrame() { _targetsChanged = true; }

    // Whether the player can see the window: shown, not minimised, and
    // focused. A window nobody sees need not be drawn.
    bool Seen() const { return _shown && _focused; }
    // The edges of the window the platform says are covered (a phone's notch,
    // rounded corners, system bars), in pixels; the scene's screen gets the
    // rest as its safe area from the next frame on. None on the desktop.
    void SetSafeInsets(const SafeInsets& insets) {
        _insets = insets;
        _hasInsets = true;
    }
    // Waits until the window has an event or `seconds` have passed.
    void WaitForEvents(double seconds) const;
    // When frames may start: the cap, and whether vertical sync paces them.
    engine::FramePacer& Pacer() { return _pacer; }

    // Hides or shows the window, as minimising it and bringing it back do.
    void Hide();
    void Show();

    // Clears the window and shows it, drawing nothing: the floor under the
    // cost of any frame.
    void ShowEmptyFrame();

    // Writes the last drawn frame as a PNG, at the size it was drawn (the
    // quality's share of the window; the whole window with a fixed quality).
    bool SaveScreenshot(const std::filesystem::path& path, std::string& error) const;
    // The last drawn frame as drawn: RGBA rows from the bottom up.
    std::vector<std::uint8_t> ReadFrame() const;
    // What the last frame put on the window, the whole window: RGBA rows
    // from the bottom up (alpha as the window keeps it), read back from the
    // window's back buffer, which the software renderer keeps as it was
    // shown. Not on a page.
    std::vector<std::uint8_t> ReadWindow() const;

    // The drawing quality of the next frame, and how it follows the frames.
    const engine::AdaptiveQuality& Quality() const { return _quality; }

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Queues in the window's own event queue what a scripted hand does, as
    // the windowing system would report it (the mouse's events, a key's
    // press and release, the window closing), to be handled by the next
    // ProcessEvents like a player's.
    void Play(const engine::ScriptedInput& input);
    // Queues a mouse press and release at a screen point (pixels from the
    // lower-left corner).
    void PushClick(const engine::Vector2& screenPoint);
    // Queues a press and release of a key.
    void PushKey(engine::Key key);
    // Queues the window's gain or loss of the keyboard focus.
    void PushFocusChange(bool focused);

private:
    Frontend() = default;
    void ApplyQuality();
    // The warm-up of the first frame's shaders at a quality's shadow taps
    // and samples.
    std::vector<ShaderWarmUp::Job> FirstFrameJobs(int taps, int samples);
    void ResizeTargets();
    engine::Vector2 ToScreen(int windowX, int windowY) const;
    // The engine's form of a window event; nothing for events the game
    // does not take.
    std::optional<engine::WindowEvent> Translate(const SDL_Event& event) const;
    // Follows whether the window is shown and focused (an SDL window event).
    void NoteWindowEvent(std::uint8_t event);

    FrontendOptions _options;
    engine::Log* _log = nullptr;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    int _width = 0;
    int _height = 0;
    int _maxSamples = 0;
    // The quality the targets and the shadows are made for.
    std::size_t _appliedLevel = engine::AdaptiveQuality::LevelCount;
    std::size_t _ceiling = engine::AdaptiveQuality::High;
    bool _batterySaver = false;
    engine::AdaptiveQuality _quality;
    // The frame is drawn off screen, multisampled or not, at the quality's
    // share of the window's size, then resolved and stretched onto it.
    int _samples = 0;
    unsigned _msaaFbo = 0;
    unsigned _msaaColor = 0;
    unsigned _msaaDepth = 0;
    unsigned _resolveFbo = 0;
    unsigned _resolveColor = 0;
    unsigned _resolveDepth = 0;
    int _targetWidth = 0;
    int _targetHeight = 0;
    int _targetSamples = -1;
    // The targets were made anew since the last frame: it holds no picture.
    bool _targetsChanged = true;
    // Whether the last frame showed the debug overlay.
    bool _overlaid = false;
    // What this frame draws again (see Draw).
    ScreenDamage _damage;
    std::unique_ptr<FontSet> _fonts;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<SceneRenderer> _sceneRenderer;
    std::unique_ptr<UiRenderer> _uiRenderer;
    std::unique_ptr<WindowCopy> _copy;
    // Compiles the first frame's shaders while the rest is set up.
    std::unique_ptr<ShaderWarmUp> _warmUp;
    std::shared_ptr<SdlAudioDevice> _audio;
    engine::WindowInput _input;
    bool _shown = true;
    bool _focused = true;
    std::int64_t _framesDrawn = 0;
    engine::FramePacer _pacer;
    SafeInsets _insets;
    bool _hasInsets = false;
    // Wall time between shown frames, for the debug overlay.
    engine::FrameTimes _frameTimes;
    std::uint64_t _lastShown = 0;
};

}  // namespace rue::frontend
