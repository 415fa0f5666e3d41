#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/DataAssets/Enums.h"
#include "tools/Simulation/OfferRanking.h"
#include "tools/Simulation/PlayerControls.h"

namespace rue {

class Generator;
class GameScene;

// The longest a greedy bot saved for one unit of a shop: from the moment
// that unit became what it saved for until it bought it.
struct UnitWait {
    double Seconds = 0.0;
    std::int32_t Owned = 0;  // units the shop had while the bot waited
};

// What a bot did, for the run's summary.
struct BotTally {
    std::int64_t UnitsBought = 0;
    std::int64_t UpgradesBought = 0;
    std::int64_t ManagersBought = 0;
    std::int64_t Taps = 0;  // presses of a stopped shop's bar
    std::int32_t Prestiges = 0;
    std::int64_t BubblesTapped = 0;
    std::int64_t VideosWatched = 0;
    std::int64_t BoostVideos = 0;  // videos started for the profit boost
    std::int64_t Doublings = 0;    // videos started to double an absence's earnings
};

// A stand-in player for headless runs. It plays between frames, where a
// player's taps arrive, and only through PlayerControls (the buttons'
// handlers); it reads what the screen shows (money, prices, the shops'
// state). It is a watchful player: it taps a manual shop in the first frame
// after its cycle ends. The greedy bots buy what OfferRanking puts first,
// saving up for it; this class acts on the choice and counts what it did.
class Bot {
public:
    enum class Kind {
        Idle,    // watches: nothing is tapped or bought
        Tapper,  // taps every stopped manual shop's bar
        // Taps shops and reward bubbles, and buys the offer that pays for
        // itself soonest (x5 and x10 bubbles play their video, watched to the
        // end). Doubles an absence's earnings when the welcome-back window
        // offers it, and watches the profit boost's video whenever the boost
        // has run out and a video is ready.
        Greedy,
        // Greedy, and also resets for reputation as soon as a reset at least
        // doubles the reputation profit multiplier (the rule of the menu's
        // badge), and saves for the next shop's first unit once it is close.
        Optimal,
    };

    Bot(Kind kind, GameScene& game) : _kind(kind), _game(game), _controls(game), _ranking(game) {}

    // "idle" (or "none"), "tapper", "greedy", "optimal".
    static std::optional<Kind> Parse(std::string_view name);
    static std::string_view NameOf(Kind kind);

    Kind GetKind() const { return _kind; }

    // One turn of play at the scene's present wall-clock time.
    void Act();

    // Seconds from now until the bot next has something to do: 0 when it
    // would act in the next frame (a stopped shop to tap, more to buy), the
    // end of the soonest manual cycle, or the moment it expects its money to
    // cover what it saves for. Bounds the length of the next frame, so a run
    // with long frames plays as a watchful player at 60 frames a second.
    double SecondsToNextTurn() const;

    const BotTally& Tally() const { return _tally; }
    // Per shop (type - 1), the longest wait for one of its units so far,
    // counting the wait still going on.
    std::array<UnitWait, 12> LongestUnitWaits() const;

    // A rewarded video was watched to its end.
    void CountVideoWatched() { ++_tally.VideosWatched; }

    // Goes on counting from an earlier session's tally.
    void ContinueTally(const BotTally& tally) { _tally = tally; }
    // Forget the plan (the state changed under the bot, as after a load).
    // The ranking follows the game's revisions, so it needs no forgetting.
    void Replan() { _planned = false; }

private:
    void TapStoppedShops();
    // Plays the welcome back's or the boost's video when a player would;
    // true when one started (it covers the street until it ends).
    bool WatchRewardVideo();
    // Resets when a reset doubles the multiplier; true when it did.
    bool MaybePrestige();
    void Purchase();
    // Chooses what to save for, and when to look again.
    void Plan();
    // Buys `offer` through the controls; true when something was bought.
    bool Take(const Offer& offer);
    // The buy quantity for a unit offer.
    BuyOption BatchFor(const Offer& offer) const;
    void NoteWait(const Generator& shop, std::int32_t owned, double seconds);
    std::int64_t Now() const;

    Kind _kind;
    GameScene& _game;
    PlayerControls _controls;
    OfferRanking _ranking;
    BotTally _tally;
    bool _planned = false;
    Offer _target;                  // what the bot saves for
    std::int64_t _replanTicks = 0;  // when to look again, even before affording it
    std::int64_t _lastUnlockTicks = 0;
    // Since when the bot saves for the unit it targets now, and the longest
    // such waits of every shop.
    const Generator* _waitShop = nullptr;
    std::int32_t _waitOwned = -1;
    std::int64_t _waitSince = 0;
    std::array<UnitWait, 12> _longestWaits{};
};

}  // namespace rue
