#include "game/SaveSystem/SaveSlots.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <utility>

namespace rue {

SaveSlots::SaveSlots(const engine::Files& files, engine::Log& log, std::string fileName,
                     std::string extension, int slotCount)
    : _files(&files),
      _log(&log),
      _fileName(std::move(fileName)),
      _extension(std::move(extension)),
      _slotCount(std::max(slotCount, 1)) {}

std::string SaveSlots::PathOf(int slot) const {
    return _files->PathOf(_fileName + "_" + std::to_string(slot) + _extension);
}

std::string SaveSlots::TempPath() const {
    return _files->PathOf(_fileName + _extension + ".tmp");
}

std::string SaveSlots::SetAsidePath() const {
    return _files->PathOf(_fileName + _extension + ".old");
}

bool SaveSlots::DeleteIfPresent(const std::string& path) {
    try {
        _files->Delete(path);
        return true;
    } catch (const engine::FileError& error) {
        return error.ErrorCode() == ENOENT;
    }
}

std::unique_ptr<engine::WritableFile> SaveSlots::CreateTemp() {
    try {
        return _files->CreateTruncate(TempPath());
    } catch (const engine::FileError& error) {
        // A pipe or link at our own temporary name holds nothing of the
        // player's: remove it and write the file after all. A folder may.
        if (error.Obstacle().empty() ||
            _files->System().KindOf(TempPath()) != engine::FileSystem::EntryKind::Other) {
            throw;
        }
        _log->Warning("Removing what stood at the unfinished save's name: " +
                      std::string(error.what()));
        _files->Delete(TempPath());
        return _files->CreateTruncate(TempPath());
    }
}

void SaveSlots::SyncFolder() {
    try {
        _files->SyncDataFolder();
    } catch (const engine::FileError& error) {
        if (!engine::IsFolderSyncUnsupported(error.ErrorCode())) {
            throw;
        }
        // The file system has no folder sync to give (some network and FUSE
        // ones): the new save is in place, as durable as it makes renames.
        if (!_folderSyncUnsupported) {
            _folderSyncUnsupported = true;
            _log->Warning(std::string("This file system cannot sync folders; saves go on "
                                      "without it: ") +
                          error.what());
        }
    }
}

std::optional<engine::FileError> SaveSlots::FindFolderInTheWay(const std::string& operation) const {
    std::vector<std::string> names = {TempPath(), SetAsidePath()};
    for (int slot = 0; slot < _slotCount; ++slot) {
        names.push_back(PathOf(slot));
    }
    for (const std::string& path : names) {
        try {
            if (_files->System().KindOf(path) == engine::FileSystem::EntryKind::Folder) {
                return engine::FileError(operation, path, EISDIR, "is a folder, not a file");
            }
        } catch (const engine::FileError&) {
            // Cannot look: not the obstacle we are after.
        }
    }
    return std::nullopt;
}

void SaveSlots::WriteTemp(std::span<const std::byte> bytes) {
    std::unique_ptr<engine::WritableFile> file;
    try {
        file = CreateTemp();
        file->Write(bytes);
        file->Sync();
        file->Close();
    } catch (const std::exception&) {
        // A sync that failed is never retried on the same file: the next save
        // writes a new one from memory.
        if (file) {
            try {
                file->Close();
            } catch (const std::exception&) {
                // Already failing; the first error is the one reported.
            }
        }
        DeleteIfPresent(TempPath());
        throw;
    }
}

void SaveSlots::DeleteAndRenameFiles(std::vector<Rename>& done) {
    auto move = [&](const std::string& from, const std::string& to) {
        _files->Rename(from, to);
        done.push_back({from, to});
    };
    if (_files->Exists(PathOf(_slotCount - 1))) {
        move(PathOf(_slotCount - 1), SetAsidePath());
    }
    for (int n = _slotCount - 1; n >= 1; --n) {
        if (_files->Exists(PathOf(n - 1))) {
            move(PathOf(n - 1), PathOf(n));
        }
    }
}

void SaveSlots::Undo(std::vector<Rename> done) {
    while (!done.empty()) {
        const Rename& last = done.back();
        try {
            _files->Rename(last.to, last.from);
        } catch (const std::exception& error) {
            // Undoing an earlier rename now would overwrite a save: stop, and
            // finish before anything else touches the set.
            _log->Error(std::string("Could not undo a save's rename yet: ") + error.what());
            _pendingUndo = std::move(done);
            return;
        }
        done.pop_back();
    }
    _pendingUndo.clear();
}

void SaveSlots::FinishPendingUndo() {
    if (_pendingUndo.empty()) {
        return;
    }
    Undo(std::move(_pendingUndo));
    if (!_pendingUndo.empty()) {
        const Rename& stuck = _pendingUndo.back();
        throw engine::FileError("rename", stuck.to, EIO);
    }
    DeleteIfPresent(TempPath());
}

void SaveSlots::Commit(std::span<const std::byte> bytes) {
    FinishPendingUndo();
    if (_setAsideLeft && DeleteIfPresent(SetAsidePath())) {
        _setAsideLeft = false;
    }
    WriteTemp(bytes);
    std::vector<Rename> done;
    try {
        DeleteAndRenameFiles(done);
        _files->Rename(TempPath(), PathOf(0));
        done.push_back({TempPath(), PathOf(0)});
        SyncFolder();
    } catch (const std::exception& failure) {
        Undo(std::move(done));
        // Whether or not its rename was undone, the new save is no longer
        // needed in the temporary file (a pending undo brings it back there
        // only to delete it).
        DeleteIfPresent(TempPath());
        // A rename that meets a folder says only "is a directory": name it.
        const auto* error = dynamic_cast<const engine::FileError*>(&failure);
        if (error != nullptr && error->Obstacle().empty()) {
            if (auto folder = FindFolderInTheWay(error->Operation())) {
                throw *folder;
            }
        }
        throw;
    }
    if (!done.empty() && done.front().to == SetAsidePath() && !DeleteIfPresent(SetAsidePath())) {
        _setAsideLeft = true;
    }
}

void SaveSlots::RemoveLeftovers() {
    try {
        if (_files->Exists(TempPath())) {
            _files->Delete(TempPath());
        }
    } catch (const std::exception& error) {
        _log->Warning(std::string("Could not remove an unfinished save: ") + error.what());
    }
    try {
        if (_files->Exists(SetAsidePath())) {
            if (_files->Exists(PathOf(_slotCount - 1))) {
                _files->Delete(SetAsidePath());
            } else {
                _files->Rename(SetAsidePath(), PathOf(_slotCount - 1));
            }
        }
    } catch (const std::exception& error) {
        _log->Warning(std::string("Could not tidy the oldest save: ") + error.what());
    }
}

void SaveSlots::DeleteAll() {
    _pendingUndo.clear();
    _setAsideLeft = false;
    std::exception_ptr first;
    auto remove = [&](const std::string& path) {
        try {
            if (_files->Exists(path)) {
                _files->Delete(path);
            }
        } catch (const std::exception&) {
            if (!first) {
                first = std::current_exception();
            }
        }
    };
    for (int slot = 0; slot < _slotCount; ++slot) {
        remove(PathOf(slot));
    }
    remove(TempPath());
    remove(SetAsidePath());
    if (first) {
        std::rethrow_exception(first);
    }
}

}  // namespace rue
