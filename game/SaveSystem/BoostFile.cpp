/*
 * Packs the end time of the boost into a fixed-size record and reads it back from the newest slot
 * that decodes. Decoding tests size, tag, checksum and version in turn and gives the reason for a
 * refusal, which the slot reader puts in its warning before it tries the next slot. Writing hands
 * the encoded record to the slots, which store it.
 */
#include "game/SaveSystem/BoostFile.h"

#include <array>
#include <cstring>
#include <exception>

#include "engine/Files/Crc32.h"
#include "engine/Files/FileSystem.h"

namespace rue {
namespace {

constexpr std::array<char, 4> Tag = {'R', 'M', 'p', 'b'};

// Appends the low `count` bytes of the value, lowest first: 258 in 4 bytes becomes 2, 1, 0, 0.
void Put(std::vector<std::byte>& bytes, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFFu));
    }
}

// The inverse of Put. It does no bounds check, so the caller must know that `offset + count` lies
// within the bytes; Decode compares the size first.
std::uint64_t Get(std::span<const std::byte> bytes, std::size_t offset, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) {
        value |= static_cast<std::uint64_t>(bytes[offset + static_cast<std::size_t>(i)]) << (8 * i);
    }
    return value;
}

}  // namespace

std::vector<std::byte> BoostFile::Encode(std::int64_t endTicks) {
    std::vector<std::byte> bytes;
    bytes.reserve(Size);
    for (const char c : Tag) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    Put(bytes, static_cast<std::uint32_t>(CurrentVersion), 4);
    Put(bytes, static_cast<std::uint64_t>(endTicks), 8);
    // The checksum is computed before Put appends anything, so it covers just the 16 bytes already
    // there.
    Put(bytes, engine::Crc32(bytes), 4);
    return bytes;
}

std::optional<std::int64_t> BoostFile::Decode(std::span<const std::byte> bytes, std::string& why) {
    if (bytes.size() != Size) {
        why = "it is " + std::to_string(bytes.size()) + " bytes long, not " + std::to_string(Size);
        return std::nullopt;
    }
    if (std::memcmp(bytes.data(), Tag.data(), Tag.size()) != 0) {
        why = "it does not begin with the boost file's tag";
        return std::nullopt;
    }
    // Checked before the version, so that a damaged version field is reported as damage and not as
    // a foreign version.
    if (static_cast<std::uint32_t>(Get(bytes, 16, 4)) != engine::Crc32(bytes.first(16))) {
        why = "its checksum does not match its bytes";
        return std::nullopt;
    }
    const auto version = static_cast<std::int32_t>(Get(bytes, 4, 4));
    if (version != CurrentVersion) {
        why = "it has version " + std::to_string(version) + ", which this game does not read";
        return std::nullopt;
    }
    return static_cast<std::int64_t>(Get(bytes, 8, 8));
}

BoostFiles::BoostFiles(const engine::Files& files, engine::Log& log)
    : _log(&log), _slots(files, log, BoostFile::FileName, BoostFile::Extension) {}

std::optional<std::int64_t> BoostFiles::Read() const {
    const engine::Files& files = _slots.GetFiles();
    for (int slot = 0; slot < SaveSlots::Count; ++slot) {
        const std::string path = _slots.PathOf(slot);
        std::string why;
        try {
            // An absent slot is normal and passes without a warning.
            if (!files.Exists(path)) {
                continue;
            }
            std::vector<std::byte> bytes;
            {
                auto file = files.OpenRead(path);
                engine::ReadAtMost(*file, BoostFile::Size, bytes);
            }
            if (auto end = BoostFile::Decode(bytes, why)) {
                return end;
            }
        } catch (const std::exception& error) {
            // A file that fails to open or read is treated like a damaged one: the loop warns and
            // goes on to the next slot.
            why = error.what();
        }
        _log->Warning("The profit boost's file " + path + " cannot be read: " + why);
    }
    return std::nullopt;
}

void BoostFiles::Write(std::int64_t endTicks) {
    _slots.Commit(BoostFile::Encode(endTicks));
}

}  // namespace rue
