#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "game/SaveSystem/SaveSlots.h"
#include "game/Statistics/StatisticsRecord.h"

namespace rue {

// The statistics file in the data folder, beside the saves: two copies,
// `statistics_0.dat` (newest) and `statistics_1.dat`, kept the way the save
// set is (SaveSlots): a new copy is written and synced aside before it takes
// the place of the newest, so a crash at any moment leaves the last copy that
// finished, and a damaged newest copy falls back to the one before it.
class StatisticsStore {
public:
    static constexpr int Copies = 2;

    // `files` and `log` must outlive the store.
    StatisticsStore(const engine::Files& files, engine::Log& log);

    // What reading the copies found.
    struct Loaded {
        std::optional<StatisticsRecord> record;  // nothing: start afresh
        int slot = -1;                           // the copy read, 0 newest
        // One line per copy that exists but could not be read, with why.
        std::vector<std::string> problems;
    };
    // Reads the newest copy that is whole; never raises.
    Loaded Load() const;

    // Tidies what an interrupted write left (see SaveSlots::RemoveLeftovers);
    // never raises.
    void RemoveLeftovers() { _slots.RemoveLeftovers(); }

    // Writes `record` as the newest copy. Raises the FileError of the
    // operation that failed; the copies are then as they were.
    void Save(const StatisticsRecord& record);

    // statistics_{slot}.dat in the data folder.
    std::string PathOf(int slot) const { return _slots.PathOf(slot); }

    // Reads and decodes one file: raises StatisticsFormatError for bytes
    // that are no statistics file, FileError when it cannot be read.
    static StatisticsRecord ReadFile(const engine::Files& files, const std::string& path);

private:
    const engine::Files* _files;
    SaveSlots _slots;
};

}  // namespace rue
