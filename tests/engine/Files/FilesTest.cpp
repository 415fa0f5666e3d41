/*
 * Checks path joining, the POSIX file system and the fault-injecting wrapper that other tests use
 * to simulate disk errors. Tests work in a temporary folder, mostly through a Files object bound
 * to it. The fault tests send operations through the wrapper, which numbers them and fails the
 * chosen ones, and use the plain file system to prepare files or see what really reached the disk.
 */
#include "engine/Files/Files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/Files/FileSystem.h"
#include "engine/Files/TemporaryFolder.h"
#include "tests/support/FaultInjectingFileSystem.h"
#include "tests/support/NotInWasm.h"

namespace rue::engine {
namespace {

// Returns a view, not a copy. Passing a literal makes a temporary string that lasts until the end
// of the full expression, so the result can go straight into Write but must not be kept in a
// variable.
std::span<const std::byte> AsBytes(const std::string& text) {
    return std::as_bytes(std::span(text.data(), text.size()));
}

std::string ReadAll(FileSystem& fs, const std::string& path) {
    auto file = fs.OpenRead(path);
    std::string text;
    std::byte buffer[3];  // small on purpose: several reads
    // Read returns how many bytes it delivered and zero at the end. Only that many are appended,
    // since the rest of the buffer may hold bytes from the round before.
    for (std::size_t got; (got = file->Read(buffer)) > 0;) {
        text.append(reinterpret_cast<const char*>(buffer), got);
    }
    return text;
}

void WriteFile(FileSystem& fs, const std::string& path, const std::string& text) {
    auto file = fs.CreateTruncate(path);
    file->Write(AsBytes(text));
    file->Sync();
    file->Close();
}

TEST(FilesTest, JoinFollowsThePlatformRule) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    // An absolute second path replaces the first, an empty first part adds no slash, and an
    // existing trailing slash is not doubled.
    const Case cases[] = {
        {"/data", "data_0.qel", "/data/data_0.qel"},
        {"/data/", "data_0.qel", "/data/data_0.qel"},
        {"rel/dir", "x", "rel/dir/x"},
        {"", "x", "x"},
        {"/data", "/etc/x", "/etc/x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        EXPECT_EQ(Files::Join(c.a, c.b), c.joined);
    }
}

// Members are initialised in the order they are declared, so files has to come after the folder
// and file system it is built from.
class PosixFileSystemTest : public ::testing::Test {
protected:
    engine::TemporaryFolder folder;
    PosixFileSystem fs;
    Files files{fs, folder.Path()};
};

TEST_F(PosixFileSystemTest, CreateWriteReadRenameDelete) {
    const std::string a = files.PathOf("a.bin");
    const std::string b = files.PathOf("b.bin");
    EXPECT_FALSE(files.Exists(a));
    WriteFile(fs, a, "hello, street");
    EXPECT_TRUE(files.Exists(a));
    EXPECT_EQ(ReadAll(fs, a), "hello, street");

    // Shorter than the 13 characters written before, so any left over from the old content would
    // show at the end.
    WriteFile(fs, a, "short");
    EXPECT_EQ(ReadAll(fs, a), "short") << "create-or-truncate drops the old content";

    WriteFile(fs, b, "old b");
    files.Rename(a, b);
    EXPECT_FALSE(files.Exists(a));
    EXPECT_EQ(ReadAll(fs, b), "short") << "a rename replaces its target";
    // On POSIX a rename is only sure to survive a crash once the folder itself is synced. The test
    // can show only that the call succeeds.
    files.SyncDataFolder();

    files.Delete(b);
    EXPECT_FALSE(files.Exists(b));
}

TEST_F(PosixFileSystemTest, FailuresCarryTheSystemError) {
    const std::string missing = files.PathOf("missing.bin");
    try {
        fs.OpenRead(missing);
        FAIL() << "opening a missing file must fail";
    } catch (const FileError& error) {
        EXPECT_EQ(error.ErrorCode(), ENOENT);
        EXPECT_EQ(error.Path(), missing);
        EXPECT_NE(std::string(error.what()).find("missing.bin"), std::string::npos);
    }
    EXPECT_THROW(files.Delete(missing), FileError);
    EXPECT_THROW(files.Rename(missing, files.PathOf("x")), FileError);
    // Creating a file does not create its parent folders; that is left to CreateDataFolder.
    EXPECT_THROW(fs.CreateTruncate(files.PathOf("no/such/folder/x")), FileError);
}

TEST_F(PosixFileSystemTest, AFolderIsNotAFile) {
    std::filesystem::create_directory(folder / "data_0.qel");
    // Exists asks for a file, so a folder that has the save's name counts as absent.
    EXPECT_FALSE(files.Exists(files.PathOf("data_0.qel")));
}

TEST_F(PosixFileSystemTest, CreatesTheDataFolderWithItsParents) {
    Files nested(fs, folder / "one/two/three");
    nested.CreateDataFolder();
    nested.CreateDataFolder();  // an existing folder is fine
    WriteFile(fs, nested.PathOf("x"), "x");
    EXPECT_TRUE(nested.Exists(nested.PathOf("x")));
}

TEST_F(PosixFileSystemTest, WhatIsNoRegularFileIsRefusedAtOnceAndNamed) {
    RUE_NOT_IN_WASM("named pipes and sockets");
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    const std::string target = folder / "target";
    WriteFile(fs, target, "the player's document");
    std::filesystem::create_symlink(target, folder / "link");
    // The obstacle text is expected twice: exact in Obstacle(), and somewhere inside the full
    // message of what().
    struct Case {
        std::string path;
        bool forReading;
        const char* obstacle;
        FileSystem::EntryKind kind;
    };
    // Without O_NONBLOCK and a type check, the pipe cases would wait forever.
    const Case cases[] = {
        {pipe, true, "is a named pipe, not a file", FileSystem::EntryKind::Other},
        {pipe, false, "is a named pipe, not a file", FileSystem::EntryKind::Other},
        {folder / "folder", true, "is a folder, not a file", FileSystem::EntryKind::Folder},
        {folder / "folder", false, "is a folder, not a file", FileSystem::EntryKind::Folder},
        {folder / "link", false, "is a symbolic link, not a file", FileSystem::EntryKind::Other},
        {"/dev/zero", true, "is a device, not a file", FileSystem::EntryKind::Other},
        {"/dev/null", false, "is a device, not a file", FileSystem::EntryKind::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.forReading ? " read" : " create"));
        try {
            if (c.forReading) {
                fs.OpenRead(c.path);
            } else {
                fs.CreateTruncate(c.path);
            }
            // ADD_FAILURE records the problem and lets the loop go on, where FAIL would leave the
            // test and skip the remaining cases.
            ADD_FAILURE() << "opened";
        } catch (const FileError& error) {
            EXPECT_EQ(error.Obstacle(), c.obstacle);
            EXPECT_EQ(error.Path(), c.path);
            EXPECT_NE(std::string(error.what()).find(c.obstacle), std::string::npos);
        }
        // The entry itself is judged, not what it points to: the link is Other although its target
        // is a File.
        EXPECT_EQ(fs.KindOf(c.path), c.kind);
    }
    EXPECT_EQ(ReadAll(fs, folder / "link"), "the player's document")
        << "a link is still read through, and its target was not truncated";
    EXPECT_EQ(fs.KindOf(target), FileSystem::EntryKind::File);
    EXPECT_EQ(fs.KindOf(folder / "missing"), FileSystem::EntryKind::Missing);
}

TEST_F(PosixFileSystemTest, ReadAtMostStopsPastItsLimit) {
    WriteFile(fs, folder / "ten", "0123456789");
    struct Case {
        std::string path;
        std::size_t limit;
        bool whole;
        std::size_t kept;
    };
    const Case cases[] = {
        {folder / "ten", 10, true, 10},
        {folder / "ten", 100, true, 10},
        {folder / "ten", 9, false, 10},
        {folder / "ten", 0, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        std::vector<std::byte> bytes;
        auto file = fs.OpenRead(c.path);
        // One byte past the limit is enough to tell a longer file from one that just fits. With
        // ten bytes and a limit of 9, ten are kept and the answer is false; with a limit of 10,
        // the same ten are the whole file.
        EXPECT_EQ(ReadAtMost(*file, c.limit, bytes), c.whole);
        EXPECT_EQ(bytes.size(), c.kept);
    }
}

TEST(FolderSyncTest, OnlyTheAnswersOfFileSystemsWithoutFolderSyncMeanUnsupported) {
    for (const int code : {EINVAL, ENOTSUP, EOPNOTSUPP, EBADF}) {
        EXPECT_TRUE(IsFolderSyncUnsupported(code)) << code;
    }
    // Real failures such as a full disk or a denied access must not pass for a missing feature,
    // and neither may 0, which means no error.
    for (const int code : {EIO, ENOSPC, EROFS, EACCES, 0}) {
        EXPECT_FALSE(IsFolderSyncUnsupported(code)) << code;
    }
}

// Wraps the real file system of the base fixture. Calls through faulty are counted and can fail,
// while calls through fs go around both.
class FaultInjectionTest : public PosixFileSystemTest {
protected:
    FaultInjectingFileSystem faulty{fs};
};

TEST_F(FaultInjectionTest, NumbersEveryOperationAndFailsTheChosenOne) {
    const std::string a = files.PathOf("a");
    faulty.Inject(
        {.operation = 3, .mode = FaultInjectingFileSystem::Mode::Once, .errorCode = ENOSPC});
    auto file = faulty.CreateTruncate(a);  // 1
    file->Write(AsBytes("abc"));           // 2
    try {
        file->Sync();  // 3
        FAIL() << "the third operation must fail";
    } catch (const FileError& error) {
        EXPECT_EQ(error.ErrorCode(), ENOSPC);
    }
    file->Close();                  // 4: a single failure passes again
    EXPECT_TRUE(faulty.Exists(a));  // 5
    // The failed sync keeps its number, so the count is five and not four.
    EXPECT_EQ(faulty.OperationCount(), 5);
    EXPECT_EQ(faulty.FailuresInjected(), 1);
    // Operations are numbered from 1 but the journal is indexed from 0, so entry 2 is operation 3.
    EXPECT_EQ(faulty.Journal()[2], "3 sync " + a + " FAILED");
    EXPECT_EQ(faulty.OpenFiles(), 0);
}

TEST_F(FaultInjectionTest, FromThenOnFailsEverythingAfterUntilHealed) {
    const std::string a = files.PathOf("a");
    // Written through fs, so these steps use up no numbers: Exists below is operation 1 and Delete
    // is operation 2, the first to fail.
    WriteFile(fs, a, "kept");
    faulty.Inject({.operation = 2, .mode = FaultInjectingFileSystem::Mode::FromThenOn});
    EXPECT_TRUE(faulty.Exists(a));
    EXPECT_THROW(faulty.Delete(a), FileError);
    EXPECT_THROW(faulty.Rename(a, files.PathOf("b")), FileError);
    EXPECT_THROW(faulty.OpenRead(a), FileError);
    EXPECT_THROW(faulty.SyncFolder(folder.Path()), FileError);
    EXPECT_TRUE(fs.Exists(a)) << "failed operations never reach the real files";
    // Ends the failing, so the same file can be read through the wrapper again.
    faulty.Heal();
    EXPECT_EQ(ReadAll(faulty, a), "kept");
    EXPECT_EQ(faulty.OpenFiles(), 0);
}

TEST_F(FaultInjectionTest, APartialWriteLeavesHalfTheBytesLikeAFillingDisk) {
    const std::string a = files.PathOf("a");
    // Creating the file is operation 1, so the fault meets the write. Half of its eight bytes get
    // through before the error, which leaves 1234.
    faulty.Inject({.operation = 2, .errorCode = ENOSPC, .partialWrite = true});
    {
        auto file = faulty.CreateTruncate(a);
        EXPECT_EQ(faulty.OpenFiles(), 1);
        EXPECT_THROW(file->Write(AsBytes("12345678")), FileError);
        // Destroyed without Close: still released.
    }
    EXPECT_EQ(faulty.OpenFiles(), 0);
    EXPECT_EQ(ReadAll(fs, a), "1234");
}

}  // namespace
}  // namespace rue::engine
