#pragma once

#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/Content/EconomyContent.h"
#include "game/DataAssets/BulleManager.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorIcons.h"
#include "game/DataAssets/GeneratorsData.h"
#include "game/DataAssets/ProfitBoost.h"
#include "game/DataAssets/Reputation.h"
#include "game/DataAssets/UIColors.h"

namespace rue {

// The shared data assets of the economy, built once from validated content
// and living as long as the game scene. They reference one another (the shops'
// data names the money record, the upgrade list and reputation), so the
// object never moves or copies. Money, purchase flags and the bonus per
// reputation point start as in a new game; the save system restores them.
class EconomyAssets {
public:
    explicit EconomyAssets(const EconomyContent& content);
    EconomyAssets(const EconomyAssets&) = delete;
    EconomyAssets& operator=(const EconomyAssets&) = delete;

    ::rue::Currency& Currency() { return _currency; }
    const ::rue::Currency& Currency() const { return _currency; }
    ::rue::BuyableBonuses& BuyableBonuses() { return _buyableBonuses; }
    const ::rue::BuyableBonuses& BuyableBonuses() const { return _buyableBonuses; }
    ::rue::Reputation& Reputation() { return _reputation; }
    const ::rue::Reputation& Reputation() const { return _reputation; }
    const ::rue::GeneratorsData& GeneratorsData() const { return _generatorsData; }
    ::rue::BuyableManagers& BuyableManagers() { return _buyableManagers; }
    const ::rue::BuyableManagers& BuyableManagers() const { return _buyableManagers; }
    const ::rue::GeneratorIcons& GeneratorIcons() const { return _generatorIcons; }
    const ::rue::UIColors& UIColors() const { return _uiColors; }
    // The reward bubble's designer values, for the bubble manager.
    const BubbleContent& Bubble() const { return _bubble; }
    // The reward bubble's rules and state, built from those values; the
    // scene attaches its clock, random numbers and sound when assembled.
    ::rue::BulleManager& BulleManager() { return _bulleManager; }
    const ::rue::BulleManager& BulleManager() const { return _bulleManager; }
    // The timed profit boost; not running until a video (or its file) says so.
    ::rue::ProfitBoost& ProfitBoost() { return _profitBoost; }
    const ::rue::ProfitBoost& ProfitBoost() const { return _profitBoost; }

private:
    ::rue::Currency _currency;
    ::rue::BuyableBonuses _buyableBonuses;
    ::rue::Reputation _reputation;
    ::rue::ProfitBoost _profitBoost;
    ::rue::GeneratorsData _generatorsData;
    ::rue::BuyableManagers _buyableManagers;
    ::rue::GeneratorIcons _generatorIcons;
    ::rue::UIColors _uiColors;
    BubbleContent _bubble;
    ::rue::BulleManager _bulleManager;
};

}  // namespace rue
