/*
 * Exercises saving and loading of a game session against real files in a folder. Most tests put a
 * known state into the session, save it or place a file in a slot by hand, then load and compare
 * the session with what was written. The fixture's clock moves only when a test advances it, so
 * the tick count a load returns tells which save it read, or that it started a new game. Disk
 * errors are injected by operation number, counted across the whole test.
 */
#include "game/SaveSystem/SaveSystem.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/Files/BinaryReader.h"
#include "engine/Files/MemoryFile.h"
#include "game/BigFloat/Conversions.h"
#include "game/SaveSystem/SaveFile.h"
#include "tests/game/SaveSystem/SessionFixture.h"

namespace rue {
namespace {

using testing::SessionFixture;

// A file that can't be opened gives an empty vector, not an error, so a missing slot shows up as a
// mismatch in the comparison that follows.
std::vector<std::byte> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. Stream buffer iterators also take whitespace bytes as they are.
    std::vector<char> chars((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    std::memcpy(bytes.data(), chars.data(), chars.size());
    return bytes;
}

// Writes straight to disk, past the save system and the fault injection, so it neither rotates the
// slots nor counts as an operation. The stream closes on return, so the bytes are in the file
// before a following load.
void WriteBytes(const std::string& path, const std::vector<std::byte>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Parses save bytes without touching the session, so a test can look into a slot and leave the
// game state alone.
SaveData Decode(const std::vector<std::byte>& bytes) {
    engine::MemoryReadableFile file(bytes);
    engine::BinaryReader reader(file);
    return SaveFile::Read(reader);
}

class SaveSystemTest : public SessionFixture {
protected:
    // Building here gives the tests of derived fixtures a finished session too. A fixture taken
    // directly from SessionFixture has to call Build itself.
    SaveSystemTest() { Build(); }

    // A state with something in every field.
    void Play() {
        // Three different values, so that fields swapped on the way to or from the file would be
        // noticed.
        economy.currency.SetValue(BigFloat(4.25f, 15));
        economy.currency.SetPreviousRuns(BigFloat(7.5f, 30));
        economy.currency.SetCurrentRun(BigFloat(1.125f, 16));
        for (int i : {1, 2, 5}) {
            economy.bonuses.SetIsPurchased(i);
        }
        for (int i : {0, 3, 11}) {
            managers.SetIsPurchased(i);
        }
        for (int type = 1; type <= 12; ++type) {
            // Each shop gets its own unit count and time, and the flags vary with the number. Shop
            // 6 has 16 units, is running and automatic, and was updated 6 seconds before Start;
            // shop 12 has 34 units.
            Shop(type).Init(type * 3 - 2, type % 2 == 0, type % 3 == 0,
                            Start - type * engine::Clock::TicksPerSecond);
        }
    }

    std::int64_t Load() {
        // Starts at -1, which no test expects, so a load that left the time unset would fail the
        // comparison.
        std::int64_t ticks = -1;
        saveSystem->Load(ticks);
        return ticks;
    }

    // Shop times are compared with the clock as it stands now, so call this before advancing the
    // clock after a load. Shop 1 is the exception among the shops: a new game owns one unit of it.
    void ExpectNewGame() {
        EXPECT_TRUE(SameBits(economy.currency.Value(), BigFloat()));
        EXPECT_TRUE(SameBits(economy.currency.PreviousRuns(), BigFloat()));
        EXPECT_TRUE(SameBits(economy.currency.CurrentRun(), BigFloat()));
        for (int i = 0; i < economy.bonuses.GetCount(); ++i) {
            EXPECT_FALSE(economy.bonuses.GetIsPurchased(i)) << "upgrade " << i;
        }
        for (int i = 0; i < managers.GetCount(); ++i) {
            EXPECT_FALSE(managers.GetIsPurchased(i)) << "manager " << i;
        }
        EXPECT_TRUE(SameBits(economy.reputation.BonusPerReputationPoint(),
                             economy.reputation.DefaultBonusPerReputationPoint()));
        for (int type = 1; type <= 12; ++type) {
            SCOPED_TRACE("shop " + std::to_string(type));
            EXPECT_EQ(Shop(type).Owned(), type == 1 ? 1 : 0);
            EXPECT_FALSE(Shop(type).IsRunning());
            EXPECT_FALSE(Shop(type).IsAuto());
            EXPECT_EQ(Shop(type).LastUpdate(), clock.NowTicks());
        }
    }
};

TEST_F(SaveSystemTest, NoFilesGiveANewGameSavedNow) {
    // The session is dirty before the load, so the checks show that a new game clears old state
    // and doesn't just leave a fresh session as it was.
    Play();
    EXPECT_EQ(Load(), clock.NowTicks());
    ExpectNewGame();
    EXPECT_EQ(bubbleRestarts, 1);
}

TEST_F(SaveSystemTest, RoundTripRestoresEverythingExactly) {
    Play();
    ASSERT_TRUE(saveSystem->Save());
    // Captured with the clock unmoved since the save, so it holds the same state as the file.
    const SaveData saved = saveSystem->Capture();
    EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(Slot(0))),
              SaveFile::WrittenSizeFor(10, 12));
    const std::int64_t savedAt = clock.NowTicks();

    // Wipes the session and moves the clock an hour on, so the values checked below can only come
    // from the file, not from memory or the current time.
    saveSystem->LoadDefaultData();
    clock.AdvanceSeconds(3600);
    EXPECT_EQ(Load(), savedAt);
    EXPECT_TRUE(SameBits(economy.currency.Value(), saved.value));
    EXPECT_TRUE(SameBits(economy.currency.PreviousRuns(), saved.previousRuns));
    EXPECT_TRUE(SameBits(economy.currency.CurrentRun(), saved.currentRun));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(economy.bonuses.GetIsPurchased(i), i == 1 || i == 2 || i == 5) << i;
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(managers.GetIsPurchased(i), i == 0 || i == 3 || i == 11) << i;
    }
    // 1% + 10% + 25%, added in list order as buying them does.
    const BigFloat expected =
        economy.reputation.DefaultBonusPerReputationPoint() + BigFloat(0.1f) + BigFloat(0.25f);
    EXPECT_TRUE(SameBits(economy.reputation.BonusPerReputationPoint(), expected));
    for (int type = 1; type <= 12; ++type) {
        SCOPED_TRACE("shop " + std::to_string(type));
        EXPECT_EQ(Shop(type).Owned(), type * 3 - 2);
        EXPECT_EQ(Shop(type).IsRunning(), type % 2 == 0);
        EXPECT_EQ(Shop(type).IsAuto(), type % 3 == 0);
        EXPECT_EQ(Shop(type).LastUpdate(), Start - type * engine::Clock::TicksPerSecond);
    }
}

TEST_F(SaveSystemTest, EachSaveRotatesTheSet) {
    Play();
    // Six saves go into five slots, so the one made at Start has been pushed out by the end.
    for (int i = 0; i < 6; ++i) {
        ASSERT_TRUE(saveSystem->Save());
        clock.AdvanceSeconds(30);
    }
    // Saves at Start + 0, 30, ..., 150 s: slot 0 has the last, slot 4 the second.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(Decode(ReadBytes(Slot(slot))).saveTicks,
                  Start + (5 - slot) * 30 * engine::Clock::TicksPerSecond)
            << "slot " << slot;
    }
}

// What a watcher of the saves hears: every save before it is written, and
// once it is in the set only when it got there.
TEST_F(SaveSystemTest, AnObserverHearsEachSaveBeforeAndOnceWritten) {
    std::vector<std::pair<std::uint64_t, bool>> heard;
    // The list is captured by reference and must outlive every save made while this observer is
    // set. Fingerprints stand in for whole saves, which keeps the comparison short.
    saveSystem->SetObserver([&](const SaveData& data, bool written) {
        heard.emplace_back(SaveFile::Fingerprint(data), written);
    });
    Play();
    ASSERT_TRUE(saveSystem->Save());
    const SaveData first = Decode(ReadBytes(Slot(0)));
    // The fingerprint of what was read back from disk matches both calls, so the observer was
    // given exactly the data that was written.
    EXPECT_EQ(heard,
              (std::vector<std::pair<std::uint64_t, bool>>{{SaveFile::Fingerprint(first), false},
                                                           {SaveFile::Fingerprint(first), true}}));

    heard.clear();
    clock.AdvanceSeconds(30);
    // The count runs on from the first save, so the fault is set relative to it: the second
    // operation from here, the write of the temporary file.
    faulty.Inject({.operation = faulty.OperationCount() + 2, .errorCode = ENOSPC});
    EXPECT_FALSE(saveSystem->Save());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].second);
    EXPECT_NE(heard[0].first, SaveFile::Fingerprint(first)) << "a later save has its own time";
}

TEST_F(SaveSystemTest, LoadSaysWhichSlotItReadOrThatItStartedANewGame) {
    Load();
    EXPECT_EQ(saveSystem->LoadedSlot(), -1);
    EXPECT_EQ(saveSystem->LoadedSaveTicks(), clock.NowTicks());
    Play();
    ASSERT_TRUE(saveSystem->Save());
    // Moves the clock off the save time, so that Start can't be mistaken for the time of a new
    // game.
    clock.AdvanceSeconds(60);
    Load();
    EXPECT_EQ(saveSystem->LoadedSlot(), 0);
    EXPECT_EQ(saveSystem->LoadedSaveTicks(), Start);
}

TEST_F(SaveSystemTest, SlotZeroCutInsideTheShopsLoadsSlotOneWithItsOwnReputation) {
    Play();  // upgrades 2 and 5: +10% and +25% per point
    ASSERT_TRUE(saveSystem->Save());
    // Upgrade 8 stays purchased in the session as well, so loading slot 1 has to clear it, not
    // merely leave it unset.
    economy.bonuses.SetIsPurchased(8);  // +50%, only in the newer save
    economy.currency.SetValue(BigFloat(9.0f, 20));
    clock.AdvanceSeconds(30);
    ASSERT_TRUE(saveSystem->Save());

    auto newest = ReadBytes(Slot(0));
    // 135 bytes are kept: 62 ahead of the shop records, five whole records of 14 bytes and 3 bytes
    // of the sixth. The upgrade flags survive the cut, so a load that applied fields as it read
    // them would already have taken over upgrade 8.
    newest.resize(40 + 10 + 12 + 5 * 14 + 3);  // inside shop record 6
    WriteBytes(Slot(0), newest);
    EXPECT_EQ(Load(), Start);
    EXPECT_EQ(saveSystem->LoadedSlot(), 1);
    EXPECT_EQ(saveSystem->LoadedSaveTicks(), Start);
    EXPECT_FALSE(economy.bonuses.GetIsPurchased(8));
    EXPECT_TRUE(SameBits(economy.currency.Value(), BigFloat(4.25f, 15)));
    // The sum is 1% + 10% + 25% = 36%. Adding the +50% from the damaged slot would give 86%.
    EXPECT_TRUE(SameBits(
        economy.reputation.BonusPerReputationPoint(),
        economy.reputation.DefaultBonusPerReputationPoint() + BigFloat(0.1f) + BigFloat(0.25f)));
}

// A file written by hand into slot 0 (slot 1 holding the played state), and
// whether the game takes it.
struct HandMade {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and free of spaces and punctuation.
    const char* name;
    // May be shorter or longer than the game's own list; the same goes for the manager flags.
    std::vector<bool> bonusFlags;
    std::vector<bool> managerFlags;
    int shopCount;
    int trailingBytes;
    // True if the load uses slot 0, false if it must pass over it and read slot 1.
    bool taken;
};

class HandMadeSaveTest : public SaveSystemTest, public ::testing::WithParamInterface<HandMade> {};

TEST_P(HandMadeSaveTest, IsTakenOrSkippedForTheNextSlot) {
    const HandMade& c = GetParam();
    Play();
    ASSERT_TRUE(saveSystem->Save());  // the fallback, in slot 1 once the file below is in slot 0
    std::filesystem::rename(Slot(0), Slot(1));

    SaveData data;
    data.version = 1;
    data.value = BigFloat(3.0f, 3);
    data.bonusFlags = c.bonusFlags;
    data.managerFlags = c.managerFlags;
    for (int i = 0; i < c.shopCount; ++i) {
        // Five units occur neither in the played state (1, 4, 7 up to 34) nor in a new game (0 or
        // 1), so a matching count must come from this file.
        data.shops.push_back({5, false, true, Start - 77});
    }
    // Earlier than the fallback, which was saved at Start, so the returned ticks tell the two
    // slots apart.
    data.saveTicks = Start - 1000;
    auto bytes = SaveFile::EncodeLayout(data);
    // The extra bytes go in before the footer, which therefore still ends the file. Added after
    // it, they would test a misplaced footer instead.
    bytes.insert(bytes.end(), static_cast<std::size_t>(c.trailingBytes), std::byte{0x5A});
    SaveFile::AppendFooter(bytes);
    WriteBytes(Slot(0), bytes);

    clock.AdvanceSeconds(60);
    const std::int64_t ticks = Load();
    if (!c.taken) {
        EXPECT_EQ(ticks, Start) << "slot 1 was read";
        EXPECT_TRUE(SameBits(economy.currency.Value(), BigFloat(4.25f, 15)));
        return;
    }
    EXPECT_EQ(ticks, Start - 1000);
    EXPECT_TRUE(SameBits(economy.currency.Value(), BigFloat(3.0f, 3)));
    for (int i = 0; i < economy.bonuses.GetCount(); ++i) {
        // The size check comes first because the file's list can be shorter than the game's. A
        // flag the file lacks must end up false, even where the played state had set it.
        const bool inFile = i < static_cast<int>(c.bonusFlags.size()) && c.bonusFlags[i];
        EXPECT_EQ(economy.bonuses.GetIsPurchased(i), inFile) << "upgrade " << i;
    }
    for (int i = 0; i < managers.GetCount(); ++i) {
        const bool inFile = i < static_cast<int>(c.managerFlags.size()) && c.managerFlags[i];
        EXPECT_EQ(managers.GetIsPurchased(i), inFile) << "manager " << i;
    }
    for (int type = 1; type <= 12; ++type) {
        SCOPED_TRACE("shop " + std::to_string(type));
        // With three records, shops 1 to 3 come from the file and 4 to 12 start new; with none,
        // shop 1 also falls back to its single unit.
        if (type <= c.shopCount) {
            EXPECT_EQ(Shop(type).Owned(), 5);
            EXPECT_TRUE(Shop(type).IsAuto());
            EXPECT_EQ(Shop(type).LastUpdate(), Start - 77);
        } else {
            // Not in the file: as a new game has it.
            EXPECT_EQ(Shop(type).Owned(), type == 1 ? 1 : 0);
            EXPECT_FALSE(Shop(type).IsRunning());
            EXPECT_FALSE(Shop(type).IsAuto());
            EXPECT_EQ(Shop(type).LastUpdate(), clock.NowTicks());
        }
    }
}

// Upgrades 0, 2 and 7, a different set from the 1, 2 and 5 of the played state.
const std::vector<bool> ThreeOfTen = {true,  false, true, false, false,
                                      false, false, true, false, false};
const std::vector<bool> TwelveManagers(12, true);

// The cases sit around the limits of ten upgrades, twelve managers and twelve shops. Flags past
// the end are harmless while false, but a true one, such as upgrade index 11 or manager index 12,
// makes the load skip the file, as does a thirteenth shop record. Lists that are too short are
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandMadeSaveTest,
    ::testing::Values(
        HandMade{"FullSave", ThreeOfTen, TwelveManagers, 12, 0, true},
        HandMade{
            "FewerUpgradeFlagsLeaveTheRestUnpurchased", {true, true, true}, {true}, 12, 0, true},
        HandMade{"ExcessFalseFlagsAreIgnored", std::vector<bool>(14, false),
                 std::vector<bool>(20, false), 12, 0, true},
        HandMade{
            "AnExcessTrueUpgradeIsSkipped",
            {false, false, false, false, false, false, false, false, false, false, false, true},
            {},
            12,
            0,
            false},
        HandMade{"AnExcessTrueManagerIsSkipped", {}, std::vector<bool>(13, true), 12, 0, false},
        HandMade{"ShopCountThirteenIsSkipped", ThreeOfTen, {}, 13, 0, false},
        HandMade{"TrailingBytesAreIgnored", ThreeOfTen, {}, 12, 64, true},
        HandMade{"FewerShopRecordsLeaveTheOthersNew", ThreeOfTen, {}, 3, 0, true},
        HandMade{"NoShopRecordAtAll", {}, {}, 0, 0, true}),
    [](const ::testing::TestParamInfo<HandMade>& info) { return std::string(info.param.name); });

TEST(SaveSystemListsTest, AnOlderSaveWithFewerUpgradesLoadsIntoALongerList) {
    // Written with ten upgrades (three purchased), read with twelve.
    SaveData data;
    data.version = 1;
    data.bonusFlags = ThreeOfTen;
    data.shops.resize(12);
    data.saveTicks = SessionFixture::Start;
    auto twelve = testing::TenUpgrades();
    // Added at the end, so the first ten upgrades keep the indices the older file refers to.
    twelve.emplace_back(GeneratorType::All, 3.0f, MultiplierType::Profit, BigFloat(1.0f, 9));
    twelve.emplace_back(GeneratorType::All, 3.0f, MultiplierType::Speed, BigFloat(1.0f, 10));
    // A session with its own upgrade list, created inside a plain test. TestBody is overridden
    // only because the base leaves it pure virtual; the test uses the object without running it.
    struct Longer : SessionFixture {
        explicit Longer(std::vector<BuyableBonus> upgrades) : SessionFixture(std::move(upgrades)) {}
        void TestBody() override {}
    } longer(std::move(twelve));
    longer.Build();
    WriteBytes(longer.saveSystem->Slots()->PathOf(0), SaveFile::Encode(data));
    std::int64_t ticks = 0;
    longer.saveSystem->Load(ticks);
    EXPECT_EQ(ticks, SessionFixture::Start);
    ASSERT_EQ(longer.economy.bonuses.GetCount(), 12);
    for (int i = 0; i < 12; ++i) {
        // The bound is tested before the lookup because the list has only ten entries; upgrades 10
        // and 11 must come out unpurchased.
        EXPECT_EQ(longer.economy.bonuses.GetIsPurchased(i), i < 10 && ThreeOfTen[i]) << i;
    }
}

TEST_F(SaveSystemTest, ASaveWithAShopAtMinusOneUnitsLoadsAsItIs) {
    // The first load of a session, as at start-up: nothing computed yet.
    SaveData data;
    data.version = 1;
    data.value = BigFloat(3.0f, 3);
    data.shops.assign(12, {});
    // A new game would give shop 1 one unit, so -1 shows that the value was neither corrected nor
    // replaced on loading.
    data.shops[0] = {-1, false, false, Start - 77};
    data.saveTicks = Start - 1000;
    WriteBytes(Slot(0), SaveFile::Encode(data));
    EXPECT_EQ(Load(), Start - 1000) << "the file was discarded";
    EXPECT_EQ(Shop(1).Owned(), -1);
    EXPECT_EQ(Shop(1).LastUpdate(), Start - 77);
    EXPECT_TRUE(SameBits(economy.currency.Value(), BigFloat(3.0f, 3)));
}

TEST_F(SaveSystemTest, AFileOfZerosNeverReplacesAnOlderSave) {
    Play();
    ASSERT_TRUE(saveSystem->Save());
    std::filesystem::rename(Slot(0), Slot(1));
    // What a power cut can leave: the right size, every byte zero.
    WriteBytes(Slot(0), std::vector<std::byte>(SaveFile::SizeFor(10, 12), std::byte{0}));
    // Ten minutes separate the save in slot 1 from the present, so reading it and starting a new
    // game give different ticks.
    clock.AdvanceSeconds(600);
    EXPECT_EQ(Load(), Start) << "slot 1 loads, with its real save time";
    EXPECT_EQ(Shop(1).Owned(), 1);
    EXPECT_EQ(Shop(12).Owned(), 34);

    // Zeros everywhere: a new game saved now, not one saved in year 1.
    std::filesystem::remove(Slot(1));
    EXPECT_EQ(Load(), clock.NowTicks());
    ExpectNewGame();
}

TEST_F(SaveSystemTest, LoadRemovesWhatAnInterruptedSaveLeft) {
    Play();
    ASSERT_TRUE(saveSystem->Save());
    // Two bytes stand for a save that stopped partway. The load must remove them and still read
    // the complete save in slot 0.
    WriteBytes(saveSystem->Slots()->TempPath(), {std::byte{1}, std::byte{2}});
    Load();
    EXPECT_FALSE(posix.Exists(saveSystem->Slots()->TempPath()));
    EXPECT_EQ(Shop(12).Owned(), 34);
}

TEST_F(SaveSystemTest, AFailedSaveKeepsTheSetAndIsReportedAfterThreeInARow) {
    Play();
    ASSERT_TRUE(saveSystem->Save());
    clock.AdvanceSeconds(30);
    ASSERT_TRUE(saveSystem->Save());
    const auto slot0 = ReadBytes(Slot(0));
    const auto slot1 = ReadBytes(Slot(1));

    // Makes the unsaved state differ from both slots, so the save that finally succeeds can be
    // recognised by its value.
    economy.currency.SetValue(BigFloat(1.0f, 99));
    for (int failure = 1; failure <= 3; ++failure) {
        SCOPED_TRACE(failure);
        // Checked before each failure, so the notice must still be off after none, one and two; it
        // is expected only after the third.
        EXPECT_FALSE(saveSystem->ShowFailureNotice());
        // The write of the temporary file fails, half written, like a full disk.
        faulty.Inject(
            {.operation = faulty.OperationCount() + 2, .errorCode = ENOSPC, .partialWrite = true});
        EXPECT_FALSE(saveSystem->Save());
        EXPECT_EQ(saveSystem->ConsecutiveFailures(), failure);
        EXPECT_EQ(ReadBytes(Slot(0)), slot0);
        EXPECT_EQ(ReadBytes(Slot(1)), slot1);
        EXPECT_FALSE(SlotExists(2));
        EXPECT_FALSE(posix.Exists(saveSystem->Slots()->TempPath()));
        EXPECT_TRUE(log.Contains("Save failed (" + std::to_string(failure) + " in a row)"));
    }
    EXPECT_TRUE(saveSystem->ShowFailureNotice());

    // A rename failing is no different.
    faulty.Inject({.operation = faulty.OperationCount() + 11});  // renaming slot 0 to 1
    EXPECT_FALSE(saveSystem->Save());
    EXPECT_EQ(ReadBytes(Slot(0)), slot0);
    EXPECT_EQ(ReadBytes(Slot(1)), slot1);
    EXPECT_FALSE(SlotExists(2));

    faulty.Heal();
    ASSERT_TRUE(saveSystem->Save());
    EXPECT_FALSE(saveSystem->ShowFailureNotice());
    // Four attempts: three failed writes and one failed rename. The success also ends the run of
    // failures and turns the notice off.
    EXPECT_TRUE(log.Contains("Saved again after 4 failed attempts"));
    // The rotation resumes where it stood before the failures: the former slot 0 moves to slot 1,
    // and the new value takes slot 0.
    EXPECT_EQ(ReadBytes(Slot(1)), slot0);
    EXPECT_TRUE(SameBits(Decode(ReadBytes(Slot(0))).value, BigFloat(1.0f, 99)));
    EXPECT_EQ(faulty.OpenFiles(), 0);
}

TEST_F(SaveSystemTest, DeleteAllFilesLeavesNothingToLoad) {
    Play();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(saveSystem->Save());
    }
    saveSystem->DeleteAllFiles();
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(SlotExists(slot));
    }
    // The played state is still in memory, so the load has to reset it as well as find no files.
    Load();
    ExpectNewGame();
}

}  // namespace
}  // namespace rue
