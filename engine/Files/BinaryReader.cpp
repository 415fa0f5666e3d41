/*
 * Decodes fixed-size values from a buffer refilled in chunks. The typed reads go through `Take`,
 * which has `Require` bring in enough bytes before it moves either cursor. `_next` indexes the
 * buffer while `_position` counts all bytes consumed, so compaction changes only the first.
 */
#include "engine/Files/BinaryReader.h"

#include <bit>
#include <string>

namespace rue::engine {
namespace {
constexpr std::size_t ChunkSize = 4096;
}

EndOfFileError::EndOfFileError(std::int64_t position, std::int64_t needed)
    : std::runtime_error("unexpected end of file at byte " + std::to_string(position) +
                         " (needed " + std::to_string(needed - position) + " more)"),
      _position(position),
      _needed(needed) {}

void BinaryReader::Require(std::size_t count) {
    while (_buffer.size() - _next < count && !_endReached) {
        // Bytes already read are dropped before a refill, which keeps the buffer from growing with
        // the file.
        if (_next > 0) {
            _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(_next));
            _next = 0;
        }
        const std::size_t have = _buffer.size();
        _buffer.resize(have + ChunkSize);
        const std::size_t got = _file->Read(std::span(_buffer).subspan(have));
        _buffer.resize(have + got);
        // A short read just loops again; only 0 marks the end, and the file is not asked again
        // after it.
        if (got == 0) {
            _endReached = true;
        }
    }
    const std::size_t available = _buffer.size() - _next;
    if (available < count) {
        // With 2 bytes left at offset 10, a 4-byte read reports position 12 and needed 14.
        throw EndOfFileError(_position + static_cast<std::int64_t>(available),
                             _position + static_cast<std::int64_t>(count));
    }
}

std::uint64_t BinaryReader::Take(std::size_t count) {
    Require(count);
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The first byte is the lowest: 01 02 00 00 gives 513.
        bits |= static_cast<std::uint64_t>(_buffer[_next + i]) << (8 * i);
    }
    _next += count;
    _position += static_cast<std::int64_t>(count);
    return bits;
}

std::int32_t BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Take(4)));
}

std::int64_t BinaryReader::ReadInt64() {
    return static_cast<std::int64_t>(Take(8));
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(static_cast<std::uint32_t>(Take(4)));
}

bool BinaryReader::ReadBoolean() {
    return Take(1) != 0;
}

std::uint8_t BinaryReader::ReadByte() {
    return static_cast<std::uint8_t>(Take(1));
}

// The byte looked for stays buffered for the next read. A FileError is not caught here.
bool BinaryReader::AtEnd() {
    try {
        Require(1);
        return false;
    } catch (const EndOfFileError&) {
        return true;
    }
}

}  // namespace rue::engine
