#include "app/Frontend/Footprints.h"

#include <algorithm>
#include <cstring>

#include "app/Frontend/ScreenDamage.h"

namespace rue::frontend {

std::uint64_t HashBytes(const void* data, std::size_t size, std::uint64_t hash) {
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * kPrime;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) {
        hash = (hash ^ bytes[i]) * kPrime;
    }
    return hash;
}

void Footprints::Add(std::uint64_t hash, const glm::vec4& box) {
    _now.push_back({HashBytes(&box, sizeof box, hash), box});
}

void Footprints::Finish(ScreenDamage& damage) {
    // Each print of this frame is matched, in order, to the earliest unused
    // print of the last frame with its hash that comes after the last one
    // matched; so the matched prints keep their order, and any two things
    // whose order swapped leave the later one unmatched.
    _sorted.clear();
    for (std::size_t i = 0; i < _last.size(); ++i) {
        _sorted.emplace_back(_last[i].hash, i);
    }
    std::sort(_sorted.begin(), _sorted.end());
    _matched.assign(_last.size(), 0);
    std::size_t next = 0;  // last frame's prints before this are passed
    for (const Print& print : _now) {
        auto it = std::lower_bound(_sorted.begin(), _sorted.end(), std::pair{print.hash, next});
        if (it != _sorted.end() && it->first == print.hash) {
            _matched[it->second] = 1;
            next = it->second + 1;
        } else {
            damage.AddNdc(print.box);
        }
    }
    for (std::size_t i = 0; i < _last.size(); ++i) {
        if (_matched[i] == 0) {
            damage.AddNdc(_last[i].box);
        }
    }
    std::swap(_last, _now);
    _now.clear();
}

}  // namespace rue::frontend
