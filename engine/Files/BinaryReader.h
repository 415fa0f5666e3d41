#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/Files/FileSystem.h"

namespace rue::engine {

// Raised when a read needs more bytes than the file has left. `Position` is
// the size of the file (the offset where it ended) and `Needed` the offset
// the read would have reached.
class EndOfFileError : public std::runtime_error {
public:
    EndOfFileError(std::int64_t position, std::int64_t needed);
    std::int64_t Position() const { return _position; }
    std::int64_t Needed() const { return _needed; }

private:
    std::int64_t _position;
    std::int64_t _needed;
};

// Reads little-endian values from a file (the layout `BinaryWriter`
// writes). A read past the end raises EndOfFileError and consumes nothing; a
// device error raises the file's FileError. A bool is true when its byte is
// non-zero.
class BinaryReader {
public:
    // `file` must outlive the reader. `size`, when known (a file read into
    // memory), lets readers check a count against the bytes left before
    // reading that many; -1 when unknown.
    explicit BinaryReader(ReadableFile& file, std::int64_t size = -1) : _file(&file), _size(size) {}

    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    bool ReadBoolean();
    std::uint8_t ReadByte();

    // Offset of the next byte to read.
    std::int64_t Position() const { return _position; }
    // Whether the file holds no byte after `Position` (reads ahead to know).
    bool AtEnd();
    // Bytes after `Position`, or -1 when the size was not given.
    std::int64_t BytesLeft() const { return _size < 0 ? -1 : _size - _position; }

private:
    // Makes at least `count` unread bytes available, or raises EndOfFileError.
    void Require(std::size_t count);
    std::uint64_t Take(std::size_t count);

    ReadableFile* _file;
    std::int64_t _size;
    std::vector<std::byte> _buffer;
    std::size_t _next = 0;  // first unread byte of _buffer
    std::int64_t _position = 0;
    bool _endReached = false;
};

}  // namespace rue::engine
