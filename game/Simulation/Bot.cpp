#include "game/Simulation/Bot.h"

#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/Scenes/GameScene.h"

namespace rue {
namespace {

// A turn buys at most this many units, so a rich street still yields the
// frame back (the rest is bought in the next turns).
constexpr int MaxPurchasesPerTurn = 64;

}  // namespace

std::optional<Bot::Kind> Bot::Parse(std::string_view name) {
    for (Kind kind : {Kind::None, Kind::Tapper, Kind::Greedy}) {
        if (name == NameOf(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string_view Bot::NameOf(Kind kind) {
    switch (kind) {
        case Kind::None:
            return "none";
        case Kind::Tapper:
            return "tapper";
        case Kind::Greedy:
            return "greedy";
    }
    return "none";
}

void Bot::TapBar(Generator& shop, std::int64_t now) {
    if (!shop.IsRunning()) {
        shop.Launch(now);
    }
}

void Bot::BuyFirst(Generator& shop, std::int64_t now) {
    shop.BuyOne();
    shop.Launch(now);
    shop.OpenShop();
}

void Bot::BuyUnits(Generator& shop, std::int32_t count) {
    shop.Buy(count);
}

void Bot::Act(GameScene& game, std::int64_t now) {
    if (_kind == Kind::None) {
        return;
    }
    for (const auto& ref : game.Generators().Generators()) {
        Generator& shop = *ref;
        if (shop.Owned() > 0 && !shop.IsAuto()) {
            TapBar(shop, now);
        }
    }
    int purchases = 0;
    while (_kind == Kind::Greedy && purchases < MaxPurchasesPerTurn && BuyBest(game, now)) {
        ++purchases;
    }
}

bool Bot::BuyBest(GameScene& game, std::int64_t now) {
    Generator* best = nullptr;
    BigFloat bestRatio;
    for (const auto& ref : game.Generators().Generators()) {
        Generator& shop = *ref;
        const BigFloat ratio = shop.GetGainCostRatioIfUpgrade();
        if (best == nullptr || ratio > bestRatio) {
            best = &shop;
            bestRatio = ratio;
        }
    }
    if (best == nullptr || !best->CanBuy(1)) {
        return false;
    }
    const std::int32_t before = best->Owned();
    if (before == 0) {
        BuyFirst(*best, now);
    } else {
        BuyUnits(*best, 1);
    }
    _unitsBought += best->Owned() - before;
    return best->Owned() > before;
}

}  // namespace rue
