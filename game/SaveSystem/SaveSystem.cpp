/*
 * Moves the game's state into the rotating save slots and back. Saving captures money, purchases
 * and shops into a SaveData, encodes it and commits the bytes as the newest slot; loading walks
 * the slots from newest to oldest and applies the first one that passes the checks, or starts a
 * new game. Codes from outside go through the same checks before they are committed, and after
 * such an import ordinary saves are held back until the next Load. Without a data folder there are
 * no slots: saving does nothing and loading gives a new game.
 */
#include "game/SaveSystem/SaveSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/Core/Clock.h"
#include "engine/Files/BinaryReader.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Enums.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/SaveSystem/SaveCode.h"

namespace rue {
namespace {

// The first true flag at or beyond `count`, or -1.
std::int64_t FirstTrueBeyond(const std::vector<bool>& flags, std::int32_t count) {
    // Clamping to 0 matters because a negative count turned into size_t would become huge and skip
    // every flag.
    for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < flags.size(); ++i) {
        if (flags[i]) {
            return static_cast<std::int64_t>(i);
        }
    }
    return -1;
}

}  // namespace

// Sorts a file error into the kinds of failure that can be told to the player. The obstacle is
// looked at first because its error code is less telling: a folder at a slot's name comes with
// EISDIR, which the switch would call a device error.
SaveFailure SaveFailure::Of(const engine::FileError& error) {
    SaveFailure failure;
    failure.path = error.Path();
    failure.detail = error.what();
    if (!error.Obstacle().empty()) {
        failure.kind = Kind::Blocked;
        return failure;
    }
    switch (error.ErrorCode()) {
        case ENOSPC:
        case EDQUOT:
        // A file that exceeds a size limit counts as lack of space, like a full disk or a used-up
        // quota.
        case EFBIG:
            failure.kind = Kind::NoSpace;
            break;
        case EACCES:
        case EPERM:
            failure.kind = Kind::NotAllowed;
            break;
        case EROFS:
            failure.kind = Kind::ReadOnly;
            break;
        default:
            failure.kind = Kind::DeviceError;
            break;
    }
    return failure;
}

SaveSystem::SaveSystem(Currency& currency, engine::Ref<GeneratorsManager> generatorsManager,
                       BuyableBonuses& buyableBonuses, BuyableManagers& buyableManagers,
                       std::function<void()> restartBubbleTimer, Reputation& reputation,
                       const engine::Files* files, engine::Log& log)
    : _currency(&currency),
      _generatorsManager(std::move(generatorsManager)),
      _buyableBonuses(&buyableBonuses),
      _buyableManagers(&buyableManagers),
      _restartBubbleTimer(std::move(restartBubbleTimer)),
      _reputation(&reputation),
      _log(&log) {
    // The default slot count is used, and ChooseNewest relies on it: its arrays have
    // SaveSlots::Count entries.
    if (files != nullptr) {
        _slots.emplace(*files, log, _fileName, _extension);
    }
}

std::int64_t SaveSystem::Now() const {
    return WallClock().NowTicks();
}

SaveData SaveSystem::Capture() const {
    SaveData data;
    data.version = _currentSaveVersion;
    data.value = _currency->Value();
    data.previousRuns = _currency->PreviousRuns();
    data.currentRun = _currency->CurrentRun();
    for (std::int32_t i = 0; i < _buyableBonuses->GetCount(); ++i) {
        data.bonusFlags.push_back(_buyableBonuses->GetIsPurchased(i));
    }
    for (std::int32_t i = 0; i < _buyableManagers->GetCount(); ++i) {
        data.managerFlags.push_back(_buyableManagers->GetIsPurchased(i));
    }
    // Records carry no type of their own, so their order is the only link to a shop: type 1 must
    // land at index 0, where Apply looks for it.
    for (std::int32_t type = 1; type <= SaveFile::ShopCount; ++type) {
        const Generator& shop = *_generatorsManager->GetGenerator(static_cast<GeneratorType>(type));
        data.shops.push_back({shop.Owned(), shop.IsRunning(), shop.IsAuto(), shop.LastUpdate()});
    }
    data.saveTicks = Now();
    return data;
}

bool SaveSystem::Save() {
    // Returns true although nothing is written, so callers do not take it for a failure. After an
    // import the running game still holds the old state, and writing it would put that state in
    // front of the imported save.
    if (!_slots || _heldForReload) {
        return true;
    }
    const SaveData data = Capture();
    return Commit(data, SaveFile::Encode(data));
}

// Shared by Save and Import. The observer hears false before the attempt and true only after it
// succeeds, so a failed save gives it the first call alone. Companions run before the slots are
// touched, whatever becomes of the save, and an exception from one leaves this function before
// anything is committed.
bool SaveSystem::Commit(const SaveData& data, std::span<const std::byte> bytes) {
    if (_observer) {
        _observer(data, false);
    }
    for (const auto& companion : _companions) {
        companion();
    }
    try {
        _slots->Commit(bytes);
    } catch (const engine::FileError& error) {
        // Two failures and then a success count 1, 2, log "Saved again after 2 failed attempts"
        // and return to 0. Only FileError is counted; other exceptions go on to the caller.
        ++_consecutiveFailures;
        _lastFailure = SaveFailure::Of(error);
        _log->Error("Save failed (" + std::to_string(_consecutiveFailures) +
                    " in a row), the previous saves are kept: " + error.what());
        return false;
    }
    _lastFailure = {};
    if (_consecutiveFailures > 0) {
        _log->Info("Saved again after " + std::to_string(_consecutiveFailures) +
                   " failed attempts");
        _consecutiveFailures = 0;
    }
    if (_observer) {
        _observer(data, true);
    }
    return true;
}

// Picks the first usable slot, counting from 0, the newest. A save with a footer is taken as it
// is, while one without must also agree with the nearest older save that has one. If slot 0 has no
// footer, slot 1 is unreadable and slot 2 has a footer, slot 0 is judged against slot 2. When
// nothing qualifies the choice keeps its default slot, which NewestSaveBytes expects to be
// negative.
SaveSystem::Choice SaveSystem::ChooseNewest() const {
    Choice choice;
    if (!_slots) {
        return choice;
    }
    // Each slot is read once, when a decision first needs it.
    std::array<std::optional<DecodedSave>, SaveSlots::Count> saves;
    std::array<bool, SaveSlots::Count> read{};
    // The separate read flags are needed because an empty optional also means a slot that was read
    // and refused; without them such a slot would be read again.
    auto slotSave = [&](int slot) -> std::optional<DecodedSave>& {
        if (!read[slot]) {
            saves[slot] = ReadSlot(slot);
            read[slot] = true;
        }
        return saves[slot];
    };
    // The pointer returned leads into the array above, which does not move its elements, so it
    // stays valid while later slots are read. A mismatching footer is not seen here, as ReadSlot
    // has already refused it.
    auto olderWithFooter = [&](int slot) -> const DecodedSave* {
        for (int older = slot + 1; older < SaveSlots::Count; ++older) {
            if (const auto& save = slotSave(older); save && save->footer == FooterState::Matches) {
                return &*save;
            }
        }
        return nullptr;
    };
    for (int slot = 0; slot < SaveSlots::Count; ++slot) {
        auto& save = slotSave(slot);
        if (!save || (save->footer == FooterState::None &&
                      !BelievableWithoutFooter(save->data, olderWithFooter(slot)))) {
            continue;
        }
        choice.slot = slot;
        // Moving the save out of the array is fine because the loop ends at once and nothing looks
        // at that entry again.
        choice.save = std::move(save);
        break;
    }
    return choice;
}

// Gives back the save time of what was loaded, or the current time when a new game starts.
void SaveSystem::Load(std::int64_t& lastSaveDateTicks) {
    lastSaveDateTicks = Now();
    if (_slots) {
        // Must come before the choice: it can put a set-aside file back into the last slot, where
        // it may be the only usable save.
        _slots->RemoveLeftovers();
    }
    // The state in memory is about to be replaced, so ordinary saves may write again.
    _heldForReload = false;
    const Choice choice = ChooseNewest();
    _loadedSlot = choice.slot;
    if (choice.save) {
        Apply(choice.save->data);
        lastSaveDateTicks = choice.save->data.saveTicks;
    } else {
        LoadDefaultData();
    }
    _loadedSaveTicks = lastSaveDateTicks;
    // Runs last, once the loaded or default state is in place.
    if (_restartBubbleTimer) {
        _restartBubbleTimer();
    }
}

// Reads the chosen file again rather than encoding its data anew, so the result keeps the file's
// own bytes, including any between the save time and the footer. A file that can no longer be
// opened or read gives no bytes.
std::optional<std::vector<std::byte>> SaveSystem::NewestSaveBytes() const {
    const Choice choice = ChooseNewest();
    if (choice.slot < 0) {
        return std::nullopt;
    }
    try {
        std::vector<std::byte> bytes;
        auto file = _slots->GetFiles().OpenRead(_slots->PathOf(choice.slot));
        if (!engine::ReadAtMost(*file, SaveFile::MaxFileSize, bytes)) {
            return std::nullopt;
        }
        return bytes;
    } catch (const engine::FileError&) {
        return std::nullopt;
    }
}

std::string SaveSystem::ExportCode() {
    // The result is ignored on purpose: if the save fails, the newest usable save already on disk
    // is exported, and only when there is none is the state in memory encoded directly. While an
    // import waits for Load, Save writes nothing and the imported save is what gets exported.
    Save();
    if (auto bytes = NewestSaveBytes()) {
        return SaveCode::Encode(*bytes);
    }
    return SaveCode::Encode(SaveFile::Encode(Capture()));
}

// The checks every save must pass, whether from a slot or from outside. The size is tested before
// decoding, and the content only once the bytes have decoded and the checksum has not failed.
DecodedSave SaveSystem::CheckSaveBytes(std::span<const std::byte> bytes) {
    if (bytes.size() > static_cast<std::size_t>(SaveFile::MaxFileSize)) {
        throw SaveFormatError(0, "is larger than any save");
    }
    DecodedSave save;
    try {
        save = SaveFile::Decode(bytes);
    } catch (const SaveFormatError& error) {
        throw SaveFormatError(error.Offset(), std::string("is not a save file: ") + error.what());
    }
    if (save.footer == FooterState::Mismatch) {
        throw SaveFormatError(save.size, "is damaged: its checksum does not match its bytes");
    }
    if (!save.data.HasFiniteMoney()) {
        // Offset 4 is where the money starts in the layout.
        throw SaveFormatError(4, "is damaged: an amount of money in it is not a number");
    }
    // Zeros decode without error: the three counts read as 0, so 4 + 24 + 4 + 4 + 4 + 8 = 48 zero
    // bytes already form a complete layout with no flags and no shops. This test is what keeps
    // such a file from loading as an empty game.
    if (save.data.IsAllZero()) {
        throw SaveFormatError(0, "is empty: every byte of it is zero");
    }
    return save;
}

// Adds the comparison with this game's content, under a different message, so the player can tell
// a broken save from one made for other content.
DecodedSave SaveSystem::CheckOutsideSave(std::span<const std::byte> bytes) const {
    DecodedSave save = CheckSaveBytes(bytes);
    try {
        CheckFits(save.data);
    } catch (const SaveFormatError& error) {
        throw SaveFormatError(error.Offset(),
                              std::string("does not fit this game: ") + error.what());
    }
    return save;
}

// Raises SaveFormatError for bytes that fail the checks, before any slot is touched, and returns
// false when writing fails. The running game is not changed; the caller has to call Load to play
// the imported save.
bool SaveSystem::Import(std::span<const std::byte> bytes) {
    if (!_slots) {
        throw std::logic_error("no data folder to import a save into");
    }
    const DecodedSave save = CheckOutsideSave(bytes);
    std::vector<std::byte> written(bytes.begin(), bytes.end());
    // Without a footer the next Load would compare save times, and an imported save older than the
    // one now in slot 1 would be passed over.
    if (save.footer == FooterState::None) {
        SaveFile::AppendFooter(written);
    }
    if (!Commit(save.data, written)) {
        return false;
    }
    // Set only after a successful commit, so a failed import leaves ordinary saving as it was.
    _heldForReload = true;
    _log->Info("Imported a save from a code; it is the newest save now");
    return true;
}

SaveSystem::Summary SaveSystem::Summarize(const SaveData& data) const {
    Summary summary;
    summary.money = BigFloat(data.value.Value(), data.value.Exponent());
    for (const SavedShop& shop : data.shops) {
        // Counts kinds of shop, not units: a shop with 25 owned adds 1.
        summary.shopsOwned += shop.owned > 0 ? 1 : 0;
    }
    // Held reputation depends only on the earlier runs and the content's
    // constants, so a copy of the reputation rules over the save's figures
    // gives what the reputation screen would show once it is loaded.
    Currency earnings;
    earnings.SetPreviousRuns(BigFloat(data.previousRuns.Value(), data.previousRuns.Exponent()));
    const Reputation rules(earnings, _reputation->Coefficient(), _reputation->Denominator(),
                           _reputation->DefaultBonusPerReputationPoint());
    summary.reputation = rules.GetCurrentReputation();
    summary.saveTicks = data.saveTicks;
    return summary;
}

std::optional<DecodedSave> SaveSystem::ReadSaveFile(const engine::Files& files,
                                                    const std::string& path) {
    try {
        if (!files.Exists(path)) {
            return std::nullopt;
        }
        std::vector<std::byte> bytes;
        {
            // The inner block closes the file before its bytes are decoded.
            auto file = files.OpenRead(path);
            if (!engine::ReadAtMost(*file, SaveFile::MaxFileSize, bytes)) {
                return std::nullopt;  // larger than any save
            }
        }
        return CheckSaveBytes(bytes);
    } catch (const std::exception&) {
        // Every failure of one file (bad_alloc included) sends the load on to
        // the next older one.
        return std::nullopt;
    }
}

// A save that is sound but sets an upgrade or manager this game does not have is treated like an
// unreadable one, so the search moves on to the next slot.
std::optional<DecodedSave> SaveSystem::ReadSlot(int slot) const {
    auto save = ReadSaveFile(_slots->GetFiles(), _slots->PathOf(slot));
    try {
        if (save) {
            CheckFits(save->data);
        }
        return save;
    } catch (const SaveFormatError&) {
        return std::nullopt;
    }
}

// With no older save to compare against, the save is accepted. Otherwise its time must lie between
// the older save's time and now plus the allowance, both ends included. With an older save at
// 1000, now at 2000 and an allowance of 50, times from 1000 to 2050 pass and 999 does not.
bool SaveSystem::BelievableWithoutFooter(const SaveData& data,
                                         const DecodedSave* olderWithFooter) const {
    if (olderWithFooter == nullptr) {
        return true;
    }
    const std::int64_t ticks = data.saveTicks;
    return ticks >= olderWithFooter->data.saveTicks && ticks <= Now() + FooterlessFutureTicks;
}

// Surplus flags are accepted as long as they are false. With 10 upgrades in the game, a file of 12
// flags fits if flags 10 and 11 are false; if flag 11 is true it is refused, since that purchase
// could not be applied. Fewer flags than the game has also fit, and the rest stay unpurchased.
void SaveSystem::CheckFits(const SaveData& data) const {
    if (const auto extra = FirstTrueBeyond(data.bonusFlags, _buyableBonuses->GetCount());
        extra >= 0) {
        throw SaveFormatError(0, "upgrade " + std::to_string(extra) + " is not in the game");
    }
    if (const auto extra = FirstTrueBeyond(data.managerFlags, _buyableManagers->GetCount());
        extra >= 0) {
        throw SaveFormatError(0, "manager " + std::to_string(extra) + " is not in the game");
    }
}

void SaveSystem::Apply(const SaveData& data) {
    // Must come before the upgrades are applied: the loop below adds to the bonus per point, and
    // without this reset a second load would add the same upgrades again.
    _reputation->RestoreToDefault();
    _currency->SetValue(BigFloat(data.value.Value(), data.value.Exponent()));
    _currency->SetPreviousRuns(BigFloat(data.previousRuns.Value(), data.previousRuns.Exponent()));
    _currency->SetCurrentRun(BigFloat(data.currentRun.Value(), data.currentRun.Exponent()));

    _buyableBonuses->ResetPurchased();
    const std::int32_t bonusCount = _buyableBonuses->GetCount();
    // Stops at the shorter of the two lists, so neither the file nor the game is indexed past its
    // end. Load takes its save from ReadSlot, where CheckFits has made sure that no set flag is
    // left out by this.
    for (std::int32_t i = 0;
         i < bonusCount && i < static_cast<std::int32_t>(data.bonusFlags.size()); ++i) {
        if (!data.bonusFlags[i]) {
            continue;
        }
        _buyableBonuses->SetIsPurchased(i);
        const BuyableBonus bonus = _buyableBonuses->GetBonus(i);
        // The file stores the purchase but not the bonus per point, so the bonus is rebuilt from
        // the upgrades each time.
        if (bonus.MultiplierType() == MultiplierType::Reputation) {
            _reputation->AddToBonusPerReputationPoint(BigFloat(bonus.Multiplier()));
        }
    }

    _buyableManagers->ResetPurchased();
    const std::int32_t managerCount = _buyableManagers->GetCount();
    for (std::int32_t i = 0;
         i < managerCount && i < static_cast<std::int32_t>(data.managerFlags.size()); ++i) {
        if (data.managerFlags[i]) {
            _buyableManagers->SetIsPurchased(i);
        }
    }

    // Shops without a record (only a hand-made file has fewer than twelve)
    // start as in a new game rather than keeping whatever they held.
    for (std::int32_t type = 1; type <= SaveFile::ShopCount; ++type) {
        const auto index = static_cast<std::size_t>(type - 1);
        if (index < data.shops.size()) {
            const SavedShop& shop = data.shops[index];
            _generatorsManager->GetGenerator(static_cast<GeneratorType>(type))
                ->Init(shop.owned, shop.isRunning, shop.isAuto, shop.lastUpdateTicks);
        } else {
            InitNewShop(type);
        }
    }
}

void SaveSystem::InitNewShop(std::int32_t type) const {
    const bool bakery = type == static_cast<std::int32_t>(GeneratorType::Bakery);
    _generatorsManager->GetGenerator(static_cast<GeneratorType>(type))
        ->Init(bakery ? 1 : 0, false, false, Now());
}

// Resets everything that Apply would set, because Load can also run over a game in progress whose
// values would otherwise remain.
void SaveSystem::LoadDefaultData() {
    _currency->SetValue(BigFloat());
    _currency->SetPreviousRuns(BigFloat());
    _currency->SetCurrentRun(BigFloat());
    _buyableBonuses->ResetPurchased();
    _buyableManagers->ResetPurchased();
    _reputation->RestoreToDefault();
    for (std::int32_t type = 1; type <= SaveFile::ShopCount; ++type) {
        InitNewShop(type);
    }
}

// Clears the files only. The game in memory is untouched, and the next Save that is not held back
// writes it out again. An error from a file that could not be deleted reaches the caller.
void SaveSystem::DeleteAllFiles() {
    if (_slots) {
        _slots->DeleteAll();
    }
}

}  // namespace rue
