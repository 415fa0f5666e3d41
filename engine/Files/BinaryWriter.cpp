/*
 * Collects encoded values in memory and hands them to the file once 4096 bytes are pending. There
 * is no flush on destruction, so the caller ends with `Flush` to get the last bytes out.
 */
#include "engine/Files/BinaryWriter.h"

#include <bit>

namespace rue::engine {
namespace {
constexpr std::size_t FlushThreshold = 4096;
}

void BinaryWriter::Put(std::uint64_t bits, int byteCount) {
    for (int i = 0; i < byteCount; ++i) {
        // Lowest byte first, whatever the machine's own order: 513 in 4 bytes is 01 02 00 00.
        _buffer.push_back(static_cast<std::byte>((bits >> (8 * i)) & 0xFF));
    }
    // Counted before the flush, so the position includes these bytes even when the flush raises.
    _position += byteCount;
    if (_buffer.size() >= FlushThreshold) {
        Flush();
    }
}

void BinaryWriter::WriteInt32(std::int32_t value) {
    Put(static_cast<std::uint32_t>(value), 4);
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    Put(static_cast<std::uint64_t>(value), 8);
}

void BinaryWriter::WriteSingle(float value) {
    Put(std::bit_cast<std::uint32_t>(value), 4);
}

void BinaryWriter::WriteBoolean(bool value) {
    Put(value ? 1 : 0, 1);
}

void BinaryWriter::WriteBytes(std::span<const std::byte> bytes) {
    _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
    _position += static_cast<std::int64_t>(bytes.size());
    if (_buffer.size() >= FlushThreshold) {
        Flush();
    }
}

void BinaryWriter::Flush() {
    if (_buffer.empty()) {
        return;
    }
    // The buffer is emptied first: after a failed write the bytes are not
    // handed over a second time by a later flush.
    std::vector<std::byte> pending;
    pending.swap(_buffer);
    _file->Write(pending);
}

}  // namespace rue::engine
