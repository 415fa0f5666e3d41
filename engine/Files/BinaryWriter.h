#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Files/FileSystem.h"

namespace rue::engine {

// Writes little-endian values to a file: int32 and int64 in two's
// complement, float32 as its IEEE 754 bits, bool as one byte 0 or 1. Bytes
// are buffered; `Flush` hands them to the file (and raises its FileError).
class BinaryWriter {
public:
    // `file` must outlive the writer.
    explicit BinaryWriter(WritableFile& file) : _file(&file) {}

    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteSingle(float value);
    void WriteBoolean(bool value);
    void WriteBytes(std::span<const std::byte> bytes);

    // Writes the buffered bytes to the file.
    void Flush();

    // Bytes written so far, flushed or not.
    std::int64_t Position() const { return _position; }

private:
    void Put(std::uint64_t bits, int byteCount);

    WritableFile* _file;
    std::vector<std::byte> _buffer;
    std::int64_t _position = 0;
};

}  // namespace rue::engine
