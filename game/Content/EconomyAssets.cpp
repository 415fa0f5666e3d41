/*
 * Turns validated economy content into the live data assets, handing those that depend on others
 * their partners through the constructors.
 */
#include "game/Content/EconomyAssets.h"

namespace rue {
namespace {

std::array<GeneratorData, GeneratorsData::ShopCount> ShopData(const EconomyContent& content) {
    auto make = [&content](std::size_t i) {
        const ShopContent& shop = content.Shops[i];
        return GeneratorData(LevelMultipliers(shop.Milestones), shop.InitialCost, shop.Rate,
                             shop.InitialTimer, shop.InitialProduction);
    };
    // Each element is built in place, so GeneratorData needs no default constructor. The indices
    // keep the order of content.Shops.
    return {make(0), make(1), make(2), make(3), make(4),  make(5),
            make(6), make(7), make(8), make(9), make(10), make(11)};
}

}  // namespace

// Members are built in declaration order, whatever the order written here: _generatorsData takes
// _currency, _buyableBonuses, _reputation and _profitBoost, so those must stay declared before it.
// Hours become seconds: 2 hours per video is 7200.0.
EconomyAssets::EconomyAssets(const EconomyContent& content)
    : _buyableBonuses(content.Upgrades),
      _reputation(_currency, content.Reputation.Coefficient, content.Reputation.Denominator,
                  content.Reputation.StartingBonusPerReputationPoint),
      _profitBoost(content.Boost.Multiplier,
                   static_cast<double>(content.Boost.HoursPerVideo) * 3600.0,
                   static_cast<double>(content.Boost.CapHours) * 3600.0),
      _generatorsData(_currency, _buyableBonuses, _reputation, ShopData(content), &_profitBoost),
      _buyableManagers(content.Managers),
      _generatorIcons(content.Icons),
      _uiColors(content.Colors.DefaultText, content.Colors.GeneratorName, content.Colors.Multiplier,
                content.Colors.Price),
      _bubble(content.Bubble),
      _bulleManager(content.Bubble.DelayBetweenSpawnSeconds, content.Bubble.BaseBonusInSeconds,
                    _currency) {}

}  // namespace rue
