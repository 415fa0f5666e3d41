#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/BigFloat/BigFloat.h"
#include "game/Bonus/BuyableBonus.h"
#include "game/Bonus/BuyableManager.h"
#include "game/DataAssets/Enums.h"
#include "game/Simulation/PlayerControls.h"
#include "game/UI/TextInputs.h"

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
};

// A stand-in player for headless runs. It plays between frames, where a
// player's taps arrive, and only through PlayerControls (the buttons'
// handlers); it reads what the screen shows (money, prices, the shops'
// state). It is a watchful player: it taps a manual shop in the first frame
// after its cycle ends.
//
// The greedy bots rank every purchase on offer by how soon it pays for
// itself: the time until the money covers it plus its price over the income
// it adds. Offers are one unit of an open shop, the units up to its next
// milestone, the first unit of a closed shop, the upgrades and managers the
// menus list. Income counts a manual shop's cycle as one frame longer (the
// tap), and a manager as worth that loss plus 30% of its shop's income: the
// attention a manual shop costs a person and the earnings while away.
class Bot {
public:
    enum class Kind {
        Idle,    // watches: nothing is tapped or bought
        Tapper,  // taps every stopped manual shop's bar
        // Taps shops and reward bubbles, and buys the offer that pays for
        // itself soonest (x5 and x10 bubbles play their video, watched to the end).
        Greedy,
        // Greedy, and also resets for reputation as soon as a reset at least
        // doubles the reputation profit multiplier (the rule of the menu's
        // badge), and saves for the next shop's first unit once it is close.
        Optimal,
    };

    // Seconds of a frame the bot's taps count on: it taps a shop whose cycle
    // ended in the next frame, at the game's usual 60 frames a second.
    static constexpr double TapDelaySeconds = 1.0 / 60.0;
    // Upgrade and manager rows the menus show at once.
    static constexpr std::int32_t ListedOffers = 20;

    Bot(Kind kind, GameScene& game) : _kind(kind), _game(game), _controls(game) {}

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
    // The list of offers a plan weighs is kept only while what it depends
    // on stays the same, so it needs no forgetting.
    void Replan() { _planned = false; }

private:
    struct Offer {
        enum class What { None, FirstUnit, Units, Upgrade, Manager } what = What::None;
        Generator* shop = nullptr;
        BuyOption option = BuyOption::One;
        std::int32_t index = -1;
        BigFloat price;
        double score = 0.0;  // seconds until it has paid for itself
    };

    void TapStoppedShops();
    // Resets when a reset doubles the multiplier; true when it did.
    bool MaybePrestige();
    void Purchase();
    void Plan();
    // Buys `offer` through the controls; true when something was bought.
    bool Take(const Offer& offer);
    // The buy quantity for a unit offer.
    BuyOption BatchFor(const Offer& offer) const;
    // What a shop's income depends on beyond its units, taken once a plan.
    struct ShopTerms {
        const Generator* shop = nullptr;
        BigFloat profit;  // upgrades times reputation
        BigFloat speed;   // upgrades
    };
    // What the list depends on beyond money and time. While all of it stays
    // the same (most plans only look again as money grows), so do the list,
    // the income and the next shop to open, and a plan only weighs them.
    struct PlanInputs {
        std::array<std::int32_t, 12> owned{};
        std::array<bool, 12> isAuto{};
        std::size_t shops = 0;
        std::uint64_t bonuses = 0;   // BuyableBonuses::Revision
        std::uint64_t managers = 0;  // BuyableManagers::Revision
        AmountKey previousRuns{};    // the held reputation follows from it
        AmountKey bonusPerPoint{};
        bool operator==(const PlanInputs&) const = default;
    };
    // `reputation`: the reputation profit multiplier, the same for every shop.
    ShopTerms TermsOf(const Generator& shop, BigFloat reputation) const;
    // Money per second of a shop with `owned` units, as the bot plays it.
    BigFloat IncomeAt(const ShopTerms& terms, std::int32_t owned, bool isAuto) const;
    // What a plan reads of one shop: its income now and with the units it
    // could buy, and their prices. They depend only on the units owned,
    // whether it is automatic and its terms, so a plan computes them again
    // only for the shops whose state changed since the last one (most plans
    // follow a purchase in one shop).
    struct ShopOutlook {
        bool known = false;
        std::int32_t owned = -1;
        bool isAuto = false;
        ShopTerms terms;
        BigFloat income;         // with the units owned
        BigFloat oneMoreIncome;  // with one more unit (the first, when none)
        BigFloat onePrice;       // of the next unit
        // Seconds that unit, and the batch, take to pay for themselves
        // (none when they add nothing).
        std::optional<double> onePayback;
        std::int32_t toNext = 0;  // units to the next milestone
        BigFloat batchIncome;     // with the units to the next milestone (toNext > 1)
        BigFloat batchPrice;
        std::optional<double> batchPayback;
        std::uint64_t revision = 0;  // new with every recomputation
        // The upgrades and reputation the terms were taken for: the terms
        // stay the same while these do.
        std::uint64_t termsBonuses = 0;
        AmountKey termsPreviousRuns{};
        AmountKey termsBonusPerPoint{};
    };
    const ShopOutlook& OutlookOf(std::size_t slot, Generator& shop, const PlanInputs& inputs,
                                 BigFloat reputation);
    // What a plan keeps of an upgrade or manager row between plans: the
    // offer's fixed terms, and its payback for the income it was computed
    // from (a shop's outlook, or the income it multiplies).
    struct RowMemo {
        bool known = false;
        std::optional<double> payback;
        AmountKey base{};            // upgrades: the income the gain multiplies
        std::uint64_t revision = 0;  // managers: the outlook of their shop
    };
    // Lists every unit, upgrade and manager on offer with its payback, in
    // the order a plan weighs them: units shop by shop, then the upgrade rows,
    // then the manager rows.
    void ListOffers(const std::array<const ShopOutlook*, 12>& outlooks, BigFloat income);
    std::uint64_t _outlookRevisions = 0;
    std::vector<RowMemo> _upgradeMemos;
    std::vector<RowMemo> _managerMemos;
    // The rows the menus list (the first upgrades and managers not bought
    // yet), kept while no purchased flag changes.
    struct UpgradeRow {
        std::int32_t index;
        BuyableBonus bonus;
    };
    struct ManagerRow {
        std::int32_t index;
        BuyableManager manager;
        Generator* shop;  // the manager's shop, if the street has it
    };
    std::vector<UpgradeRow> _upgradeRows;
    std::vector<ManagerRow> _managerRows;
    std::uint64_t _upgradeRowsRevision = 0;
    std::uint64_t _managerRowsRevision = 0;
    bool _upgradeRowsKnown = false;
    bool _managerRowsKnown = false;
    // An offer of that list with its payback; its place is its index.
    struct Candidate {
        Offer offer;
        double payback = 0.0;
    };
    PlanInputs InputsNow() const;
    // Works out the list, the income and the next shop for `inputs`.
    void Survey(const PlanInputs& inputs);
    // The offer of the list that pays for itself soonest with `money` now,
    // the first of the list among equal scores: what weighing the list in
    // order with Consider finds. `wait` gets the seconds until the money
    // covers it.
    void ChooseOffer(BigFloat money, Offer& best, double& wait) const;
    bool _surveyed = false;
    PlanInputs _surveyInputs;
    BigFloat _surveyIncome;
    Generator* _nextShop = nullptr;  // the first shop owning no unit
    BigFloat _nextPrice;
    std::vector<Candidate> _candidates;  // in list order
    // The place of the first least payback; past the list when there is
    // none or a payback is NaN (the list is then only weighed in order).
    std::size_t _soonest = 0;
    // Keeps `offer` as `best` when it pays for itself sooner: `payback` is its
    // price over the income it adds, in seconds (see PaybackOf).
    void Consider(Offer offer, double payback, BigFloat money, BigFloat income, Offer& best) const;
    std::int64_t Now() const;

    Kind _kind;
    GameScene& _game;
    PlayerControls _controls;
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
    std::array<ShopOutlook, 12> _outlooks{};
    // The incomes of the shops up to each one added in order, and the
    // outlook revision of that shop then (0: none yet).
    struct IncomeSum {
        BigFloat sum;
        std::uint64_t revision = 0;
    };
    std::array<IncomeSum, 12> _incomeSums{};
    void NoteWait(const Generator& shop, std::int32_t owned, double seconds);
};

}  // namespace rue
