#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Files/Files.h"

namespace rue {

// The save set: five files in the data folder, `data_0.qel` (newest) to
// `data_4.qel` (oldest), and the way a new save joins them without ever
// losing one.
//
// A new save is written whole to a temporary file beside the slots and made
// durable (fsync) before any slot is touched; only then does the set rotate
// (each file moves up one slot, the oldest drops out) and the temporary file
// become slot 0, and the folder is synced so the renames survive a power
// cut. So:
//   - a full disk or a failing write leaves the five slots exactly as they
//     were, however often it happens, and the next save writes again;
//   - a crash at any moment leaves every slot holding a complete save, the
//     newest one being no older than the last save that returned;
//   - the oldest file is set aside rather than deleted until the new save is
//     in place, so a failed rename can be undone and nothing is lost.
// A temporary or set-aside file found at start-up is what an interrupted save
// left behind; `RemoveLeftovers` tidies it away.
//
// Something other than a file at one of these names is saved around where
// that is safe: a named pipe, socket or symbolic link at the temporary name
// is removed (nothing of the player's can be in it) and a folder sync the
// file system cannot do is skipped, with one warning. A folder at any of the
// names is never touched: the save fails with a FileError on that folder's
// path whose `Obstacle` says so, so the player can be told what to move.
class SaveSlots {
public:
    static constexpr int Count = 5;

    // `files` and `log` must outlive this object. `log` hears about leftovers
    // that cannot be removed; failures of a save are raised to the caller.
    // The save set has `Count` slots; a set of other files kept the same way
    // (the statistics) may keep fewer, at least one.
    SaveSlots(const engine::Files& files, engine::Log& log, std::string fileName = "data",
              std::string extension = ".qel", int slotCount = Count);

    // How many files the set keeps.
    int SlotCount() const { return _slotCount; }

    // data_{slot}.qel joined to the data folder.
    std::string PathOf(int slot) const;
    // Where a new save is written before it joins the set.
    std::string TempPath() const;
    // Where the oldest save waits while a new one joins the set.
    std::string SetAsidePath() const;

    // Writes `bytes` as the new slot 0, rotating the set. Raises the
    // FileError of the first operation that failed; the slots are then as
    // they were (when even undoing a rename failed, the rest of the undo is
    // done before the next save starts).
    void Commit(std::span<const std::byte> bytes);

    // The rotation alone: the last slot set aside, then each slot to the
    // next (for the save set: 3 to 4, 2 to 3, 1 to 2 and 0 to 1), each only
    // when its file exists. Appends every rename done to
    // `done`, so a caller can undo them.
    struct Rename {
        std::string from;
        std::string to;
    };
    void DeleteAndRenameFiles(std::vector<Rename>& done);

    // Removes a temporary file left by an interrupted save, and puts a file
    // set aside back into the last slot when that slot is free (it is deleted
    // otherwise). Never raises: what fails is logged.
    void RemoveLeftovers();

    // Deletes every slot that exists (and any leftover). Raises the first
    // FileError after trying every file.
    void DeleteAll();

    const engine::Files& GetFiles() const { return *_files; }

    // Whether a failed save could not be fully undone yet.
    bool HasPendingUndo() const { return !_pendingUndo.empty(); }
    // Whether the file system refused to sync the data folder as a thing it
    // cannot do (see engine::IsFolderSyncUnsupported).
    bool FolderSyncUnsupported() const { return _folderSyncUnsupported; }

private:
    void WriteTemp(std::span<const std::byte> bytes);
    std::unique_ptr<engine::WritableFile> CreateTemp();
    void SyncFolder();
    // The first of the save set's names that a folder occupies, as the
    // FileError a save meeting it raises; nothing when there is none.
    std::optional<engine::FileError> FindFolderInTheWay(const std::string& operation) const;
    // Undoes renames in reverse order; stops at the first that fails and
    // keeps it and the earlier ones for later.
    void Undo(std::vector<Rename> done);
    void FinishPendingUndo();
    // Deletes a file, treating "already gone" as done; reports other
    // failures through the return value.
    bool DeleteIfPresent(const std::string& path);

    const engine::Files* _files;
    engine::Log* _log;
    std::string _fileName;
    std::string _extension;
    int _slotCount;
    std::vector<Rename> _pendingUndo;  // renames still to undo, in the order they were done
    bool _setAsideLeft = false;        // a set-aside file whose deletion failed
    bool _folderSyncUnsupported = false;
};

}  // namespace rue
