#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/Files/FileSystem.h"

namespace rue::engine {

// A readable file over bytes in memory (which must outlive it).
class MemoryReadableFile final : public ReadableFile {
public:
    explicit MemoryReadableFile(std::span<const std::byte> bytes) : _bytes(bytes) {}
    std::size_t Read(std::span<std::byte> buffer) override;

private:
    std::span<const std::byte> _bytes;
    std::size_t _next = 0;
};

// A writable file that collects its bytes in memory.
class MemoryWritableFile final : public WritableFile {
public:
    void Write(std::span<const std::byte> data) override;
    void Sync() override {}
    void Close() override {}
    const std::vector<std::byte>& Bytes() const { return _bytes; }

private:
    std::vector<std::byte> _bytes;
};

}  // namespace rue::engine
