/*
 * Wraps another file system and makes chosen operations fail. Calls on the file system go through
 * Check, while calls on the files it opens go straight to Next; both share one counter, so a fault
 * number can land on either kind. The decision comes before the inner object is asked, so apart
 * from a partial write and a close, an injected failure leaves the inner side untouched. Opened
 * files hold a reference to their file system and report to it when they go away, so it must
 * outlive them.
 */
#include "tests/support/FaultInjectingFileSystem.h"

#include <utility>

namespace rue::engine {
namespace {

class FaultyReadableFile final : public ReadableFile {
public:
    FaultyReadableFile(FaultInjectingFileSystem& owner, std::unique_ptr<ReadableFile> inner,
                       std::string path)
        : _owner(owner), _inner(std::move(inner)), _path(std::move(path)) {}
    ~FaultyReadableFile() override { _owner.FileClosed(); }

    std::size_t Read(std::span<std::byte> buffer) override {
        if (_owner.Next("read " + _path)) {
            throw FileError("read", _path, _owner.ErrorCode());
        }
        return _inner->Read(buffer);
    }

private:
    FaultInjectingFileSystem& _owner;
    std::unique_ptr<ReadableFile> _inner;
    std::string _path;
};

class FaultyWritableFile final : public WritableFile {
public:
    FaultyWritableFile(FaultInjectingFileSystem& owner, std::unique_ptr<WritableFile> inner,
                       std::string path)
        : _owner(owner), _inner(std::move(inner)), _path(std::move(path)) {}
    ~FaultyWritableFile() override {
        // A file dropped without Close lowers the open count here, but takes no operation number;
        // after Close the count is already down.
        if (!_closed) {
            _owner.FileClosed();
        }
    }

    void Write(std::span<const std::byte> data) override {
        if (_owner.Next("write " + _path)) {
            // Half is rounded down: of 5 bytes, 2 reach the inner file; a single byte is not
            // written at all.
            if (_owner.PartialWrite() && data.size() > 1) {
                _inner->Write(data.first(data.size() / 2));
            }
            throw FileError("write", _path, _owner.ErrorCode());
        }
        _inner->Write(data);
    }

    void Sync() override {
        if (_owner.Next("sync " + _path)) {
            throw FileError("sync", _path, _owner.ErrorCode());
        }
        _inner->Sync();
    }

    void Close() override {
        if (_closed) {
            return;
        }
        // Like the real close, a failing close still releases the file.
        _closed = true;
        _owner.FileClosed();
        // The inner close runs whether or not this one fails; if it throws by itself, its error
        // comes out instead of the injected one.
        const bool fail = _owner.Next("close " + _path);
        _inner->Close();
        if (fail) {
            throw FileError("close", _path, _owner.ErrorCode());
        }
    }

private:
    FaultInjectingFileSystem& _owner;
    std::unique_ptr<WritableFile> _inner;
    std::string _path;
    bool _closed = false;
};

}  // namespace

void FaultInjectingFileSystem::ResetCount() {
    // An armed fault stays armed and is met again in the new numbering; the totals of failures and
    // open files are kept.
    _count = 0;
    _journal.clear();
}

bool FaultInjectingFileSystem::Next(const std::string& description) {
    ++_count;
    // With operation 3, Once fails only the 3rd call and FromThenOn the 3rd, 4th and so on. A Once
    // fault armed for a number already passed stays silent until ResetCount.
    const bool fail =
        _fault.operation > 0 && (_count == _fault.operation ||
                                 (_fault.mode == Mode::FromThenOn && _count > _fault.operation));
    if (fail) {
        ++_failures;
    }
    _journal.push_back(std::to_string(_count) + " " + description + (fail ? " FAILED" : ""));
    return fail;
}

void FaultInjectingFileSystem::Check(const std::string& description, const std::string& path) {
    if (Next(description + " " + path)) {
        throw FileError(description, path, _fault.errorCode);
    }
}

bool FaultInjectingFileSystem::Exists(const std::string& path) {
    Check("exists", path);
    return _inner->Exists(path);
}

FileSystem::EntryKind FaultInjectingFileSystem::KindOf(const std::string& path) {
    Check("look at", path);
    return _inner->KindOf(path);
}

void FaultInjectingFileSystem::Delete(const std::string& path) {
    Check("delete", path);
    _inner->Delete(path);
}

void FaultInjectingFileSystem::Rename(const std::string& from, const std::string& to) {
    Check("rename", from + " -> " + to);
    _inner->Rename(from, to);
}

std::unique_ptr<ReadableFile> FaultInjectingFileSystem::OpenRead(const std::string& path) {
    Check("open", path);
    auto inner = _inner->OpenRead(path);
    // Counted only after the inner open succeeded, since a throw there leaves no file to lower the
    // count again.
    ++_openFiles;
    return std::make_unique<FaultyReadableFile>(*this, std::move(inner), path);
}

std::unique_ptr<WritableFile> FaultInjectingFileSystem::CreateTruncate(const std::string& path) {
    Check("create", path);
    auto inner = _inner->CreateTruncate(path);
    ++_openFiles;
    return std::make_unique<FaultyWritableFile>(*this, std::move(inner), path);
}

void FaultInjectingFileSystem::SyncFolder(const std::string& path) {
    Check("sync folder", path);
    _inner->SyncFolder(path);
}

void FaultInjectingFileSystem::CreateFolders(const std::string& path) {
    Check("create folder", path);
    _inner->CreateFolders(path);
}

}  // namespace rue::engine
