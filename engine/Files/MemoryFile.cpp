/*
 * Reading hands out consecutive pieces of a fixed span, with `_next` never passing its end, so an
 * exhausted file returns 0; writing appends to a vector.
 */
#include "engine/Files/MemoryFile.h"

#include <algorithm>

namespace rue::engine {

std::size_t MemoryReadableFile::Read(std::span<std::byte> buffer) {
    const std::size_t count = std::min(buffer.size(), _bytes.size() - _next);
    std::copy_n(_bytes.begin() + static_cast<std::ptrdiff_t>(_next), count, buffer.begin());
    _next += count;
    return count;
}

void MemoryWritableFile::Write(std::span<const std::byte> data) {
    _bytes.insert(_bytes.end(), data.begin(), data.end());
}

}  // namespace rue::engine
