#include "tools/Simulation/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Core/Clock.h"
#include "game/BigFloat/Incremental.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorData.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameScene.h"

namespace rue {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double TicksPerSecond = static_cast<double>(engine::Clock::TicksPerSecond);
// A turn buys at most this many offers, so a rich street still yields the
// frame back; the rest is bought in the next frame.
constexpr int MaxPurchasesPerTurn = 32;
// Units costing at most this share of the money are bought in batches.
constexpr float SmallShare = 0.1f;
// The optimal bot saves for the next shop once the wait for it is at most
// this share of the time since the last shop opened (and always within
// CloseMinimumSeconds).
constexpr double CloseShare = 0.25;
constexpr double CloseMinimumSeconds = 10.0;
// While saving, the bot looks at its plan again after this share of the
// expected wait (money grows, and a cheaper offer may come to pay sooner).
constexpr double ReplanShare = 0.25;
constexpr double ReplanMinimumSeconds = 1.0;

}  // namespace

std::optional<Bot::Kind> Bot::Parse(std::string_view name) {
    if (name == "none") {
        return Kind::Idle;
    }
    for (Kind kind : {Kind::Idle, Kind::Tapper, Kind::Greedy, Kind::Optimal}) {
        if (name == NameOf(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string_view Bot::NameOf(Kind kind) {
    switch (kind) {
        case Kind::Idle:
            return "idle";
        case Kind::Tapper:
            return "tapper";
        case Kind::Greedy:
            return "greedy";
        case Kind::Optimal:
            return "optimal";
    }
    return "idle";
}

std::int64_t Bot::Now() const {
    return _game.Scene().GetClock().NowTicks();
}

void Bot::Act() {
    if (_kind == Kind::Idle) {
        return;
    }
    TapStoppedShops();
    if (_kind == Kind::Tapper) {
        return;
    }
    if (WatchRewardVideo()) {
        return;
    }
    if (_controls.TapBubble() >= 0) {
        ++_tally.BubblesTapped;
        _planned = false;  // the reward may pay for what the bot saves for
    }
    Purchase();
}

void Bot::TapStoppedShops() {
    for (const auto& ref : _game.Generators().Generators()) {
        Generator& shop = *ref;
        if (shop.Owned() > 0 && !shop.IsAuto() && !shop.IsRunning()) {
            _controls.TapBar(shop);
            ++_tally.Taps;
        }
    }
}

bool Bot::WatchRewardVideo() {
    if (_controls.DoubleOffered() && _controls.DoubleAwayEarnings()) {
        ++_tally.Doublings;
        _planned = false;  // the money doubled what the shops earned away
        return true;
    }
    if (_controls.BoostSecondsLeft() <= 0.0 && _controls.BoostOffered() &&
        _controls.WatchBoostVideo()) {
        ++_tally.BoostVideos;
        _planned = false;  // the income doubles
        return true;
    }
    return false;
}

bool Bot::MaybePrestige() {
    if (_kind != Kind::Optimal) {
        return false;
    }
    if (!_game.Economy().Reputation().IsRatioIfResetAtLeast(2.0f)) {
        return false;
    }
    _controls.ResetForReputation();
    _waitShop = nullptr;
    ++_tally.Prestiges;
    _lastUnlockTicks = Now();
    _planned = false;
    TapStoppedShops();
    return true;
}

void Bot::Purchase() {
    const BigFloat& money = _game.Economy().Currency().Value();
    // The common turn: still saving for the same thing.
    if (_planned && money < _target.price && Now() < _replanTicks) {
        return;
    }
    for (int purchase = 0; purchase < MaxPurchasesPerTurn; ++purchase) {
        if (!_planned || Now() >= _replanTicks) {
            if (MaybePrestige()) {
                continue;
            }
            Plan();
        }
        if (_target.what == Offer::What::None ||
            _game.Economy().Currency().Value() < _target.price) {
            return;
        }
        _planned = false;
        const Offer taken = _target;
        const std::int32_t owned = taken.shop != nullptr ? taken.shop->Owned() : 0;
        if (!Take(taken)) {
            return;
        }
        if (taken.shop != nullptr && taken.shop == _waitShop && owned == _waitOwned) {
            NoteWait(*taken.shop, owned, static_cast<double>(Now() - _waitSince) / TicksPerSecond);
            _waitShop = nullptr;
        }
    }
}

bool Bot::Take(const Offer& offer) {
    switch (offer.what) {
        case Offer::What::None:
            return false;
        case Offer::What::FirstUnit: {
            _controls.BuyFirst(*offer.shop);
            if (offer.shop->Owned() < 1) {
                return false;
            }
            ++_tally.UnitsBought;
            _lastUnlockTicks = Now();
            return true;
        }
        case Offer::What::Units: {
            const std::int32_t before = offer.shop->Owned();
            _controls.BuyUnits(*offer.shop, BatchFor(offer));
            _tally.UnitsBought += offer.shop->Owned() - before;
            return offer.shop->Owned() > before;
        }
        case Offer::What::Upgrade:
            if (!_controls.BuyUpgrade(offer.index)) {
                return false;
            }
            ++_tally.UpgradesBought;
            return true;
        case Offer::What::Manager:
            if (!_controls.HireManager(offer.index)) {
                return false;
            }
            ++_tally.ManagersBought;
            TapStoppedShops();
            return true;
    }
    return false;
}

BuyOption Bot::BatchFor(const Offer& offer) const {
    if (offer.option != BuyOption::One) {
        return offer.option;
    }
    // Units that cost a small share of the money change the ranking little:
    // a player buys them ten or a hundred at a time.
    const BigFloat budget = _game.Economy().Currency().Value() * BigFloat(SmallShare);
    const Generator& shop = *offer.shop;
    const std::int32_t toNext = shop.GetCountToNextBonus();
    for (const auto& [option, count] :
         {std::pair{BuyOption::Hundred, 100}, std::pair{BuyOption::Ten, 10}}) {
        // Never past a milestone: the batch to it is an offer of its own.
        if ((toNext <= 0 || count <= toNext) &&
            Incremental::Cost(count, shop.Data()->InitialCost(), shop.Data()->Rate(),
                              shop.Owned()) <= budget) {
            return option;
        }
    }
    return BuyOption::One;
}

void Bot::Plan() {
    const BigFloat money = _game.Economy().Currency().Value();
    _ranking.Update();
    Offer best;
    double wait = Infinity;
    // The optimal bot saves for the next shop once it is close, whatever
    // else is on offer.
    const Offer& next = _ranking.NextShop();
    if (_kind == Kind::Optimal && next.what != Offer::What::None) {
        const double nextWait = _ranking.SecondsToAfford(next.price, money);
        const double sinceUnlock = static_cast<double>(Now() - _lastUnlockTicks) / TicksPerSecond;
        if (nextWait <= std::max(CloseMinimumSeconds, CloseShare * sinceUnlock)) {
            best = next;
            best.score = nextWait;
            wait = nextWait;
        }
    }
    if (best.what == Offer::What::None) {
        const OfferRanking::Choice choice = _ranking.Best(money);
        best = choice.offer;
        wait = choice.wait;
    }
    _target = best;
    _planned = true;
    const bool unit = best.what == Offer::What::Units || best.what == Offer::What::FirstUnit;
    if (!unit) {
        _waitShop = nullptr;
    } else if (best.shop != _waitShop || best.shop->Owned() != _waitOwned) {
        _waitShop = best.shop;
        _waitOwned = best.shop->Owned();
        _waitSince = Now();
    }
    const double look = std::max(ReplanMinimumSeconds, ReplanShare * wait);
    const double capped = std::min(look, 365.0 * 86400.0);
    _replanTicks = Now() + static_cast<std::int64_t>(capped * TicksPerSecond);
}

void Bot::NoteWait(const Generator& shop, std::int32_t owned, double seconds) {
    UnitWait& longest = _longestWaits[static_cast<std::size_t>(shop.Type()) - 1];
    if (seconds > longest.Seconds) {
        longest = UnitWait{seconds, owned};
    }
}

std::array<UnitWait, 12> Bot::LongestUnitWaits() const {
    std::array<UnitWait, 12> waits = _longestWaits;
    if (_waitShop != nullptr && _waitShop->Owned() == _waitOwned) {
        UnitWait& longest = waits[static_cast<std::size_t>(_waitShop->Type()) - 1];
        const double seconds = static_cast<double>(Now() - _waitSince) / TicksPerSecond;
        if (seconds > longest.Seconds) {
            longest = UnitWait{seconds, _waitOwned};
        }
    }
    return waits;
}

double Bot::SecondsToNextTurn() const {
    if (_kind == Kind::Idle) {
        return Infinity;
    }
    const std::int64_t now = Now();
    double next = Infinity;
    for (const auto& ref : _game.Generators().Generators()) {
        const Generator& shop = *ref;
        if (shop.Owned() == 0 || shop.IsAuto()) {
            continue;
        }
        if (!shop.IsRunning()) {
            return 0.0;
        }
        next = std::min(next, static_cast<double>(shop.GetRemainingSeconds(now)));
    }
    if (_kind == Kind::Tapper) {
        return std::max(0.0, next);
    }
    if (!_planned || _controls.BubbleShowing() || _controls.DoubleOffered()) {
        return 0.0;
    }
    // The boost ends: a video to watch again, if one is ready by then.
    const double boostLeft = _controls.BoostSecondsLeft();
    if (boostLeft <= 0.0 && _controls.BoostOffered()) {
        return 0.0;
    }
    if (boostLeft > 0.0) {
        next = std::min(next, boostLeft);
    }
    const BigFloat money = _game.Economy().Currency().Value();
    if (_target.what != Offer::What::None && money >= _target.price) {
        return 0.0;
    }
    const double replan = static_cast<double>(_replanTicks - now) / TicksPerSecond;
    return std::max(0.0, std::min(next, replan));
}

}  // namespace rue
