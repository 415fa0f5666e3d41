#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"

namespace rue {

class BigFloat;
class BuyableBonuses;
class BuyableManagers;
class Currency;
class GeneratorsManager;
class Reputation;

// The reputation screen: the reputation held, the reputation a restart
// would add, and what each point is worth; its claim button is the prestige
// reset, which starts the run from scratch in exchange for the pending
// reputation. The reset does not save: the session's next save does.
class ReputationUI : public engine::Component {
public:
    ReputationUI(engine::Ref<engine::Label> currentReputation,
                 engine::Ref<engine::Label> pendingReputation,
                 engine::Ref<engine::Label> description,
                 engine::Ref<GeneratorsManager> generatorsManager, BuyableBonuses& bonuses,
                 BuyableManagers& managers, Currency& currency, Reputation& reputation,
                 engine::Ref<engine::Button> claimButton);

    // Refreshes the held reputation and the description.
    void OnEnable() override;
    // The pending reputation follows the money every frame.
    void Update() override;

    void UpdateCurrentReputation();
    void UpdateDescription();
    // Also makes the claim button usable exactly when a reset would add
    // reputation.
    void UpdatePendingReputation();

    // The prestige reset, bound to the claim button.
    void ResetGame();

    // The explanation with the bonus per point as a rounded percentage.
    static std::string DescriptionText(const BigFloat& bonusPerReputationPoint);

private:
    engine::Ref<engine::Label> _currentReputation;
    engine::Ref<engine::Label> _pendingReputation;
    engine::Ref<engine::Label> _description;
    engine::Ref<GeneratorsManager> _generatorsManager;
    BuyableBonuses* _bonuses;
    BuyableManagers* _managers;
    Currency* _currency;
    Reputation* _reputation;
    engine::Ref<engine::Button> _claimButton;
};

}  // namespace rue
