#pragma once

#include <memory>
#include <string>

#include "engine/Render/Color.h"
#include "engine/Render/Texture2D.h"

// The street's pictures, painted in code: paving, asphalt, awning stripes,
// ironwork, window glass, and the two baked looks of a shop window (lit
// from inside with its shelves, or behind a lowered metal shutter).
namespace rue::StreetTextures {

// Square stone slabs, two across, with joints and a little variation.
std::shared_ptr<engine::Texture2D> Paving(const std::string& name);
// Fine-grained dark grey road surface.
std::shared_ptr<engine::Texture2D> Asphalt(const std::string& name);
// One pair of vertical stripes (left `a`, right `b`), to be tiled across.
std::shared_ptr<engine::Texture2D> Stripes(const std::string& name, const engine::Color& a,
                                           const engine::Color& b);
// A balcony railing: bars and rails on a transparent ground.
std::shared_ptr<engine::Texture2D> Railing(const std::string& name);
// Dark panes with a soft reflection and curtains drawn to the sides.
std::shared_ptr<engine::Texture2D> UpperWindow(const std::string& name);
// Zinc roof sheets with standing seams.
std::shared_ptr<engine::Texture2D> Zinc(const std::string& name);

// A lit shop window: warm light from above over shelves of goods in the
// shop's `accent` colours, scaled so its average is `tint` (as far as
// channels can go without clipping).
std::shared_ptr<engine::Texture2D> LitWindow(const std::string& name, const engine::Color& tint,
                                             const engine::Color& accent);
// A lowered shutter: slats whose average is `tint`.
std::shared_ptr<engine::Texture2D> Shutter(const std::string& name, const engine::Color& tint);

}  // namespace rue::StreetTextures
