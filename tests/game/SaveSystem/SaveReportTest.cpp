/*
 * Checks the readable report on a save file, from the file on disk through SaveReport::Read to its
 * text and JSON forms. The fixture holds one known save, which the tests encode, damage or pad
 * before Write puts it in a temporary folder. Files that can be parsed give a report, with notes
 * on whatever is odd about them; the others throw SaveReportError with a single line that starts
 * with the given name. Tests change the fixture's data in place, so what a file holds depends on
 * whether it was encoded before or after the change.
 */
#include "game/SaveSystem/SaveReport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "engine/Core/DateTime.h"
#include "engine/Files/TemporaryFolder.h"
#include "tests/support/NotInWasm.h"

namespace rue {
namespace {

class SaveReportTest : public ::testing::Test {
protected:
    // Three upgrade and two manager flags make a layout of 216 + 5 = 221 bytes, 229 with the
    // footer. The shops' last updates are one second apart, so a report that mixed up two records
    // would show it.
    SaveReportTest() {
        data.version = 1;
        data.value = BigFloat::FromFields(1.5f, 12);
        data.previousRuns = BigFloat::FromFields(7.25f, 30);
        data.currentRun = BigFloat::FromFields(250.0f, 0);  // as stored, not normalised
        data.bonusFlags = {true, false, true};
        data.managerFlags = {false, true};
        for (int i = 0; i < 12; ++i) {
            data.shops.push_back(
                {i + 1, i == 0, i == 1, engine::DateTime{2024, 5, 1, 14, 3, i}.ToTicks()});
        }
        data.saveTicks = engine::DateTime{2024, 5, 1, 14, 5, 0}.ToTicks();
    }

    std::string Write(const std::string& name, std::vector<std::byte> bytes) {
        const std::string path = folder / name;
        // The stream is a temporary that is closed at the end of this statement, so the file is
        // complete when the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    std::string FailureOf(const std::string& path) {
        try {
            // The name shown is fixed whatever the path, so messages begin with "data_0.qel" for
            // files called something else.
            SaveReport::Read(fileSystem, path, "data_0.qel");
        } catch (const SaveReportError& error) {
            return error.what();
        }
        return "(read)";
    }

    engine::TemporaryFolder folder;
    engine::PosixFileSystem fileSystem;
    SaveData data;
};

TEST_F(SaveReportTest, ShowsEveryFieldAsStoredAndAsThePlayerReadsIt) {
    const std::string path = Write("data_0.qel", SaveFile::Encode(data));
    const SaveReport report = SaveReport::Read(fileSystem, path, "data_0.qel");
    const std::string text = report.ToText();
    // Most entries include their line break, so extra text at the end of a line makes the search
    // fail.
    for (const char* line : {
             "data_0.qel: 229 bytes (216 + 3 upgrades + 2 managers + 8 footer)\n",
             "version        1\n",
             "money          1.5e12 = 1.500 trillion\n",
             "previous runs  7.25e30 = 7.250 nonillion\n",
             "current run    250e0 = 250.00\n",
             "upgrades       3 flags, 2 purchased: 0 2\n",
             "  flags        101\n",
             "managers       2 flags, 1 purchased: 1\n",
             "shops          12 records\n",
             "   1 Bakery               owned      1  running     manual    last update "
             "2024-05-01 14:03:00\n",
             "  12 Jewelry Store        owned     12  not running manual    last update "
             "2024-05-01 14:03:11\n",
             "save time      2024-05-01 14:05:00\n",
             "footer         checksum matches\n",
         }) {
        EXPECT_NE(text.find(line), std::string::npos) << "missing: " << line << "in:\n" << text;
    }
    EXPECT_EQ(text.find("note:"), std::string::npos);

    const auto json = report.ToJson();
    EXPECT_EQ(json["size"], 229);
    EXPECT_EQ(json["footer"], "matches");
    EXPECT_EQ(json["money"]["mantissa"], 1.5f);
    EXPECT_EQ(json["money"]["exponent"], 12);
    EXPECT_EQ(json["money"]["text"], "1.500 trillion");
    EXPECT_EQ(json["upgrades"], (std::vector<bool>{true, false, true}));
    EXPECT_EQ(json["shops"].size(), 12u);
    // The JSON list counts from 0 while the text counts from 1: index 1 is the second shop.
    EXPECT_EQ(json["shops"][1]["name"], "Cheese Shop");
    EXPECT_EQ(json["shops"][1]["isAuto"], true);
    EXPECT_EQ(json["shops"][1]["lastUpdate"], "2024-05-01 14:03:01");
    EXPECT_EQ(json["saveTicks"], data.saveTicks);
    EXPECT_EQ(json["trailingBytes"], 0);
}

TEST_F(SaveReportTest, UnreadableFilesGiveOneLineWithTheReason) {
    auto bytes = SaveFile::Encode(data);
    // With five flags the records start at byte 45, and the seventh covers bytes 129 to 142.
    EXPECT_EQ(FailureOf(Write("cut", {bytes.begin(), bytes.begin() + 140})),
              "data_0.qel: not a save file: ends at byte 140, inside shop record 7 of 12");
    EXPECT_EQ(FailureOf(folder / "missing"), "data_0.qel: cannot open: No such file or directory");
    // Changes the low byte of the count from 12 to 13. The footer's checksum no longer matches
    // either, but the layout error is the one reported.
    bytes[41] = std::byte{13};  // the shop count, at 36 + B + M
    EXPECT_EQ(FailureOf(Write("thirteen", bytes)),
              "data_0.qel: not a save file: shop count 13 at byte 41 is above 12");
}

TEST_F(SaveReportTest, NotesTrailingBytesZerosAndDatesOutsideTheCalendar) {
    auto bytes = SaveFile::EncodeLayout(data);
    // resize adds five zero bytes; as there is no footer, they count as trailing bytes after the
    // save time.
    bytes.resize(bytes.size() + 5);
    std::string text = SaveReport::Read(fileSystem, Write("long", bytes), "long").ToText();
    EXPECT_NE(text.find("after the save time: 5 bytes, ignored"), std::string::npos) << text;

    const SaveReport zeros =
        SaveReport::Read(fileSystem, Write("zeros", std::vector<std::byte>(221)), "zeros");
    EXPECT_NE(zeros.ToText().find("note: every byte is zero"), std::string::npos);
    EXPECT_EQ(zeros.ToJson()["allZero"], true);

    // A negative tick count matches no date, so the report shows the raw number in its place.
    data.saveTicks = -5;
    text = SaveReport::Read(fileSystem, Write("odd", SaveFile::Encode(data)), "odd").ToText();
    EXPECT_NE(text.find("save time      (not a date: -5 ticks)"), std::string::npos) << text;
}

TEST_F(SaveReportTest, SaysWhatTheFooterAndTheMoneyTellOfTheFile) {
    // Encoded before the money is replaced below, so this file's amounts are all numbers and its
    // checksum is the one thing wrong with it.
    auto damaged = SaveFile::Encode(data);
    // Byte 5 is in the money's mantissa: the flip turns 1.5 into about 1.5005, a plausible amount
    // that nothing but the checksum gives away.
    damaged[5] ^= std::byte{0x10};
    data.value = BigFloat::FromFields(std::numeric_limits<float>::quiet_NaN(), 0);
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        const char* line;
        const char* json;
    };
    const Case cases[] = {
        {"older", SaveFile::EncodeLayout(data),
         "footer         none (an older or hand-made file: read as it is)\n", "none"},
        {"damaged", damaged,
         "footer         checksum does not match: the file is damaged and the game skips it\n",
         "mismatch"},
        {"nan", SaveFile::Encode(data),
         "note: an amount of money is not a number: the game skips the file\n", "matches"},
    };
    // The older file carries the NaN too, since it is encoded after the change; its case looks at
    // the footer alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SaveReport report = SaveReport::Read(fileSystem, Write(c.name, c.bytes), c.name);
        EXPECT_NE(report.ToText().find(c.line), std::string::npos) << report.ToText();
        EXPECT_EQ(report.ToJson()["footer"], c.json);
    }
}

TEST_F(SaveReportTest, RefusesAtOnceWhatIsNoRegularFileOrLargerThanAnySave) {
    RUE_NOT_IN_WASM("named pipes and a sparse file of 4 GiB");
    const std::string pipe = folder / "pipe";
    // Opening a pipe for reading normally waits until something opens it for writing, so the kind
    // of file has to be known first or the test would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    const std::string huge = folder / "huge";
    // The file still begins with a whole, valid save, so its size is the one reason left to refuse
    // it. It is a single byte over the limit, which tests the limit itself.
    std::filesystem::resize_file(Write("huge", SaveFile::Encode(data)),
                                 SaveFile::MaxFileSize + 1);  // sparse: costs no disk
    struct Case {
        std::string path;
        const char* message;
    };
    const Case cases[] = {
        {pipe, "data_0.qel: cannot open: is a named pipe, not a file"},
        {folder / "folder", "data_0.qel: cannot open: is a folder, not a file"},
        {"/dev/zero", "data_0.qel: cannot open: is a device, not a file"},
        {huge, "data_0.qel: not a save file: larger than 16777216 bytes, far more than any save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // /dev/zero has no end, so reading it to the end would not finish; a prompt answer here
        // shows it was refused by its kind.
        EXPECT_EQ(FailureOf(c.path), c.message);
    }
}

}  // namespace
}  // namespace rue
