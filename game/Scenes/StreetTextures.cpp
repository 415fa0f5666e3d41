/*
 * Paints the street's small textures pixel by pixel, each function filling a fresh picture from
 * coordinates and fixed colours and handing it back as a shared pointer. Variation comes from a
 * coordinate hash, so the same arguments give the same picture on each run. Row 0 is the bottom of
 * a picture: counters and street dirt sit at low y, lamps at high y. The two shop window looks
 * finish with a pass that rescales the whole picture to a requested mean colour, which has to come
 * after the last pixel is painted.
 */
#include "game/Scenes/StreetTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rue::StreetTextures {
namespace {

using engine::Color;
using engine::Texture2D;

// A small hash so the "random" details are the same on every run.
float Hash(int x, int y, int seed = 0) {
    // Unsigned arithmetic wraps on overflow, so large products and negative coordinates are well
    // defined here.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps the low 16 bits, giving a value from 0 to 1 with both ends possible.
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// A factor above 1 brightens until a channel clips at 1; alpha is passed through, so shading does
// not change transparency.
Color Shade(const Color& c, float k) {
    return Color{std::clamp(c.R * k, 0.0f, 1.0f), std::clamp(c.G * k, 0.0f, 1.0f),
                 std::clamp(c.B * k, 0.0f, 1.0f), c.A};
}

Color Mix(const Color& a, const Color& b, float t) {
    return Color{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t,
                 a.A + (b.A - a.A) * t};
}

float Smooth(float e0, float e1, float x) {
    // The ends may be given in falling order: with e0 = 6, e1 = 0 and x = 3, t is 0.5 and the
    // result 0.5, rising to 1 as x nears 0. Equal ends would divide by zero.
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Rescales every channel so the picture's mean is `tint`: the lighting
// settings describe a baked picture by its mean, so both must agree.
void MatchAverage(Texture2D& t, const Color& tint) {
    const Color mean = t.Average();
    // A channel whose mean is 0 has nothing to scale, so its factor stays 1 instead of dividing by
    // zero.
    const float k[3] = {mean.R > 0 ? tint.R / mean.R : 1.0f, mean.G > 0 ? tint.G / mean.G : 1.0f,
                        mean.B > 0 ? tint.B / mean.B : 1.0f};
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            const Color c = t.GetPixel(x, y);
            // Clipping can leave the mean below the tint: with mean 0.5 and tint 0.75 the factor
            // is 1.5, and a pixel at 0.8 stops at 1.0 instead of 1.2.
            t.SetPixel(x, y,
                       Color{std::min(1.0f, c.R * k[0]), std::min(1.0f, c.G * k[1]),
                             std::min(1.0f, c.B * k[2]), c.A});
        }
    }
}

}  // namespace

std::shared_ptr<Texture2D> Paving(const std::string& name) {
    auto t = std::make_shared<Texture2D>(name, 64, 64);
    const Color stone{0.74f, 0.72f, 0.69f, 1.0f};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int cx = x / 32;
            const int cy = y / 32;
            // Only the first row and column of a slab are joint, so a joint stays one pixel wide
            // where tiles meet.
            const bool joint = (x % 32) < 1 || (y % 32) < 1;
            // One hash per slab sets its tone and one per pixel adds grain, together between 0.905
            // and 1.055.
            float k = 0.93f + 0.1f * Hash(cx, cy, 7) + 0.05f * (Hash(x, y, 3) - 0.5f);
            if (joint) {
                k = 0.62f;
            }
            t->SetPixel(x, y, Shade(stone, k));
        }
    }
    return t;
}

std::shared_ptr<Texture2D> Asphalt(const std::string& name) {
    auto t = std::make_shared<Texture2D>(name, 64, 64);
    const Color tar{0.27f, 0.28f, 0.30f, 1.0f};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float grain = Hash(x, y, 11);
            // Integer division gives each 16 by 16 block one value, a broad tone beneath the
            // per-pixel grain.
            const float patch = Hash(x / 16, y / 16, 5);
            t->SetPixel(x, y, Shade(tar, 0.85f + 0.18f * grain + 0.08f * patch));
        }
    }
    return t;
}

std::shared_ptr<Texture2D> Stripes(const std::string& name, const Color& a, const Color& b) {
    auto t = std::make_shared<Texture2D>(name, 32, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 32; ++x) {
            // A faint fold shading across each stripe, like canvas.
            const float fold =
                0.92f + 0.08f * std::sin(static_cast<float>(x % 16) / 16.0f * 3.14159f);
            // The shading restarts at each stripe: 0.92 at its left edge, 1.0 in its middle at the
            // eighth column.
            t->SetPixel(x, y, Shade(x < 16 ? a : b, fold));
        }
    }
    return t;
}

std::shared_ptr<Texture2D> Railing(const std::string& name) {
    auto t = std::make_shared<Texture2D>(name, 64, 16, Texture2D::Filter::Linear);
    const Color iron{0.12f, 0.13f, 0.14f, 1.0f};
    // Shares the iron's colour and differs only in alpha, so linear filtering at a bar's edge does
    // not blend in another colour.
    const Color none{0.12f, 0.13f, 0.14f, 0.0f};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool rail = y <= 1 || y >= 14;
            const bool bar = (x % 4) == 0;
            // A ring between the bars halfway up, for a little ornament.
            const float dx = static_cast<float>(x % 8) - 4.0f;
            const float dy = static_cast<float>(y) - 8.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Rings appear in every second 8-pixel cell, four across the picture, as a band of
            // distances around the cell's centre.
            const bool ring = (x / 8) % 2 == 0 && r > 2.2f && r < 3.3f;
            t->SetPixel(x, y, rail || bar || ring ? iron : none);
        }
    }
    return t;
}

std::shared_ptr<Texture2D> UpperWindow(const std::string& name) {
    auto t = std::make_shared<Texture2D>(name, 32, 64);
    const Color glass{0.30f, 0.38f, 0.47f, 1.0f};
    const Color sky{0.68f, 0.78f, 0.88f, 1.0f};
    const Color curtain{0.93f, 0.89f, 0.80f, 1.0f};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The sky reflected in a diagonal band.
            const float band = Smooth(6.0f, 0.0f, std::abs(static_cast<float>(x + y) - 52.0f));
            // The band is strongest where x + y is 52 and gone 6 pixels away; the second term
            // brightens the glass slightly with height.
            Color c = Mix(glass, sky, 0.45f * band + 0.15f * static_cast<float>(y) / 64.0f);
            const float edge = std::min(x, 31 - x);
            // Five columns on each side become curtain, but the lowest seven rows stay glass, so
            // the curtains end above the sill.
            if (edge < 5 && y > 6) {
                const float fold = 0.85f + 0.15f * std::sin(static_cast<float>(y) * 0.9f);
                c = Shade(curtain, fold * (0.85f + 0.03f * edge));
            }
            t->SetPixel(x, y, c);
        }
    }
    return t;
}

std::shared_ptr<Texture2D> Zinc(const std::string& name) {
    auto t = std::make_shared<Texture2D>(name, 32, 8);
    const Color zinc{0.52f, 0.57f, 0.64f, 1.0f};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 32; ++x) {
            const int m = x % 16;
            // A bright column followed by a dark one reads as a raised seam, repeated every 16
            // pixels.
            const float k = m == 0 ? 1.15f : (m == 1 ? 0.8f : 0.95f + 0.05f * Hash(x, y, 2));
            t->SetPixel(x, y, Shade(zinc, k));
        }
    }
    return t;
}

std::shared_ptr<Texture2D> LitWindow(const std::string& name, const Color& tint,
                                     const Color& accent) {
    constexpr int kSize = 96;
    auto t = std::make_shared<Texture2D>(name, kSize, kSize);
    const Color wall{1.0f, 0.96f, 0.86f, 1.0f};
    const Color wood{0.55f, 0.36f, 0.22f, 1.0f};
    for (int y = 0; y < kSize; ++y) {
        const float v = static_cast<float>(y) / kSize;
        for (int x = 0; x < kSize; ++x) {
            const float u = static_cast<float>(x) / kSize;
            // Warm light pooling under lamps near the ceiling.
            const float lampA =
                std::exp(-((u - 0.28f) * (u - 0.28f) + (v - 0.95f) * (v - 0.95f)) * 14.0f);
            const float lampB =
                std::exp(-((u - 0.72f) * (u - 0.72f) + (v - 0.95f) * (v - 0.95f)) * 14.0f);
            float light = 0.72f + 0.22f * v + 0.35f * (lampA + lampB);
            Color c = Shade(wall, light);
            // Two shelves with goods standing on them.
            for (const float shelf : {0.30f, 0.60f}) {
                // The board lies just below the shelf height, so the goods painted from that
                // height upward stand on it.
                if (v >= shelf - 0.025f && v < shelf) {
                    c = Shade(wood, light);
                }
                if (v >= shelf && v < shelf + 0.13f) {
                    // Nine slots across; u stays below 1, so the slot runs from 0 to 8.
                    const int slot = static_cast<int>(u * 9.0f);
                    // Heights run from 0.05 to 0.13, matching the limit tested above; the shelf
                    // height goes into the hash so the two rows differ.
                    const float h = 0.05f + 0.08f * Hash(slot, static_cast<int>(shelf * 10), 17);
                    const float inSlot = u * 9.0f - static_cast<float>(slot);
                    // Leaves 15 percent of the slot empty on either side, which separates
                    // neighbouring goods.
                    if (v < shelf + h && inSlot > 0.15f && inSlot < 0.85f) {
                        const Color good = Hash(slot, 3, static_cast<int>(shelf * 10)) > 0.5f
                                               ? accent
                                               : Mix(accent, wall, 0.55f);
                        c = Shade(good, 0.8f + 0.3f * light);
                    }
                }
            }
            // A counter along the bottom.
            if (v < 0.12f) {
                c = Shade(wood, 0.75f + v);
            }
            t->SetPixel(x, y, c);
        }
    }
    // Runs last because it needs the mean of the finished picture, goods and counter included.
    MatchAverage(*t, tint);
    return t;
}

std::shared_ptr<Texture2D> Shutter(const std::string& name, const Color& tint) {
    auto t = std::make_shared<Texture2D>(name, 32, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 32; ++x) {
            // A slat is four rows: a dark gap, a bright edge and two plain rows.
            const int slat = y % 4;
            float k = slat == 0 ? 0.55f : (slat == 1 ? 1.2f : 1.0f);
            k *= 0.92f + 0.08f * Hash(x / 4, y / 4, 23);
            // A little dirt towards the street.
            k *= 0.85f + 0.15f * static_cast<float>(y) / 64.0f;
            // Painted in neutral grey, so the hue comes wholly from the tint applied below; half
            // brightness leaves the bright edge room at 0.6.
            t->SetPixel(x, y, Shade(Color{0.5f, 0.5f, 0.5f, 1.0f}, k));
        }
    }
    MatchAverage(*t, tint);
    return t;
}

}  // namespace rue::StreetTextures
