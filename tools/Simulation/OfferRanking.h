#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "game/BigFloat/BigFloat.h"
#include "game/BigFloat/Conversions.h"
#include "game/DataAssets/Enums.h"

namespace rue {

class GameScene;
class Generator;

// Something a bot could buy.
struct Offer {
    enum class What { None, FirstUnit, Units, Upgrade, Manager } what = What::None;
    Generator* shop = nullptr;  // units and managers: the shop they go to
    BuyOption option = BuyOption::One;
    std::int32_t index = -1;  // upgrades and managers: the row's list index
    BigFloat price;
    double score = 0.0;  // seconds until it has paid for itself
};

// The greedy bots' ranking of every purchase on offer by how soon it pays
// for itself: the time until the money covers it plus its price over the
// income it adds. Offers are one unit of an open shop, the units up to its
// next milestone, the first unit of a closed shop, the upgrades and managers
// the menus list. Income counts a manual shop's cycle as one frame longer
// (the tap), and a manager as worth that loss plus 30% of its shop's income:
// the attention a manual shop costs a person and the earnings while away.
//
// It only reads the game. The list and its paybacks depend on the shops, the
// upgrades and managers bought and the reputation, never on the money, so
// `Update` works them out again only when one of those moved on (by the
// revisions their owners publish), and a shop's own figures only when that
// shop or its terms did. `Best` then weighs the list against the money.
class OfferRanking {
public:
    // Seconds of a frame a tap counts on: a watchful player taps a shop whose
    // cycle ended in the next frame, at the game's usual 60 frames a second.
    static constexpr double TapDelaySeconds = 1.0 / 60.0;
    // Upgrade and manager rows the menus show at once.
    static constexpr std::int32_t ListedOffers = 20;
    static constexpr double Never = std::numeric_limits<double>::infinity();

    explicit OfferRanking(GameScene& game) : _game(game) {}

    // Takes in what changed in the game since the last call.
    void Update();

    // As of the last Update:
    // The street's income, as the bot plays it, in money a second.
    BigFloat Income() const { return _income; }
    // The first unit of the first shop owning none (`None` when all are open).
    const Offer& NextShop() const { return _nextShop; }
    // Seconds until `money` reaches `price` at that income; 0 when it has,
    // `Never` with no income.
    double SecondsToAfford(BigFloat price, BigFloat money) const;
    // The offer that pays for itself soonest with `money` now, the first of
    // the list among equal scores, with the seconds until the money covers
    // it; `None` and `Never` when nothing on offer adds income.
    struct Choice {
        Offer offer;
        double wait = Never;
    };
    Choice Best(BigFloat money) const;

private:
    // What a shop's income depends on beyond its units.
    struct ShopTerms {
        const Generator* shop = nullptr;
        BigFloat profit;  // upgrades times reputation
        BigFloat speed;   // upgrades
    };
    // What the reputation's share of every shop's income follows from.
    struct ReputationKey {
        AmountKey previousRuns{};
        AmountKey bonusPerPoint{};
        bool operator==(const ReputationKey&) const = default;
    };
    // What a shop's figures follow from.
    struct ShopKey {
        const Generator* shop = nullptr;
        std::uint64_t shopRevision = 0;
        std::uint64_t bonuses = 0;  // BuyableBonuses::Revision
        ReputationKey reputation;
        bool operator==(const ShopKey&) const = default;
    };
    // A shop's income now and with the units it could buy, and their prices.
    struct ShopOutlook {
        std::optional<ShopKey> key;  // none before the first computation
        std::int32_t owned = 0;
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
    };
    // What the whole list follows from.
    struct ListKey {
        std::array<ShopKey, 12> shops{};
        std::size_t shopCount = 0;
        std::uint64_t managers = 0;  // BuyableManagers::Revision
        bool operator==(const ListKey&) const = default;
    };
    // An offer of the list with its payback; its place is its index.
    struct Candidate {
        Offer offer;
        double payback = 0.0;
    };

    ListKey KeyNow() const;
    ShopTerms TermsOf(const Generator& shop, BigFloat reputation) const;
    // Money per second of a shop with `owned` units, as the bot plays it.
    BigFloat IncomeAt(const ShopTerms& terms, std::int32_t owned, bool isAuto) const;
    void Look(ShopOutlook& outlook, Generator& shop, BigFloat reputation) const;
    // Lists every unit, upgrade and manager on offer with its payback, in
    // the order they are weighed: units shop by shop, then the upgrade rows,
    // then the manager rows.
    void ListOffers();
    // The offer of the least score, weighing the list in order (the rule
    // Best follows faster).
    Choice BestInOrder(BigFloat money) const;

    GameScene& _game;
    std::optional<ListKey> _key;  // none before the first Update
    std::array<ShopOutlook, 12> _outlooks{};
    BigFloat _income;
    Offer _nextShop;
    std::vector<Candidate> _candidates;  // in list order
    // The place of the first least payback; past the list when there is
    // none or a payback is NaN (the list is then only weighed in order).
    std::size_t _soonest = 0;
};

}  // namespace rue
