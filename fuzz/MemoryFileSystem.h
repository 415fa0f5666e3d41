/*
 * Stands in for the disk in the fuzzers: a map from path to bytes behind the engine's file
 * interface. Put plants the input, and the code under test reads, writes and renames through the
 * virtual methods. What a Writer is given lands in the map at once.
 */
#pragma once

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Files/FileSystem.h"
#include "engine/Files/MemoryFile.h"

namespace rue::fuzzing {

// Files held in memory, so a fuzzer can hand its input to the game's own
// file-reading code thousands of times a second without touching a disk.
class MemoryFileSystem final : public engine::FileSystem {
public:
    using Bytes = std::vector<std::byte>;

    void Put(const std::string& path, std::span<const std::byte> bytes) {
        _files[path] = Bytes(bytes.begin(), bytes.end());
    }
    void Clear() { _files.clear(); }
    const std::map<std::string, Bytes>& Contents() const { return _files; }

    bool Exists(const std::string& path) override { return _files.count(path) != 0; }
    void Delete(const std::string& path) override {
        if (_files.erase(path) == 0) {
            throw engine::FileError("delete", path, ENOENT);
        }
    }
    // The bytes are moved out before the entry is erased, so renaming a path to itself keeps the
    // content. A file already at `to` is replaced.
    void Rename(const std::string& from, const std::string& to) override {
        const auto it = _files.find(from);
        if (it == _files.end()) {
            throw engine::FileError("rename", from, ENOENT);
        }
        Bytes bytes = std::move(it->second);
        _files.erase(it);
        _files[to] = std::move(bytes);
    }
    std::unique_ptr<engine::ReadableFile> OpenRead(const std::string& path) override {
        const auto it = _files.find(path);
        if (it == _files.end()) {
            throw engine::FileError("open", path, ENOENT);
        }
        return std::make_unique<engine::MemoryReadableFile>(it->second);
    }
    std::unique_ptr<engine::WritableFile> CreateTruncate(const std::string& path) override {
        // The subscript adds a missing entry, so the file exists, empty, before the first write.
        _files[path].clear();
        return std::make_unique<Writer>(_files[path]);
    }
    // Paths are plain map keys, so there are no folders to create or flush.
    void SyncFolder(const std::string&) override {}
    void CreateFolders(const std::string&) override {}

private:
    class Writer final : public engine::WritableFile {
    public:
        explicit Writer(Bytes& target) : _target(&target) {}
        void Write(std::span<const std::byte> data) override {
            _target->insert(_target->end(), data.begin(), data.end());
        }
        void Sync() override {}
        void Close() override {}

    private:
        // Points into the map. std::map leaves its nodes in place when other paths come and go,
        // but Delete, Clear or Rename of this path ends the pointer's validity, so no write may
        // follow them.
        Bytes* _target;
    };

    std::map<std::string, Bytes> _files;
};

// The fuzzer's input as bytes.
inline std::span<const std::byte> AsBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const std::byte*>(data), size};
}

// Stops the run as a finding: a property of the code did not hold.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "property failed: %s\n", what);
    std::abort();
}

}  // namespace rue::fuzzing
