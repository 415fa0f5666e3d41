// The settings' Export and Import of save codes as a player uses them: the
// code on the clipboard, what the confirmation says, the street restarting
// from the imported save, and a refused code changing nothing.

#include <gtest/gtest.h>

#include <string>

#include "engine/Files/BinaryReader.h"
#include "engine/Files/MemoryFile.h"
#include "engine/Files/TemporaryFolder.h"
#include "game/BigFloat/Conversions.h"
#include "game/DataAssets/Currency.h"
#include "game/Generators/Generator.h"
#include "game/SaveSystem/SaveCode.h"
#include "game/Scenes/GameScene.h"
#include "tests/game/SaveSystem/FolderSnapshot.h"
#include "tests/layout/LayoutGame.h"

namespace rue::testing {
namespace {

constexpr const char* ImportWindow = "Import Window/Panel/Details";

class SaveCodeScreensTest : public ::testing::Test {
protected:
    // A missing element yields a fixed text instead of a failure, so the same comparison can also
    // check that a window has closed. The text is copied because the dump ends with the call.
    std::string Text(std::string_view pathEnd) {
        const engine::UIDump dump = game.Dump();
        const engine::DumpedElement* element = dump.Find(pathEnd);
        return element != nullptr ? element->text : "(not on screen)";
    }
    // Starts from the street with no menu open, since the first tap needs the Menu Button within
    // reach.
    void OpenSettings() {
        game.Frames(5);
        game.Tap("Menu Button");
        game.Tap("Settings Button");
    }
    std::string Slot(int slot) const {
        return folder.Path() + "/data_" + std::to_string(slot) + ".qel";
    }

    // The game uses the folder and the clock, so both are declared before it; members are
    // destroyed in reverse, and the game quits while they still exist.
    engine::TemporaryFolder folder;
    engine::FakeClock clock{638'700'000'000'000'000LL};
    LayoutGame game{{540, 960}, folder.Path(), clock};
};

TEST_F(SaveCodeScreensTest, AnExportedCodeImportedLaterBringsItsGameBack) {
    // 4.7 times 10 to the 16th is the 47.000 quadrillion the confirmation must show later.
    game.Game().Economy().Currency().SetValue(BigFloat(4.7f, 16));
    game.Game().Shop(GeneratorType::Wine).Init(12, false, false, clock.NowTicks());
    OpenSettings();
    game.Tap("SettingsMenu/Panel/ExportSave");
    EXPECT_EQ(Text("SaveCodeStatus"), "Save code copied to the clipboard.");
    const std::string code = game.Clipboard().GetText().value_or("");
    const Bytes exported = ReadFile(Slot(0));
    // The code must carry the save file of slot 0 byte for byte.
    EXPECT_EQ(SaveCode::Decode(code), exported);

    // Later on the game has moved on.
    game.Tap("SettingsMenu/Panel/CloseButton");
    // Money and units now differ from the exported ones, so finding 12 units again can only come
    // from the import.
    game.Game().Economy().Currency().SetValue(BigFloat(1.0f, 3));
    game.Game().Shop(GeneratorType::Wine).Init(30, false, false, clock.NowTicks());
    OpenSettings();
    game.Tap("SettingsMenu/Panel/ImportSave");
    const std::string details = Text(ImportWindow);
    EXPECT_NE(details.find("Money: 47.000 quadrillion"), std::string::npos) << details;
    // Two shops: Wine, set above, and the one a new game already owns.
    EXPECT_NE(details.find("Shops owned: 2 of 12"), std::string::npos) << details;
    EXPECT_NE(details.find("Reputation: 0"), std::string::npos) << details;

    game.Tap("Import Window/Panel/Confirm/Import");
    game.Frames(5);
    EXPECT_EQ(ReadFile(Slot(0)), exported);
    EXPECT_EQ(game.Game().Shop(GeneratorType::Wine).Owned(), 12)
        << "the street restarts from the imported save";
    // Compared bit for bit: neither rounding in the code nor income since the restart may have
    // changed the amount.
    EXPECT_TRUE(SameBits(game.Game().Economy().Currency().Value(), BigFloat(4.7f, 16)));
    EXPECT_EQ(Text(ImportWindow), "(not on screen)");

    // The game it replaced was saved as it was just before the import.
    const Bytes replaced = ReadFile(Slot(1));
    engine::MemoryReadableFile file(replaced);
    engine::BinaryReader reader(file);
    // The shops in the file count from 0, so index 2 is Wine, with the 30 units it had just before
    // the import.
    EXPECT_EQ(SaveFile::Read(reader).shops[2].owned, 30);
}

TEST_F(SaveCodeScreensTest, ARefusedCodeSaysWhyAndChangesNothing) {
    OpenSettings();
    game.Tap("SettingsMenu/Panel/ExportSave");
    const std::string code = game.Clipboard().GetText().value_or("");
    // Taken after the export, so whatever the export wrote is already part of the picture.
    const auto before = ReadFolder(folder.Path());
    const struct {
        std::string clipboard;
        std::string reason;
    } cases[] = {
        {code.substr(0, code.size() - 8), "The code is cut short"},
        {"nothing to see here", "This is not a save code of this game"},
        {"  \n", "The clipboard holds no text"},
    };
    for (const auto& c : cases) {
        game.Clipboard().SetText(c.clipboard);
        game.Tap("SettingsMenu/Panel/ImportSave");
        const std::string details = Text(ImportWindow);
        EXPECT_NE(details.find("This code cannot be imported."), std::string::npos) << details;
        EXPECT_NE(details.find(c.reason), std::string::npos) << details;
        // A refused code offers OK but no Import, so the player cannot confirm it.
        EXPECT_EQ(Text("Import Window/Panel/Confirm/Import"), "(not on screen)");
        // The window must close before the next round, which taps ImportSave again.
        game.Tap("Import Window/Panel/OK");
        EXPECT_EQ(Text(ImportWindow), "(not on screen)");
    }
    EXPECT_EQ(ReadFolder(folder.Path()), before);
}

}  // namespace
}  // namespace rue::testing
