/*
 * Follows a save through its text form: the running game is exported as a code, decoded back to
 * bytes, checked, and written again as the newest slot. Play sets up a game with known contents,
 * TryImport runs decoding and import in turn, and Reason adds the check that a refusal leaves the
 * save folder as it was. Two layers of refusal are kept apart: SaveCodeError for the text of the
 * code, SaveFormatError for the save bytes inside it. After a successful import, Save holds back
 * until Load has run, so the order of those calls matters.
 */
#include "game/SaveSystem/SaveCode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/Text/Base64Url.h"
#include "game/BigFloat/Conversions.h"
#include "game/SaveSystem/SaveFile.h"
#include "game/SaveSystem/SaveSystem.h"
#include "tests/game/SaveSystem/FolderSnapshot.h"
#include "tests/game/SaveSystem/SessionFixture.h"

namespace rue {
namespace {

using testing::Bytes;
using testing::ReadFile;
using testing::ReadFolder;
using testing::SessionFixture;

class SaveCodeTest : public SessionFixture {
protected:
    SaveCodeTest() { Build(); }

    // The loop empties all twelve shops before three of them get units, so a second Play in the
    // same test leaves nothing of the first. Shops are stamped with the current clock time:
    // advance the clock before calling if two saves are to differ in time.
    void Play(float money, int jewelry) {
        economy.currency.SetValue(BigFloat(money, 15));
        economy.currency.SetPreviousRuns(BigFloat(4.0f, 0));
        economy.bonuses.SetIsPurchased(2);
        managers.SetIsPurchased(3);
        for (int type = 1; type <= 12; ++type) {
            Shop(type).Init(0, false, false, clock.NowTicks());
        }
        Shop(1).Init(25, true, false, clock.NowTicks());
        Shop(4).Init(3, false, true, clock.NowTicks());
        Shop(12).Init(jewelry, false, false, clock.NowTicks());
    }

    // What the settings' Import does with a code: decode, check, write.
    // Gives the reason a code is refused, or "" once it is imported.
    std::string TryImport(const std::string& code) {
        try {
            const Bytes bytes = SaveCode::Decode(code);
            // Import returns false for a failed write but throws for a save it refuses, so the two
            // outcomes give different texts.
            return saveSystem->Import(bytes) ? "" : "the write failed";
        } catch (const SaveCodeError& error) {
            return error.what();
        } catch (const SaveFormatError& error) {
            // The import's message starts with its verb, as in "is damaged: ...", so this prefix
            // completes the sentence that the cases compare in full.
            return std::string("the save in the code ") + error.what();
        }
    }

    // Meant for codes that must be refused: a successful import changes the folder and fails the
    // comparison.
    std::string Reason(const std::string& code) {
        const auto before = ReadFolder(folder.Path());
        const std::string reason = TryImport(code);
        EXPECT_EQ(ReadFolder(folder.Path()), before) << "a refused code changed the slots";
        return reason;
    }

    // Wraps any bytes in a code whose own checksum is right, so that a test gets past the code's
    // checks and reaches those on the save.
    static std::string CodeOf(const Bytes& saveBytes) { return SaveCode::Encode(saveBytes); }
};

// The code holds the newest save byte for byte; importing it writes those
// bytes as a new save, and the one it replaced moves down a slot.
TEST_F(SaveCodeTest, ExportThenImportGivesTheSameSaveAndKeepsTheOneItReplaces) {
    Play(4.25f, 7);
    const std::string code = saveSystem->ExportCode();
    ASSERT_TRUE(code.starts_with("RMS1-")) << code;
    const Bytes exported = ReadFile(Slot(0));
    // ExportCode leaves slot 0 holding the very bytes it put in the code, so the file can serve as
    // the reference.
    EXPECT_EQ(SaveCode::Decode(code), exported);

    clock.AdvanceSeconds(600);
    Play(9.5f, 40);
    ASSERT_TRUE(saveSystem->Save());
    const Bytes replaced = ReadFile(Slot(0));

    ASSERT_EQ(TryImport(code), "");
    EXPECT_EQ(ReadFile(Slot(0)), exported);
    EXPECT_EQ(ReadFile(Slot(1)), replaced);
    // The exported save moved from slot 0 to 1 with the later Save and to 2 with the import, so
    // the same bytes now sit in slots 0 and 2.
    EXPECT_EQ(ReadFile(Slot(2)), exported);

    // Until the import is loaded, memory holds the game it replaced: no save
    // may put that back on top.
    clock.AdvanceSeconds(30);
    // Save returns true even though it leaves slot 0 alone: being held back after an import does
    // not count as a failure.
    EXPECT_TRUE(saveSystem->Save());
    EXPECT_EQ(ReadFile(Slot(0)), exported);
    std::int64_t ticks = 0;
    saveSystem->Load(ticks);
    EXPECT_EQ(Shop(12).Owned(), 7);
    EXPECT_TRUE(SameBits(economy.currency.Value(), BigFloat(4.25f, 15)));
    ASSERT_TRUE(saveSystem->Save());
    // The clock has moved on since the export, so a save that is really written differs at least
    // in its save time.
    EXPECT_NE(ReadFile(Slot(0)), exported) << "saves go on once the import is loaded";
}

TEST_F(SaveCodeTest, TheSummaryShowsMoneyShopsReputationAndTime) {
    Play(4.25f, 7);
    const SaveSystem::Summary summary = saveSystem->Summarize(
        saveSystem->CheckOutsideSave(SaveCode::Decode(saveSystem->ExportCode())).data);
    EXPECT_TRUE(SameBits(summary.money, BigFloat(4.25f, 15)));
    // Counts shops that have units, not the units themselves: 25, 3 and 7 units make 3 shops, not
    // 35.
    EXPECT_EQ(summary.shopsOwned, 3);  // the bakery, shop 4 and the jewelry store
    EXPECT_EQ(summary.shopCount, 12);
    // floor(1 x sqrt(4 / 1)) with the fixture's constants.
    EXPECT_TRUE(SameBits(summary.reputation, BigFloat(2.0f))) << summary.reputation.ToString();
    EXPECT_EQ(summary.saveTicks, clock.NowTicks());
}

TEST_F(SaveCodeTest, BlanksAndLineBreaksInACodeAreIgnored) {
    Play(4.25f, 7);
    const std::string code = saveSystem->ExportCode();
    std::string wrapped = "  ";
    for (std::size_t i = 0; i < code.size(); i += 60) {
        // substr stops at the end of the code, so the last, shorter piece needs no special case.
        wrapped += code.substr(i, 60) + "\r\n";
    }
    EXPECT_EQ(SaveCode::Decode(wrapped), SaveCode::Decode(code));
}

// Every code that is not exactly one the game wrote is refused by the code's
// own checks, and nothing in the save set changes.
TEST_F(SaveCodeTest, AChangedTruncatedOrForeignCodeIsRefusedAndTheSlotsStayAsTheyWere) {
    Play(4.25f, 7);
    const std::string code = saveSystem->ExportCode();
    // A second save puts two slots in the folder, so a refused code that rotated them would show.
    clock.AdvanceSeconds(60);
    ASSERT_TRUE(saveSystem->Save());
    const auto before = ReadFolder(folder.Path());

    constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // The fixed seed gives the same draws on each run, so a failure can be repeated.
    std::mt19937 random(4);
    for (std::size_t i = 0; i < code.size(); ++i) {
        std::string changed = code;
        // Draws again until the character differs; about one draw in 64 would otherwise leave the
        // code whole, and decoding it would rightly not throw.
        do {
            changed[i] = Alphabet[random() % Alphabet.size()];
        } while (changed[i] == code[i]);
        ASSERT_THROW(SaveCode::Decode(changed), SaveCodeError)
            << "character " << i << ": " << changed;
        // None of these six characters occurs in the alphabet, and i % 6 keeps the index off the
        // literal's closing null.
        changed[i] = "!+/=.~"[i % 6];
        ASSERT_THROW(SaveCode::Decode(changed), SaveCodeError)
            << "character " << i << ": " << changed;
    }
    for (std::size_t length = 0; length < code.size(); ++length) {
        ASSERT_THROW(SaveCode::Decode(code.substr(0, length)), SaveCodeError) << length;
    }
    for (std::size_t length : {1, 5, 40, 330, 2000}) {
        std::string text;
        std::string base64 = "RMS1-";
        for (std::size_t i = 0; i < length; ++i) {
            // 32 plus 0 to 94 gives 32 to 126, the printable ASCII characters including the blank.
            text += static_cast<char>(32 + random() % 95);
            // This text has the right prefix and alphabet, so it has to be refused for what it
            // decodes to.
            base64 += Alphabet[random() % Alphabet.size()];
        }
        EXPECT_THROW(SaveCode::Decode(text), SaveCodeError) << text;
        EXPECT_THROW(SaveCode::Decode(base64), SaveCodeError) << base64;
    }
    EXPECT_EQ(ReadFolder(folder.Path()), before);

    // What each kind of refusal says.
    const struct {
        std::string code;
        std::string reason;
    } cases[] = {
        {"", "there is no code: the text is empty"},
        {"https://example.com/?q=1",
         "this is not a save code of this game (a code starts with RMS1-)"},
        {"RMS-" + code.substr(5),
         "this is not a save code of this game (a code starts with RMS1-)"},
        {"RMS2-" + code.substr(5),
         "the code was made by a newer version of the game (code format 2); update the game to "
         "import it"},
        {code.substr(0, 100), "the code is cut short: it holds 67 of the 246 bytes of its save"},
        {code.substr(0, 7), "the code is cut short: it is too short to hold a save"},
        {code.substr(0, 102), "the code is cut short: it holds 68 of the 246 bytes of its save"},
        {code.substr(0, code.size() - 1) +
             Alphabet[Alphabet.find(code.back()) ^ 1],  // a bit past the save's last byte
         "the code is damaged or cut short: its last characters are wrong"},
        {code.substr(0, 40) + "*" + code.substr(41),
         "the code is damaged: character 41 ('*') cannot be in a save code"},
        {code.substr(0, 40) + (code[40] == 'A' ? "B" : "A") + code.substr(41),
         "the code is damaged: its checksum does not match (a character was changed, added or "
         "lost)"},
        {code + "AAAA", "the code is damaged: it holds 3 bytes more than its save"},
    };
    // The byte counts of the cut codes: 100 characters are 5 of prefix and 95 of Base64, which
    // make 71 whole bytes. Four of those are not part of the save, which leaves 67. At 102
    // characters, 97 of Base64 make 72 bytes, so 68 of the save, and one character is left over
    // that cannot fill a byte.
    for (const auto& c : cases) {
        EXPECT_EQ(Reason(c.code), c.reason) << c.code;
    }
}

// A code that is whole can still carry bytes the game would not load from a
// slot: the import checks them as the loader does.
TEST_F(SaveCodeTest, ASaveTheLoaderWouldSkipIsRefusedByName) {
    Play(4.25f, 7);
    const Bytes good = SaveCode::Decode(saveSystem->ExportCode());
    SaveData data = saveSystem->Capture();

    Bytes damaged = good;
    // Byte 10 lies in the money's exponent (bytes 8 to 11), away from the counts, so the layout
    // still reads and the checksum is what refuses it.
    damaged[10] ^= std::byte{0x40};
    SaveData noNumber = data;
    noNumber.value = BigFloat::FromFields(std::numeric_limits<float>::quiet_NaN(), 0);
    SaveData extraUpgrade = data;
    extraUpgrade.bonusFlags.resize(12);
    // The added flags start as false; setting the last one makes the save claim an upgrade the
    // game lacks, and the message names its index.
    extraUpgrade.bonusFlags[11] = true;
    // This save has 22 flags in all, so its shop records start at byte 62; the third covers bytes
    // 90 to 103, and a cut at 100 falls inside it.
    const Bytes cut(good.begin(), good.begin() + 100);

    const struct {
        Bytes save;
        std::string reason;
    } cases[] = {
        {cut,
         "the save in the code is not a save file: ends at byte 100, inside shop record 3 "
         "of 12"},
        {damaged, "the save in the code is damaged: its checksum does not match its bytes"},
        {SaveFile::Encode(noNumber),
         "the save in the code is damaged: an amount of money in it is not a number"},
        {Bytes(SaveFile::SizeFor(0, 0), std::byte{0}),
         "the save in the code is empty: every byte of it is zero"},
        {SaveFile::Encode(extraUpgrade),
         "the save in the code does not fit this game: upgrade 11 is not in the game"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Reason(CodeOf(c.save)), c.reason);
    }
}

// A save without a footer (an older game's) is imported with one, so the
// next load takes it over the older slots that have one.
TEST_F(SaveCodeTest, ASaveWithoutAFooterGetsOneAndIsLoaded) {
    Play(4.25f, 7);
    const SaveData older = saveSystem->Capture();
    clock.AdvanceSeconds(600);
    Play(9.5f, 40);
    ASSERT_TRUE(saveSystem->Save());

    ASSERT_EQ(TryImport(CodeOf(SaveFile::EncodeLayout(older))), "");
    EXPECT_EQ(ReadFile(Slot(0)), SaveFile::Encode(older));
    std::int64_t ticks = 0;
    saveSystem->Load(ticks);
    // Slot 0 is loaded although its save time is ten minutes older than that of slot 1: the slot
    // order decides, not the time.
    EXPECT_EQ(saveSystem->LoadedSlot(), 0);
    EXPECT_EQ(Shop(12).Owned(), 7);
}

TEST_F(SaveCodeTest, AnImportThatCannotBeWrittenLeavesTheSlotsAndSavesGoOn) {
    Play(4.25f, 7);
    const std::string code = saveSystem->ExportCode();
    const auto before = ReadFolder(folder.Path());
    // Lets the next file operation pass and fails the one after it with a full disk. The fault
    // does not stay, so the Save below needs no Heal.
    faulty.Inject({.operation = faulty.OperationCount() + 2, .errorCode = ENOSPC});
    EXPECT_EQ(TryImport(code), "the write failed");
    EXPECT_EQ(ReadFolder(folder.Path()), before);
    EXPECT_EQ(saveSystem->LastFailure().kind, SaveFailure::Kind::NoSpace);
    clock.AdvanceSeconds(30);
    // A failed import must not hold saves back as a successful one does, or the game would go on
    // without being saved.
    ASSERT_TRUE(saveSystem->Save());
    EXPECT_NE(ReadFile(Slot(0)), before.at("data_0.qel"));
}

}  // namespace
}  // namespace rue
