#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"

#include "engine/Core/Log.h"
#include "engine/Files/Files.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/SaveSystem/SaveFile.h"
#include "game/SaveSystem/SaveSlots.h"

namespace rue {

class BuyableBonuses;
class BuyableManagers;
class Currency;
class GeneratorsManager;
class Reputation;

// Writes the economy state of the game (money, purchased upgrades and
// managers, the twelve shops, the time of saving) to the save set and reads
// it back at start-up. It holds none of that state itself: it lives in the
// data assets and the shops.
//
// Saving never loses what was saved before: the new file is written and
// synced aside, and only then joins the set (see SaveSlots). A failed save
// is logged, leaves the files as they were and is simply made again, from
// memory, at the next autosave, focus loss or quit; after three failures in
// a row the window shows a short notice until a save succeeds.
//
// Loading reads slot 0 to 4 and keeps the first file that is a whole save
// that fits the game's lists (see Load); otherwise it sets up a new game.
// A file whose footer does not match its bytes is damaged and skipped; so is
// one with money that is no number. A file without a footer (written by an
// older version of the game, or by hand) is read as it is, unless an older
// slot holds a save with a good footer: then it is kept only when its save
// time lies between that save's and a day from now, since a damaged file
// rarely keeps a believable one.
// Why the last save failed, for whoever tells the player what to do.
struct SaveFailure {
    enum class Kind {
        None,        // the last save went through
        NoSpace,     // the disk or a quota is full, or a file size limit is met
        Blocked,     // something other than a file (a folder) stands at `Path`
        NotAllowed,  // no permission
        ReadOnly,    // the folder lies on a read-only file system
        DeviceError  // anything else the system reported (an I/O error)
    };
    Kind kind = Kind::None;
    std::string path;    // the file the failing operation was about
    std::string detail;  // the system's words, e.g. "rename 'a' to 'b': No space left on device"

    // The kind of failure a FileError is.
    static SaveFailure Of(const engine::FileError& error);
};

class SaveSystem : public engine::Component {
public:
    static constexpr int FailuresBeforeNotice = 3;

    // The data assets must outlive the scene. `restartBubbleTimer` restarts
    // the wait before the next reward bubble from now; it runs after every
    // load and may be empty when no bubble manager is in the scene. `files`
    // is the data folder; without one (simulations, tests that must not
    // touch the player's saves) every load is a new game and saving writes
    // nothing. `files` and `log` must outlive the component.
    SaveSystem(Currency& currency, engine::Ref<GeneratorsManager> generatorsManager,
               BuyableBonuses& buyableBonuses, BuyableManagers& buyableManagers,
               std::function<void()> restartBubbleTimer, Reputation& reputation,
               const engine::Files* files, engine::Log& log);

    // Writes the present state as the newest save ("Save" for developers).
    // Returns false when the save failed; the failure is logged and the files
    // are as they were. Without a data folder, does nothing.
    bool Save();

    // Restores the state from the newest readable save, or sets up a new
    // game. `lastSaveDateTicks` receives the save time of the file read, or
    // the present time when none was. Never fails towards the caller.
    void Load(std::int64_t& lastSaveDateTicks);

    // A new game: no money, no upgrade, no manager, one bakery unit.
    void LoadDefaultData();

    // Deletes every file of the save set ("Delete all" for developers).
    // Raises the FileError of a file that could not be deleted.
    void DeleteAllFiles();

    // The present state as it would be written.
    SaveData Capture() const;

    // The bytes of the save Load would read now (the newest that is whole
    // and fits the game), exactly as they lie in their slot; nothing when
    // there is none (or no data folder).
    std::optional<std::vector<std::byte>> NewestSaveBytes() const;

    // The save code of the present state: saves first (the set rotates as
    // with every save), then gives the code of the newest save, which is
    // what was just written unless that save failed. With no save at all,
    // the code of the present state as it would be written.
    std::string ExportCode();

    // A save from outside the save set (a save code's) checked as Load
    // checks a slot: whole, with a matching footer if it has one, money
    // that is a number, not all zeros, and no upgrade or manager the game
    // does not have. Raises SaveFormatError saying, after "the save in the
    // code", what is wrong: "is damaged: its checksum does not match".
    DecodedSave CheckOutsideSave(std::span<const std::byte> bytes) const;

    // Makes `bytes`, once CheckOutsideSave accepts them, the newest save
    // through the same crash-safe write as every save, so the save it
    // replaces stays in the older slots. A save without a footer gets one,
    // so the next load believes it over the older slots. Raises
    // SaveFormatError for bytes it refuses and std::logic_error without a
    // data folder; false when the write failed (logged, LastFailure says
    // why, the slots are as they were). Once it succeeded, Save writes
    // nothing until the next Load: the state in memory is the one the import
    // replaced, and the caller loads the imported save (reloading the
    // scene, or Load).
    bool Import(std::span<const std::byte> bytes);

    // What a save holds, as the import confirmation shows it.
    struct Summary {
        BigFloat money;
        int shopsOwned = 0;  // shops with at least one unit
        int shopCount = SaveFile::ShopCount;
        BigFloat reputation;  // held, as the reputation screen counts it
        std::int64_t saveTicks = 0;
    };
    Summary Summarize(const SaveData& data) const;

    // Saves that failed since the last one that succeeded.
    int ConsecutiveFailures() const { return _consecutiveFailures; }
    // Why the last save failed (kind None when it went through).
    const SaveFailure& LastFailure() const { return _lastFailure; }
    // Whether the player should be told that the game cannot save.
    bool ShowFailureNotice() const { return _consecutiveFailures >= FailuresBeforeNotice; }

    // The save set, or nullptr without a data folder.
    const SaveSlots* Slots() const { return _slots ? &*_slots : nullptr; }

    // The slot the last Load read (0 newest to 4), or -1 when it set up a
    // new game; and the save time of that file.
    int LoadedSlot() const { return _loadedSlot; }
    std::int64_t LoadedSaveTicks() const { return _loadedSaveTicks; }

    // Told of every save with the data it writes: just before the write
    // (`written` false) and once the save is durable in the set (`written`
    // true). For tools that check what a crash can leave behind; empty by
    // default.
    using Observer = std::function<void(const SaveData& data, bool written)>;
    void SetObserver(Observer observer) { _observer = std::move(observer); }

    // Files of their own that the game keeps beside the save set (the
    // statistics) are written with every save, just before it, so whatever
    // the save set holds, they are no older: `save` writes them and keeps
    // its failures to itself (it must not raise). Without a data folder it
    // is never called.
    void AddCompanion(std::function<void()> save) { _companions.push_back(std::move(save)); }

    // A footer-less file is believed over an older slot with a good footer
    // only when its save time is at most this far after the present.
    static constexpr std::int64_t FooterlessFutureTicks = 86'400LL * engine::Clock::TicksPerSecond;

    // Reads and decodes the save file at `path`, at most MaxFileSize bytes
    // of it; nothing when it is missing, unreadable, damaged (its footer does
    // not match), holds money that is no number, or is all zeros (bytes that
    // never reached the disk: a game with nothing in it, saved in year 1).
    // Whether it fits the game's lists is not checked here.
    static std::optional<DecodedSave> ReadSaveFile(const engine::Files& files,
                                                   const std::string& path);

    // CheckOutsideSave without the game's lists: the checks ReadSaveFile
    // makes, with the reason (see CheckOutsideSave) when they fail.
    static DecodedSave CheckSaveBytes(std::span<const std::byte> bytes);

private:
    // The slot Load reads and its save: the first that is whole, fits and,
    // without a footer, is believable; slot -1 when there is none.
    struct Choice {
        int slot = -1;
        std::optional<DecodedSave> save;
    };
    Choice ChooseNewest() const;
    // Writes `bytes` (of `data`) as the new slot 0; false, logged, when the
    // write failed.
    bool Commit(const SaveData& data, std::span<const std::byte> bytes);
    // Reads and decodes one slot; nothing when it is missing, unreadable,
    // damaged or does not fit.
    std::optional<DecodedSave> ReadSlot(int slot) const;
    // Whether a footer-less save is believable beside `olderWithFooter`, the
    // newest older slot with a good footer (nullptr when there is none).
    bool BelievableWithoutFooter(const SaveData& data, const DecodedSave* olderWithFooter) const;
    // Refuses data the game cannot take (raises SaveFormatError).
    void CheckFits(const SaveData& data) const;
    void Apply(const SaveData& data);
    // The shop of `type` as a new game has it.
    void InitNewShop(std::int32_t type) const;
    std::int64_t Now() const;

    Currency* _currency;
    engine::Ref<GeneratorsManager> _generatorsManager;
    BuyableBonuses* _buyableBonuses;
    BuyableManagers* _buyableManagers;
    std::function<void()> _restartBubbleTimer;
    Reputation* _reputation;
    engine::Log* _log;
    const std::string _fileName = "data";
    const std::string _extension = ".qel";
    const std::int32_t _currentSaveVersion = SaveFile::CurrentVersion;
    std::optional<SaveSlots> _slots;  // after the names it is built from
    int _consecutiveFailures = 0;
    SaveFailure _lastFailure;
    int _loadedSlot = -1;
    std::int64_t _loadedSaveTicks = 0;
    Observer _observer;
    bool _heldForReload = false;  // an import is in the slots; memory holds the state it replaced
    std::vector<std::function<void()>> _companions;
};

}  // namespace rue
