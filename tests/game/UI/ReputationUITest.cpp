/*
 * Tests the reputation screen on top of a full game session: what it shows while money comes in,
 * and what a reset clears, keeps and recalculates. The fixture wires labels, claim button and
 * multiplier display to the session's economy; tests earn money, then step the scene or reset, and
 * read texts and data back. The tests of the description and multiplier texts at the end call
 * static functions and need no session.
 */
#include "game/UI/ReputationUI.h"

#include "game/UI/ProfitMultiplierDisplay.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/UI/Button.h"
#include "engine/UI/Label.h"
#include "tests/game/SaveSystem/SessionFixture.h"

namespace rue {
namespace {

using testing::SessionFixture;

class ReputationUITest : public SessionFixture {
protected:
    ReputationUITest() {
        // The widgets are created inside Build so that they join the session's scene, and the
        // default data is loaded only after it returns.
        Build([this] {
            engine::GameObject& screen = scene.CreateGameObject("reputation screen");
            auto label = [&](const char* name) {
                return &scene.CreateGameObject(name, &screen.GetTransform())
                            .AddComponent<engine::Label>();
            };
            held = label("held");
            pending = label("pending");
            description = label("description");
            multiplier = label("multiplier");
            screen.AddComponent<ProfitMultiplierDisplay>(economy.reputation, multiplier);
            claim = &scene.CreateGameObject("claim", &screen.GetTransform())
                         .AddComponent<engine::Button>();
            ui = &screen.AddComponent<ReputationUI>(held, pending, description, registry,
                                                    economy.bonuses, managers, economy.currency,
                                                    economy.reputation, claim);
            // The button leads to the same ResetGame that the tests call directly.
            claim->OnClick().AddListener([this] { ui->ResetGame(); });
        });
        saveSystem->LoadDefaultData();
    }

    // Reputation = floor(sqrt(earnings)) with the test economy's constants.
    void Earn(float amount) {
        // Balance and current run grow together. The run's total matters for reputation, and a
        // reset moves it into the previous runs, while the balance is simply emptied.
        economy.currency.SetValue(economy.currency.Value() + BigFloat(amount));
        economy.currency.SetCurrentRun(economy.currency.CurrentRun() + BigFloat(amount));
    }

    // Borrowed pointers to components in the scene, set while Build runs.
    engine::Label* held = nullptr;
    engine::Label* pending = nullptr;
    engine::Label* description = nullptr;
    engine::Label* multiplier = nullptr;
    engine::Button* claim = nullptr;
    ReputationUI* ui = nullptr;
};

TEST_F(ReputationUITest, TheClaimButtonFollowsThePendingReputation) {
    scene.Step(0.1f);
    // The trailing blank belongs to the text: it separates the number from a unit that is empty
    // below a thousand.
    EXPECT_EQ(pending->Text(), "0 ");
    EXPECT_EQ(multiplier->Text(), "x1.00 -> x1.00");
    EXPECT_FALSE(claim->Interactable()) << "nothing to claim";
    Earn(2500.0f);
    // The new earnings show up on the screen with this step.
    scene.Step(0.1f);
    EXPECT_EQ(pending->Text(), "50 ");
    EXPECT_EQ(multiplier->Text(), "x1.00 -> x1.50") << "1 + 50 points x 1%";
    EXPECT_TRUE(claim->Interactable());
}

TEST_F(ReputationUITest, ResetTurnsTheRunIntoReputationAndStartsAgain) {
    scene.Step(0.1f);  // the multiplier's text follows the reputation from its first frame
    // Earnings of 100 in earlier runs stand for floor(sqrt(100)) = 10 points already held.
    economy.currency.SetPreviousRuns(BigFloat(100.0f));
    Earn(2400.0f);  // previous + current = 2500: 50 points, 10 already held
    for (int i : {0, 2, 5}) {
        economy.bonuses.SetIsPurchased(i);
    }
    // The bonus per point grows to 0.01 + 0.1 + 0.25 = 0.36, so the ten held points give 1 + 10 x
    // 0.36 = 4.60.
    economy.reputation.AddToBonusPerReputationPoint(BigFloat(0.1f));
    economy.reputation.AddToBonusPerReputationPoint(BigFloat(0.25f));
    managers.SetIsPurchased(4);
    // Every shop gets a state the reset has to undo: 11 to 22 units, running, the even types
    // automatic, and an old last update.
    for (int type = 1; type <= 12; ++type) {
        Shop(type).Init(10 + type, true, type % 2 == 0, Start - 5000);
    }
    // Moves the clock away from the start, so the later check on the last update can tell the
    // reset's time from the loading time. No frame runs from here on, so the texts must follow the
    // data without one.
    clock.AdvanceSeconds(12.0);
    // 10 points at 1% + 10% + 25% now; 50 at 1% once the reset has taken the
    // reputation upgrades back.
    EXPECT_EQ(multiplier->Text(), "x4.60 -> x1.50");
    // Taken before the reset and compared bit for bit after it, so the preview must equal the
    // outcome exactly, not just as displayed.
    const BigFloat predicted = economy.reputation.GetProfitMultiplierAfterReset();
    ui->ResetGame();
    EXPECT_TRUE(SameBits(economy.reputation.GetProfitMultiplier(), predicted));
    EXPECT_EQ(multiplier->Text(), "x1.50 -> x1.50");

    EXPECT_EQ(economy.currency.Value().CompareTo(BigFloat()), 0);
    EXPECT_EQ(economy.currency.CurrentRun().CompareTo(BigFloat()), 0);
    // The current run is added to the earlier ones: 100 + 2400 = 2500.
    EXPECT_EQ(economy.currency.PreviousRuns().CompareTo(BigFloat(2500.0f)), 0);
    for (int i = 0; i < economy.bonuses.GetCount(); ++i) {
        EXPECT_FALSE(economy.bonuses.GetIsPurchased(i));
    }
    for (int i = 0; i < managers.GetCount(); ++i) {
        EXPECT_FALSE(managers.GetIsPurchased(i));
    }
    for (int type = 1; type <= 12; ++type) {
        SCOPED_TRACE(type);
        // Only the first shop keeps a unit, so the new run has something to earn with.
        EXPECT_EQ(Shop(type).Owned(), type == 1 ? 1 : 0);
        EXPECT_FALSE(Shop(type).IsRunning());
        EXPECT_FALSE(Shop(type).IsAuto());
        EXPECT_EQ(Shop(type).LastUpdate(), clock.NowTicks());
    }
    // All floor(sqrt(2500)) = 50 points are now held, which leaves none pending.
    EXPECT_EQ(held->Text(), "50 ");
    EXPECT_EQ(pending->Text(), "0 ");
    EXPECT_FALSE(claim->Interactable());
    // The bonus per point is back from 36% to its base of 1%.
    EXPECT_NE(description->Text().find("<color=#ff6800>1%</color>"), std::string::npos)
        << description->Text();

    // A second reset right after changes nothing but the shops' last update.
    clock.AdvanceSeconds(3.0);
    // The current run is empty, so the previous total stays at 2500 and no points are added.
    ui->ResetGame();
    EXPECT_EQ(economy.currency.PreviousRuns().CompareTo(BigFloat(2500.0f)), 0);
    EXPECT_EQ(held->Text(), "50 ");
    EXPECT_EQ(Shop(1).Owned(), 1);
    EXPECT_EQ(Shop(1).LastUpdate(), clock.NowTicks());
}

TEST(ReputationDescriptionTest, TheBonusIsARoundedPercentageHalvesToEven) {
    struct Case {
        float bonus;
        const char* percent;
    };
    // The halves go both ways: 2.5 drops to 2 and 3.5 rises to 4. A bonus of 0.4% shows as 0%.
    const Case cases[] = {{0.01f, "1%"},  {0.36f, "36%"}, {0.025f, "2%"},
                          {0.035f, "4%"}, {1.5f, "150%"}, {0.004f, "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        const std::string text = ReputationUI::DescriptionText(BigFloat(c.bonus));
        EXPECT_NE(text.find(std::string("<color=#ff6800>") + c.percent + "</color>"),
                  std::string::npos)
            << text;
    }
    // Mantissa 1 with exponent -2 is 0.01. The whole sentence is compared here, with the size and
    // bold tags that the search above ignores.
    EXPECT_EQ(ReputationUI::DescriptionText(BigFloat(1.0f, -2)),
              "The more money you make, the higher the reputation of French products. Each "
              "reputation point increases your profits by "
              "<size=55><b><color=#ff6800>1%</color></b></size>. But to take advantage of this, "
              "you'll have to start from scratch.");
}

}  // namespace
}  // namespace rue

namespace rue {
namespace {

// 1.24 x 10^4 reads as 12.400 thousand by name, 1.240e4 in scientific form and 12.40e3 in
// engineering form, whose exponents go in threes. Amounts below a thousand look the same in each
// notation and, unlike the pending label, carry no blank for a missing unit.
TEST(ProfitMultiplierTextTest, BothMultipliersReadAsAmountsInTheNotation) {
    const BigFloat now(3.87f);
    const BigFloat after(1.24f, 4);
    EXPECT_EQ(ProfitMultiplierDisplay::Text(now, BigFloat(12.4f), {}), "x3.87 -> x12.40");
    EXPECT_EQ(ProfitMultiplierDisplay::Text(now, after, {}), "x3.87 -> x12.400 thousand");
    EXPECT_EQ(ProfitMultiplierDisplay::Text(now, after, {Notation::Scientific}),
              "x3.87 -> x1.240e4");
    EXPECT_EQ(ProfitMultiplierDisplay::Text(now, after, {Notation::Engineering}),
              "x3.87 -> x12.40e3");
}

}  // namespace
}  // namespace rue
