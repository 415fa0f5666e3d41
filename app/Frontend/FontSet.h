#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Frontend/Gl.h"

struct ImDrawListSharedData;
struct ImFont;
struct ImFontAtlas;

namespace rue::engine {
class Log;
}

namespace rue::frontend {

// The fonts the front end draws text with, baked into one texture atlas at
// several pixel sizes so text stays sharp from small labels to big titles,
// plus the draw-list data shared by every list built against that atlas.
class FontSet {
public:
    enum class Face { Regular, Bold, SignSerif };

    // Drawing needs the baked atlas in a GL texture; measuring text (a
    // headless dump of the UI) needs only the fonts' metrics and no GL.
    enum class Use { Draw, MeasureOnly };

    // Loads the DejaVu faces from `fontDir`; a face that is missing falls
    // back to the built-in font with a warning on `log`.
    FontSet(const std::string& fontDir, engine::Log& log, Use use = Use::Draw);
    // The same in two steps, so the slow one can run while the window
    // opens: Bake lays out and draws the atlas (no GL, no log: any thread
    // may), Upload puts it in a GL texture on the context's thread and
    // reports the missing faces on `log`.
    static std::unique_ptr<FontSet> Bake(const std::string& fontDir, Use use = Use::Draw);
    void Upload(engine::Log& log);
    // A texture of an atlas's `width` x `height` RGBA pixels, sampled as
    // the atlas is.
    static GLuint UploadAtlas(int width, int height, const unsigned char* rgba);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Where Debian keeps the DejaVu faces (the window's default too).
    static constexpr const char* DefaultFontDir = "/usr/share/fonts/truetype/dejavu";

    // The baked font best suited to drawing `pixelSize` pixels tall.
    ImFont* Pick(Face face, float pixelSize) const;
    GLuint AtlasTexture() const { return _texture; }
    ImDrawListSharedData* SharedData() const { return _shared.get(); }

private:
    explicit FontSet(Use use);

    static constexpr std::array<float, 6> kSizes{15.0f, 22.0f, 32.0f, 46.0f, 66.0f, 96.0f};

    std::unique_ptr<ImFontAtlas> _atlas;
    std::unique_ptr<ImDrawListSharedData> _shared;
    std::array<std::array<ImFont*, kSizes.size()>, 3> _fonts{};
    GLuint _texture = 0;
    Use _use;
    std::vector<std::string> _missing;  // faces not found, until Upload reports them
};

}  // namespace rue::frontend
