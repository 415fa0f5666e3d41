#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/Files/BinaryReader.h"
#include "engine/Files/MemoryFile.h"
#include "game/SaveSystem/SaveFile.h"

namespace rue::testing {

using Bytes = std::vector<std::byte>;
// Every file of a folder: name -> content.
using Folder = std::map<std::string, Bytes>;

inline Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bytes bytes(chars.size());
    if (!chars.empty()) {
        std::memcpy(bytes.data(), chars.data(), chars.size());
    }
    return bytes;
}

inline Folder ReadFolder(const std::string& path) {
    Folder folder;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        folder[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return folder;
}

// Makes the folder hold exactly `content`.
inline void WriteFolder(const std::string& path, const Folder& content) {
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        std::filesystem::remove(entry.path());
    }
    for (const auto& [name, bytes] : content) {
        std::ofstream out(std::filesystem::path(path) / name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
}

// The jewelry shop's unit count in a save: the tests mark each save with it.
// -1 when the bytes are not a save.
inline int MarkOf(const Bytes& bytes) {
    try {
        engine::MemoryReadableFile file(bytes);
        engine::BinaryReader reader(file);
        const SaveData data = SaveFile::Read(reader);
        return data.shops.size() == 12 ? data.shops[11].owned : -1;
    } catch (const SaveFormatError&) {
        return -1;
    }
}

// File descriptors this process holds open now.
inline int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

}  // namespace rue::testing
