#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace rue::frontend {

class ScreenDamage;

// What a layer of the picture drew in the last frame and draws in this
// one, each thing as a footprint: where on the screen it lands (a box in
// normalised device coordinates) and a hash of everything that decides its
// pixels there, in drawing order. Comparing the two frames' lists tells
// where the picture changed: the boxes of the things that appeared, went,
// changed or were drawn in another order relative to the others; where
// nothing of that kind lies, every pixel is made of the same things drawn
// the same way in the same order, so it is what it was.
class Footprints {
public:
    // Starts this frame's list.
    void Begin() { _now.clear(); }
    // Something drawn this frame (after those added before it).
    void Add(std::uint64_t hash, const glm::vec4& box);
    // Adds to `damage` the boxes where this frame's list and the last differ,
    // and keeps this frame's for the next.
    void Finish(ScreenDamage& damage);
    // Forgets the last frame's list: the next frame differs everywhere it
    // draws.
    void Forget() { _last.clear(); }

private:
    struct Print {
        std::uint64_t hash;
        glm::vec4 box;
    };
    std::vector<Print> _last;
    std::vector<Print> _now;
    // Scratch of Finish: the last frame's prints by hash, and which matched.
    std::vector<std::pair<std::uint64_t, std::size_t>> _sorted;
    std::vector<std::uint8_t> _matched;
};

// A 64-bit hash of bytes, carried on from `hash` (FNV-1a over 64-bit
// words, with the tail byte by byte).
std::uint64_t HashBytes(const void* data, std::size_t size,
                        std::uint64_t hash = 0xcbf29ce484222325ull);

}  // namespace rue::frontend
