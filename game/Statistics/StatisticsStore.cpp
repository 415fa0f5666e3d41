/*
 * Keeps the statistics record on disk in numbered copies: Load tries them from newest to oldest
 * and returns the first that decodes, while Save encodes the record and hands the bytes to the
 * slots to commit.
 */
#include "game/Statistics/StatisticsStore.h"

#include <exception>

#include "game/Statistics/StatisticsFile.h"

namespace rue {

StatisticsStore::StatisticsStore(const engine::Files& files, engine::Log& log)
    : _files(&files), _slots(files, log, "statistics", ".dat", Copies) {}

StatisticsRecord StatisticsStore::ReadFile(const engine::Files& files, const std::string& path) {
    std::vector<std::byte> bytes;
    auto file = files.OpenRead(path);
    // The limit keeps an oversized file from being read whole; a shorter one is refused by Decode.
    if (!engine::ReadAtMost(*file, StatisticsFile::WrittenSize, bytes)) {
        throw StatisticsFormatError("larger than a statistics file");
    }
    return StatisticsFile::Decode(bytes);
}

StatisticsStore::Loaded StatisticsStore::Load() const {
    Loaded loaded;
    for (int slot = 0; slot < Copies; ++slot) {
        const std::string path = PathOf(slot);
        try {
            if (!_files->Exists(path)) {
                // A missing copy is no problem to report, so a first start yields neither record
                // nor problems.
                continue;
            }
            loaded.record = ReadFile(*_files, path);
            loaded.slot = slot;
            return loaded;
        } catch (const std::exception& error) {
            // Whatever is wrong with one copy, the older one may be whole.
            loaded.problems.push_back(path + ": " + error.what());
        }
    }
    return loaded;
}

void StatisticsStore::Save(const StatisticsRecord& record) {
    _slots.Commit(StatisticsFile::Encode(record));
}

}  // namespace rue
