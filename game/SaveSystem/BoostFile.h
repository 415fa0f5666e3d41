#pragma once

// The profit boost's file, beside the saves: when the timed boost ends. The
// save files keep their layout; the boost lives here. Little-endian, no
// padding:
//
//   offset  size  content
//   0       4     the bytes "RMpb"
//   4       4     int32 version (1)
//   8       8     int64 end of the boost, local wall-clock ticks (0: none ran)
//   16      4     uint32 CRC-32 of the 16 bytes before it
//
// A file is 20 bytes. Anything else (another size, tag or version, a CRC that
// does not match) is damaged or foreign: the game then runs without a boost
// and says so in its log; the file never stops the game from loading.
//
// It is written as the saves are (SaveSlots: written and synced aside, then
// rotated into `boost_0.dat` to `boost_4.dat`), so a crash or a full disk
// never leaves half a file, and a damaged newest file falls back to the one
// before it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "game/SaveSystem/SaveSlots.h"

namespace rue {

namespace BoostFile {

inline constexpr std::int32_t CurrentVersion = 1;
inline constexpr std::size_t Size = 20;
inline constexpr const char* FileName = "boost";
inline constexpr const char* Extension = ".dat";

// The file's bytes for a boost ending at `endTicks`.
std::vector<std::byte> Encode(std::int64_t endTicks);
// The end a file holds, or nothing with the reason in `why` when the bytes
// are not such a file.
std::optional<std::int64_t> Decode(std::span<const std::byte> bytes, std::string& why);

}  // namespace BoostFile

// Reads and writes the boost's file set in a data folder.
class BoostFiles {
public:
    // `files` and `log` must outlive this object.
    BoostFiles(const engine::Files& files, engine::Log& log);

    // The end held by the newest readable file, or nothing when there is
    // none. A damaged file is skipped with a warning on the log.
    std::optional<std::int64_t> Read() const;
    // Writes the end as the newest file. Raises the FileError of the first
    // operation that failed; the files are then as they were.
    void Write(std::int64_t endTicks);

    // Tidies what an interrupted write left behind (see SaveSlots).
    void RemoveLeftovers() { _slots.RemoveLeftovers(); }
    const SaveSlots& Slots() const { return _slots; }

private:
    engine::Log* _log;
    SaveSlots _slots;
};

}  // namespace rue
