/*
 * Runs the game scene without a display and records what happens to it. Launch builds the scene,
 * its frame runner and the bot; Play then cuts the time into frames, and each one lets the bot
 * act, moves the scene, adds to the simulated seconds and notes events and money samples. An
 * absence quits the scene, moves the clock and launches again, while seconds, frames, events and
 * the bot's tally carry on across launches. The clock must be set before a scene is built, as
 * loading depends on it.
 */
#include "tools/Simulation/Simulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Files/BinaryReader.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/UI/Label.h"
#include "game/Ads/VideoViewer.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/Characters/Pedestrian.h"
#include "game/Characters/PedestrianSpawner.h"
#include "game/Characters/Vendor.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Environment/CarManager.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorNames.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/SaveSystem/SaveFile.h"
#include "game/SaveSystem/SaveSlots.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/UI/NotationButton.h"
#include "game/UI/WelcomeBack.h"

namespace rue {
namespace {

// Progress is reported every this many frames.
constexpr std::int64_t ProgressFrames = 4096;

// The first object named `name` under `root`, depth first, with its label.
const engine::Label* FindLabel(const engine::GameObject& root, std::string_view name) {
    // Only descendants are compared, not the root itself. Null when nothing with a label is found
    // under that name, so callers must check.
    for (engine::Transform* child : root.GetTransform().Children()) {
        const engine::GameObject& object = child->GetGameObject();
        if (object.Name() == name) {
            return object.GetComponent<engine::Label>();
        }
        if (const engine::Label* found = FindLabel(object, name)) {
            return found;
        }
    }
    return nullptr;
}

// Takes the pedestrians (those placed at start-up with them), their
// spawners, the cars and the shop-keepers out of the street.
void RemoveStreetLife(GameScene& game) {
    // Launch calls this on each new scene before its first frame. Switching off the spawners does
    // not touch pedestrians already in the scene, which is why those are destroyed separately at
    // the end.
    GameSceneObjects& objects = game.Objects();
    for (const auto& spawner : objects.Spawners) {
        if (PedestrianSpawner* found = spawner.Get()) {
            found->GetGameObject().SetActive(false);
        }
    }
    if (CarManager* cars = objects.Cars.Get()) {
        cars->GetGameObject().SetActive(false);
    }
    for (const auto& vendor : objects.Vendors) {
        if (Vendor* found = vendor.Get()) {
            found->GetGameObject().SetActive(false);
        }
    }
    engine::Scene& scene = game.Scene();
    for (const auto& object : scene.Objects()) {
        if (object->GetComponent<Pedestrian>() != nullptr) {
            scene.Destroy(*object);
        }
    }
}

// A label's text without its rich-text tags, its line breaks as blanks.
std::string PlainText(const std::string& text) {
    // Everything from "<" to the next ">" is dropped, line breaks inside it too, so a tag left
    // open swallows the rest of the text. "<b>2</b>", a line break and "hours" become "2 hours".
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>') {
            inTag = false;
        } else if (!inTag) {
            plain += c == '\n' ? ' ' : c;
        }
    }
    return plain;
}

// These strings are the event names in the JSON state, so changing them changes its format. A new
// kind needs its own case here, or it would be reported as a prestige.
const char* EventName(SimulationEvent::Kind kind) {
    return kind == SimulationEvent::Kind::ShopOpened ? "shopOpened" : "prestige";
}

}  // namespace

// Mantissa and exponent stay separate numbers, so a reader can compare amounts without parsing the
// text, which depends on the notation.
nlohmann::ordered_json AmountJson(BigFloat amount, AmountFormat format) {
    return {{"mantissa", static_cast<double>(amount.Value())},
            {"exponent", amount.Exponent()},
            {"text", AmountText(amount, format)}};
}

std::string DurationText(double seconds) {
    char text[48];
    // Negative is the mark for something that did not happen, as with the -1 of a shop that has
    // not opened.
    if (seconds < 0.0) {
        return "never";
    }
    if (seconds < 60.0) {
        std::snprintf(text, sizeof text, "%.0f s", seconds);
    } else if (seconds < 3600.0) {
        // Rounds to whole seconds before splitting, so 119.6 becomes 120 and reads "2 min 00 s",
        // not "1 min 60 s".
        const long long whole = std::llround(seconds);
        std::snprintf(text, sizeof text, "%lld min %02lld s", whole / 60, whole % 60);
    } else if (seconds < 86400.0) {
        std::snprintf(text, sizeof text, "%.1f h", seconds / 3600.0);
    } else {
        std::snprintf(text, sizeof text, "%.1f d", seconds / 86400.0);
    }
    return text;
}

namespace {

// Rounds to the nearest tick rather than cutting off, so a product just under a whole number does
// not lose one.
std::int64_t SecondsToTicks(double seconds) {
    return std::llround(seconds * static_cast<double>(engine::Clock::TicksPerSecond));
}

// The save time of the newest save in the folder that reads as a save, or 0.
// Read-only and quiet: only when the run starts matters here; the game's own
// load decides what it takes. A file without a footer saved more than a day
// after `present` is taken for damage, as the game takes it beside a newer
// save: no reason to move the whole run into its future.
std::int64_t NewestSaveTicks(const engine::Files& files, std::int64_t present) {
    engine::MemoryLog quiet;  // only leftovers are logged, and this removes none
    const SaveSlots slots(files, quiet);
    // The first slot accepted ends the search, so the result is the newest save only as long as
    // the slots are numbered from the newest on. A matching footer is enough whatever the save's
    // date; other saves must also pass the limit on future dates.
    for (int slot = 0; slot < SaveSlots::Count; ++slot) {
        const auto save = SaveSystem::ReadSaveFile(files, slots.PathOf(slot));
        if (save && (save->footer == FooterState::Matches ||
                     save->data.saveTicks <= present + SaveSystem::FooterlessFutureTicks)) {
            return save->data.saveTicks;
        }
    }
    return 0;
}

}  // namespace

Simulation::Simulation(const GameContent& content, const SimulationSettings& settings)
    : _settings(settings), _content(content) {
    // Negative means not opened yet. Observe and StateJson both test for it, and zero would not
    // do, as it is the opening time of a shop owned from the start.
    _firstOpened.fill(-1.0);
    // Samples spaced evenly in the logarithm of time, from the first second
    // on, as the plot's time axis is.
    _sampleRatio =
        std::pow(std::max(2.0, TotalSeconds()), 1.0 / std::max(1, settings.MoneySamples));
    const std::int64_t end =
        settings.EndTicks != 0 ? settings.EndTicks : engine::SystemClock().NowTicks();
    // A save set played after the time the run would start would stand
    // still until the clock caught up with its save: start from the save.
    const std::int64_t saved =
        settings.Session.DataFolder ? NewestSaveTicks(*settings.Session.DataFolder, end) : 0;
    // Whichever is later wins: the start counted back from the end, or the newest save. With an
    // end at tick 1000, a run of 300 ticks and a save at 800, the run starts at 800 instead of
    // 700.
    _startTicks = std::max(end - SecondsToTicks(TotalSeconds()), saved);
    // Set before Launch, because the scene is built on this clock.
    _clock.Set(_startTicks);
    Launch();
}

std::int64_t Simulation::EndTicks() const {
    // Counts from the actual start, not from the end asked for in the settings, so it is later
    // than that when the run began from a newer save.
    return _startTicks + SecondsToTicks(TotalSeconds());
}

double Simulation::TotalSeconds() const {
    // Fewer than one session counts as one, as in Run. Three sessions of 600 s with absences of
    // 3600 s make 3 * 600 + 2 * 3600 = 9000 s; a single session ignores the absence.
    const int sessions = std::max(1, _settings.Sessions);
    return sessions * _settings.Seconds + (sessions - 1) * _settings.AwaySeconds;
}

void Simulation::Launch() {
    // Copied out before the old bot is destroyed, so the counts can go on in the next one.
    BotTally tally;
    if (_bot) {
        tally = _bot->Tally();
    }
    // Torn down in reverse order of creation: the bot and the runner were built on the old scene,
    // so they have to go before it does.
    _bot.reset();
    _runner.reset();
    _game.reset();
    _game = std::make_unique<GameScene>(
        _content, _clock, _settings.Seed, _settings.Log, [this](engine::Scene& scene) {
            UseSession(scene, _settings.Session);
            scene.AddService<engine::Prefs>(scene.GetLog())
                .SetInt(NotationButton::PrefsKey, static_cast<int>(_settings.AmountNotation));
            if (_settings.Ads) {
                scene.AddService<AdsSettings>(*_settings.Ads);
            }
        });
    // Without a data folder there is no save to start from, so the new game is begun explicitly.
    if (_settings.Session.DataFolder == nullptr) {
        StartNewGame(*_game);
    }
    if (SaveSystem* saves = _game->Objects().Saves.Get()) {
        SaveData loaded = saves->Capture();
        // The state is captured before any frame has run, and given the save time that was loaded,
        // so the fingerprint stands for the save as it was read and not for the moment of this
        // capture.
        loaded.saveTicks = saves->LoadedSaveTicks();
        _loadedSlot = saves->LoadedSlot();
        _loadedSaveTicks = loaded.saveTicks;
        _loadedFingerprint = SaveFile::Fingerprint(loaded);
        if (_settings.SaveObserver) {
            // The save system belongs to the scene, so the observer has to be set again on every
            // launch.
            saves->SetObserver(_settings.SaveObserver);
        }
    }
    if (!_settings.StreetLife) {
        RemoveStreetLife(*_game);
    }
    _runner = std::make_unique<engine::HeadlessRunner>(_game->Scene(), _clock);
    _bot = std::make_unique<Bot>(_settings.Player, *_game);
    // Observe compares the bot's prestige count with the last one seen. A tally starting again
    // from zero would look like a change and record a reset that did not happen.
    _bot->ContinueTally(tally);
    // A video still showing when the old scene closed must not be counted as watched in the first
    // frame of the new one.
    _videoShowing = false;
    _runner->SetBeforeFrame([this] {
        // A video covers the street: the player watches it to the end, then
        // plays on.
        const bool showing =
            WatchVideoToTheEnd(_game->Scene(), _game->Objects().AdsNetwork.Get(), Press::Handler);
        // Counts at the moment a video goes from showing to gone, so one that lasts many frames
        // counts once.
        if (_videoShowing && !showing) {
            _bot->CountVideoWatched();
        }
        _videoShowing = showing;
        // A player also reads the greeting before playing on: while the
        // summary measures what the shops earned away, the bot buys nothing.
        const WelcomeBack* welcome = _game->Objects().Welcome.Get();
        // A scene may have no welcome-back summary at all; the bot then only waits for videos.
        if (!showing && (welcome == nullptr || !welcome->IsMeasuring())) {
            _bot->Act();
        }
    });
    if (WelcomeBack* welcome = _game->Objects().Welcome.Get()) {
        welcome->OnDisplay().AddListener([this] { RecordWelcomeBack(); });
    }
    // Notes the state before the first frame. At the start of a run this records shops already
    // owned at second 0 and the first money sample, as the next sample is due at 0.
    Observe();
}

void Simulation::RecordWelcomeBack() {
    // No absence has been simulated yet, so a summary shown by the first launch from existing
    // saves is not recorded.
    if (_welcomeBacks.empty()) {
        return;
    }
    // ComeBackAfter added this record before launching; here the parts known only once the summary
    // shows are filled in.
    WelcomeBackRecord& record = _welcomeBacks.back();
    record.Seconds = _seconds;
    record.MoneyAfter = _game->Economy().Currency().Value();
    engine::GameObject* window = _game->Scene().Find("Welcome Back Window");
    // Without the window the record keeps its time and money, and its texts stay empty.
    if (window == nullptr) {
        return;
    }
    if (const engine::Label* label = FindLabel(*window, "Duration")) {
        record.Duration = PlainText(label->Text());
    }
    if (const engine::Label* label = FindLabel(*window, "Amount")) {
        record.Amount = PlainText(label->Text());
    }
}

void Simulation::Quit() {
    // The scene is told to quit but not destroyed, so its state can still be read afterwards, as
    // ComeBackAfter does.
    _game->Scene().SendApplicationQuit();
}

void Simulation::ComeBackAfter(double seconds) {
    // Quitting must come before the clock moves, so the save carries the time of leaving and the
    // next launch sees the whole absence.
    Quit();
    WelcomeBackRecord record;
    record.AwaySeconds = seconds;
    record.MoneyAtQuit = _game->Economy().Currency().Value();
    // Has to be in the list before Launch, since the summary's listener writes to the last record.
    _welcomeBacks.push_back(record);
    _clock.AdvanceSeconds(seconds);
    // The absence counts as simulated time, so later events and samples are placed after it. The
    // frame count does not change.
    _seconds += seconds;
    Launch();
}

void Simulation::Run(const std::function<void(double seconds)>& onProgress) {
    const int sessions = std::max(1, _settings.Sessions);
    for (int session = 0; session < sessions; ++session) {
        if (session > 0) {
            ComeBackAfter(_settings.AwaySeconds);
        }
        // Play reports seconds of its own call only. With a first session of 600 s and an absence
        // of 3600 s, the second session's reports start from 4200.
        const double offset = _seconds;
        Play(_settings.Seconds, [&](double seconds) {
            if (onProgress) {
                onProgress(offset + seconds);
            }
        });
    }
}

double Simulation::NextFrameSeconds(double left) const {
    double frame = static_cast<double>(_settings.FrameTime);
    // Only frames longer than the fine step ask the bot when it next has something to do.
    if (frame > FineFrameSeconds) {
        const double wake = _bot->SecondsToNextTurn();
        if (wake < frame) {
            // Rounds the wait up to the 1/60 s grid, with at least one step even when the bot is
            // ready now. A wait of 0.12 s is 7.2 steps and becomes 8, about 0.133 s. The small
            // subtraction stops a wait of exactly 6 steps from turning into 7 through rounding.
            frame = std::max(1.0, std::ceil(wake / FineFrameSeconds - 1e-9)) * FineFrameSeconds;
        }
    }
    // A frame also ends at the next money sample, so a plot's points are
    // evenly spaced whatever the frame time.
    const double toSample = _nextSample - _seconds;
    // A sample due now or within a millionth of a second is ignored here, so it cannot produce a
    // frame of zero or almost zero length.
    if (toSample > 1e-6) {
        frame = std::min(frame, toSample);
    }
    // Applied last, so that the frame does not run past the end of the current Play call.
    return std::min(frame, left);
}

void Simulation::Frame(double frameSeconds) {
    _runner->RunFrames(1, static_cast<float>(frameSeconds));
    ++_frames;
    // Frames are counted over the whole run, so the rhythm of extra saves carries on across
    // sessions.
    if (_settings.SaveEvery > 0 && _frames % _settings.SaveEvery == 0) {
        if (SaveSystem* saves = _game->Objects().Saves.Get()) {
            saves->Save();
        }
    }
    // Added before Observe, so whatever a frame brought about is dated to the end of that frame.
    _seconds += frameSeconds;
    Observe();
}

void Simulation::Observe() {
    // Once every shop has opened there is nothing more to note.
    if (_opened < _firstOpened.size()) {
        const auto& shops = _game->Generators().Generators();
        for (std::size_t i = 0; i < shops.size(); ++i) {
            // Only the first opening counts: a shop that loses its units and opens again keeps its
            // first time. The index is shared with the array of twelve times, so the registry must
            // not hold more shops than that.
            if (_firstOpened[i] < 0.0 && shops[i]->Owned() > 0) {
                _firstOpened[i] = _seconds;
                ++_opened;
                _events.push_back({_seconds, SimulationEvent::Kind::ShopOpened, shops[i]->Type()});
            }
        }
    }
    // One event is recorded for each change seen, however far the count has moved since the last
    // look.
    if (_bot->Tally().Prestiges != _prestiges) {
        _prestiges = _bot->Tally().Prestiges;
        _events.push_back({_seconds, SimulationEvent::Kind::Prestige});
    }
    if (_seconds + 1e-9 >= _nextSample) {
        _samples.push_back({_seconds, _game->Economy().Currency().Value()});
        // Counted from the time just sampled, not from when it was due, so a long absence is
        // followed by one sample and not by a burst of overdue ones. At ratio 1.019, a sample at
        // 100 s puts the next at 101.9 s. The minimum of 1 gets the series going from second 0.
        _nextSample = std::max(1.0, _seconds * _sampleRatio);
    }
}

void Simulation::Play(double seconds, const std::function<void(double)>& onProgress) {
    const double end = _seconds + seconds;
    const double start = _seconds;
    std::int64_t sinceReport = 0;
    // The tolerance keeps a sliver of time left by rounding from costing one more frame.
    while (_seconds + 1e-6 < end) {
        Frame(NextFrameSeconds(end - _seconds));
        if (onProgress && ++sinceReport >= ProgressFrames) {
            sinceReport = 0;
            onProgress(_seconds - start);
        }
    }
    // The closing report comes even when fewer frames were played than one progress interval.
    if (onProgress) {
        onProgress(_seconds - start);
    }
}

nlohmann::ordered_json Simulation::StateJson() const {
    const EconomyAssets& economy = _game->Economy();
    const AmountFormat format{_settings.AmountNotation};
    nlohmann::ordered_json state;
    state["bot"] = std::string(Bot::NameOf(_settings.Player));
    state["seed"] = _settings.Seed;
    state["frameTime"] = _settings.FrameTime;
    state["seconds"] = _seconds;
    state["frames"] = _frames;
    // Only a run with a data folder can have loaded a save, so the key is absent for a new game
    // kept in memory.
    if (_settings.Session.DataFolder != nullptr) {
        // Sixteen hex digits and the terminator. It is written as text because many JSON readers
        // hold numbers as doubles, which cannot keep all 64 bits.
        char fingerprint[17];
        std::snprintf(fingerprint, sizeof fingerprint, "%016llx",
                      static_cast<unsigned long long>(_loadedFingerprint));
        state["loaded"] = {
            {"slot", _loadedSlot}, {"saveTicks", _loadedSaveTicks}, {"fingerprint", fingerprint}};
    }
    const Currency& currency = economy.Currency();
    state["money"] = AmountJson(currency.Value(), format);
    state["previousRuns"] = AmountJson(currency.PreviousRuns(), format);
    state["currentRun"] = AmountJson(currency.CurrentRun(), format);
    const Reputation& reputation = economy.Reputation();
    state["reputation"] = {
        {"held", AmountJson(reputation.GetCurrentReputation(), format)},
        {"pending", AmountJson(reputation.GetPendingReputation(), format)},
        {"bonusPerPoint", static_cast<float>(reputation.BonusPerReputationPoint())},
        {"profitMultiplier", AmountJson(reputation.GetProfitMultiplier(), format)}};
    // Made an array explicitly, because a default JSON value is null and would be written so when
    // nothing was bought.
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::array();
    for (std::int32_t i = 0; i < economy.BuyableBonuses().GetCount(); ++i) {
        if (economy.BuyableBonuses().GetIsPurchased(i)) {
            upgrades.push_back(i);
        }
    }
    state["upgrades"] = std::move(upgrades);
    nlohmann::ordered_json managers = nlohmann::ordered_json::array();
    for (std::int32_t i = 0; i < economy.BuyableManagers().GetCount(); ++i) {
        if (economy.BuyableManagers().GetIsPurchased(i)) {
            managers.push_back(i);
        }
    }
    state["managers"] = std::move(managers);
    nlohmann::ordered_json shops = nlohmann::ordered_json::array();
    const auto& registry = _game->Generators().Generators();
    for (std::size_t i = 0; i < registry.size(); ++i) {
        const Generator& shop = *registry[i];
        nlohmann::ordered_json entry = {{"type", static_cast<int>(shop.Type())},
                                        {"name", GeneratorNames::GetNameFor(shop.Type())},
                                        {"owned", shop.Owned()},
                                        {"isRunning", shop.IsRunning()},
                                        {"isAuto", shop.IsAuto()}};
        // A shop that has not opened gets null instead of the internal -1, so a reader cannot take
        // it for a time.
        entry["firstOpenedSeconds"] = _firstOpened[i] < 0.0
                                          ? nlohmann::ordered_json(nullptr)
                                          : nlohmann::ordered_json(_firstOpened[i]);
        shops.push_back(std::move(entry));
    }
    state["shops"] = std::move(shops);
    const BotTally& tally = _bot->Tally();
    state["play"] = {{"taps", tally.Taps},
                     {"unitsBought", tally.UnitsBought},
                     {"upgradesBought", tally.UpgradesBought},
                     {"managersBought", tally.ManagersBought},
                     {"prestiges", tally.Prestiges},
                     {"bubblesTapped", tally.BubblesTapped},
                     {"videosWatched", tally.VideosWatched},
                     {"boostVideos", tally.BoostVideos},
                     {"doublings", tally.Doublings}};
    nlohmann::ordered_json events = nlohmann::ordered_json::array();
    for (const SimulationEvent& event : _events) {
        nlohmann::ordered_json entry = {{"seconds", event.Seconds},
                                        {"event", EventName(event.What)}};
        // A prestige concerns no single shop, so its entry has no shop key.
        if (event.What == SimulationEvent::Kind::ShopOpened) {
            entry["shop"] = GeneratorNames::GetNameFor(event.Shop);
        }
        events.push_back(std::move(entry));
    }
    state["events"] = std::move(events);
    nlohmann::ordered_json welcomes = nlohmann::ordered_json::array();
    for (const WelcomeBackRecord& record : _welcomeBacks) {
        // Duration and amount are the texts the panel showed, while the two money values are the
        // game's own figures. The difference between those also holds anything earned or spent
        // between quitting and the summary.
        welcomes.push_back({{"seconds", record.Seconds},
                            {"awaySeconds", record.AwaySeconds},
                            {"duration", record.Duration},
                            {"amount", record.Amount},
                            {"moneyAtQuit", AmountJson(record.MoneyAtQuit, format)},
                            {"moneyAfter", AmountJson(record.MoneyAfter, format)}});
    }
    state["welcomeBacks"] = std::move(welcomes);
    return state;
}

}  // namespace rue
