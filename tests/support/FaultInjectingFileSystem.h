#pragma once

#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Files/FileSystem.h"

namespace rue::engine {

// A file system that passes every operation to another one and makes chosen
// operations fail, to prove that the callers survive full disks and failing
// devices. Operations are numbered from 1 in the order they are asked for,
// counting each call of the file system and of the files it opened (Write,
// Sync, Close, Read). A failing Write may first write part of its bytes,
// the way a disk that fills up does.
class FaultInjectingFileSystem final : public FileSystem {
public:
    enum class Mode {
        Once,       // only operation N fails
        FromThenOn  // operation N and every later one fail
    };

    struct Fault {
        std::int64_t operation = 0;  // 1-based; 0 means no fault
        Mode mode = Mode::Once;
        int errorCode = EIO;
        bool partialWrite = false;  // a failing Write first writes half its bytes
    };

    // `inner` must outlive this object and every file it opens.
    explicit FaultInjectingFileSystem(FileSystem& inner) : _inner(&inner) {}

    // Arms a fault, counted in the same numbering as `OperationCount`.
    void Inject(Fault fault) { _fault = fault; }
    // Disarms any fault (operations keep their numbering).
    void Heal() { _fault = {}; }
    // Restarts the numbering at 1 and forgets the journal.
    void ResetCount();

    std::int64_t OperationCount() const { return _count; }
    // One line per operation since the last ResetCount, e.g. "3 rename a -> b
    // FAILED".
    const std::vector<std::string>& Journal() const { return _journal; }
    // Files opened through this object and not yet closed or destroyed.
    int OpenFiles() const { return _openFiles; }
    // Number of operations made to fail so far.
    std::int64_t FailuresInjected() const { return _failures; }

    bool Exists(const std::string& path) override;
    EntryKind KindOf(const std::string& path) override;
    void Delete(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    std::unique_ptr<ReadableFile> OpenRead(const std::string& path) override;
    std::unique_ptr<WritableFile> CreateTruncate(const std::string& path) override;
    void SyncFolder(const std::string& path) override;
    void CreateFolders(const std::string& path) override;

    // Used by the files this object opens. Numbers the operation, records it,
    // and returns whether it must fail.
    bool Next(const std::string& description);
    int ErrorCode() const { return _fault.errorCode; }
    bool PartialWrite() const { return _fault.partialWrite; }
    void FileClosed() { --_openFiles; }

private:
    void Check(const std::string& description, const std::string& path);

    FileSystem* _inner;
    Fault _fault;
    std::int64_t _count = 0;
    std::int64_t _failures = 0;
    int _openFiles = 0;
    std::vector<std::string> _journal;
};

}  // namespace rue::engine
