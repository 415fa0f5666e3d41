#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Files/FileSystem.h"

namespace rue::engine {

// The application's persistent data folder and the file operations on it.
// Where the folder lies is the platform's choice (the desktop front end asks
// SDL for it; `--data-dir` overrides it) and is handed in; the operations go
// through a `FileSystem`, the real one or a test double that fails on purpose.
class Files {
public:
    // `fileSystem` must outlive this object.
    Files(FileSystem& fileSystem, std::string dataFolder);

    const std::string& DataFolder() const { return _dataFolder; }
    FileSystem& System() const { return *_fileSystem; }

    // The platform's path join: `b` appended to `a` with one separator (an
    // absolute `b` is returned as it is).
    static std::string Join(std::string_view a, std::string_view b);
    // `name` joined to the data folder.
    std::string PathOf(std::string_view name) const { return Join(_dataFolder, name); }

    // Creates the data folder if it is missing.
    void CreateDataFolder() const { _fileSystem->CreateFolders(_dataFolder); }

    bool Exists(const std::string& path) const { return _fileSystem->Exists(path); }
    void Delete(const std::string& path) const { _fileSystem->Delete(path); }
    void Rename(const std::string& from, const std::string& to) const {
        _fileSystem->Rename(from, to);
    }
    std::unique_ptr<ReadableFile> OpenRead(const std::string& path) const {
        return _fileSystem->OpenRead(path);
    }
    std::unique_ptr<WritableFile> CreateTruncate(const std::string& path) const {
        return _fileSystem->CreateTruncate(path);
    }
    // Makes renames and deletions in the data folder durable.
    void SyncDataFolder() const { _fileSystem->SyncFolder(_dataFolder); }

private:
    FileSystem* _fileSystem;
    std::string _dataFolder;
};

}  // namespace rue::engine
