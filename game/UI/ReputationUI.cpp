/*
 * Writes the held reputation, the pending reputation and the worth of one point into three labels,
 * and carries out the reset. Values are read afresh from Reputation at each refresh and nothing is
 * cached here. The pending amount is refreshed on every Update, the other two when the screen is
 * enabled and after a reset.
 */
#include "game/UI/ReputationUI.h"

#include <cmath>
#include <utility>

#include "engine/Core/Clock.h"
#include "engine/Text/Format.h"
#include "game/BigFloat/BigFloat.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Enums.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/DisplayNotation.h"

namespace rue {
namespace {

std::string WholeNumberText(const BigFloat& value, AmountFormat format) {
    const BigFloatStrings strings = AmountStrings(value, true, format);
    return strings.real + " " + strings.unit;
}

}  // namespace

ReputationUI::ReputationUI(engine::Ref<engine::Label> currentReputation,
                           engine::Ref<engine::Label> pendingReputation,
                           engine::Ref<engine::Label> description,
                           engine::Ref<GeneratorsManager> generatorsManager,
                           BuyableBonuses& bonuses, BuyableManagers& managers, Currency& currency,
                           Reputation& reputation, engine::Ref<engine::Button> claimButton)
    : _currentReputation(std::move(currentReputation)),
      _pendingReputation(std::move(pendingReputation)),
      _description(std::move(description)),
      _generatorsManager(std::move(generatorsManager)),
      _bonuses(&bonuses),
      _managers(&managers),
      _currency(&currency),
      _reputation(&reputation),
      _claimButton(std::move(claimButton)) {}

void ReputationUI::OnEnable() {
    UpdateCurrentReputation();
    UpdateDescription();
}

void ReputationUI::Update() {
    UpdatePendingReputation();
}

void ReputationUI::UpdateCurrentReputation() {
    if (engine::Label* label = _currentReputation.Get()) {
        label->SetText(
            WholeNumberText(_reputation->GetCurrentReputation(), UIAmountFormat(GetScene())));
    }
}

void ReputationUI::UpdatePendingReputation() {
    const BigFloat pending = _reputation->GetPendingReputation();
    if (engine::Label* label = _pendingReputation.Get()) {
        label->SetText(WholeNumberText(pending, UIAmountFormat(GetScene())));
    }
    if (engine::Button* button = _claimButton.Get()) {
        button->SetInteractable(pending > BigFloat());
    }
}

std::string ReputationUI::DescriptionText(const BigFloat& bonusPerReputationPoint) {
    // A bonus of 0.02 becomes about 2.0 and reads as 2%. It is rounded and not just cast because a
    // float product can land slightly under the whole number, and a cast would cut 1.9999 to 1.
    const float percent = static_cast<float>(bonusPerReputationPoint) * 100.0f;
    // Halves go to the even neighbour (the default rounding mode).
    const auto rounded = static_cast<long long>(std::nearbyint(percent));
    return engine::Format::Composite(
        "The more money you make, the higher the reputation of French products. Each reputation "
        "point increases your profits by <size=55><b><color=#ff6800>{0}%</color></b></size>. But "
        "to take advantage of this, you'll have to start from scratch.",
        {std::to_string(rounded)});
}

void ReputationUI::UpdateDescription() {
    if (engine::Label* label = _description.Get()) {
        label->SetText(DescriptionText(_reputation->BonusPerReputationPoint()));
    }
}

void ReputationUI::ResetGame() {
    // One time is taken for the whole reset, so the generators all start from the same tick.
    const std::int64_t now = WallClock().NowTicks();
    _bonuses->ResetPurchased();
    _managers->ResetPurchased();
    _reputation->RestoreToDefault();
    // The run's money joins the earlier runs before it is cleared: with 5 earlier and 3 in this
    // run, the totals become 8 and 0. Clearing first would lose the 3.
    _currency->SetPreviousRuns(_currency->PreviousRuns() + _currency->CurrentRun());
    _currency->SetCurrentRun(BigFloat());
    _currency->SetValue(BigFloat());
    // Walks the GeneratorType values 1 to 12, passing 1 for Bakery and 0 for the others. A type
    // numbered above 12 would be left out of the reset unless this bound grows with it.
    for (std::int32_t type = 1; type <= 12; ++type) {
        const bool bakery = type == static_cast<std::int32_t>(GeneratorType::Bakery);
        _generatorsManager->GetGenerator(static_cast<GeneratorType>(type))
            ->Init(bakery ? 1 : 0, false, false, now);
    }
    // The reset happens while the screen is open, so OnEnable cannot be relied on to refresh the
    // held amount and the description.
    UpdateCurrentReputation();
    UpdatePendingReputation();
    UpdateDescription();
}

}  // namespace rue
