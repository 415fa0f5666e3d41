#pragma once

#include <array>
#include <cstdint>

#include "engine/Scene/Ref.h"
#include "game/DataAssets/Enums.h"

namespace rue {

class BuyOptionSelector;
class GameScene;
class Generator;
class GeneratorFirstBuyButton;
class GeneratorRunningUI;
class GeneratorUI;

// What a player's taps reach, for a bot that plays the game scene headless.
// Every operation is the handler of one button of the interface: the shop
// panel's progress bar, first-buy and buy buttons with the buy-quantity
// selector, a row of the upgrade or manager list, the reputation screen's
// claim button. While a part of the interface is not in the scene (a scene
// assembled without it, in tests), or a list row is not built because its
// menu is closed (the upgrade and manager rows), the operation does what
// that handler does to the game state, so the bot still plays the same game.
class PlayerControls {
public:
    // Finds the shop panels and the buy-quantity selector of the scene.
    explicit PlayerControls(GameScene& game);

    // The press of a shop's progress bar: starts a stopped manual cycle.
    void TapBar(Generator& shop);
    // The first-buy button: buys the first unit, starts the cycle, opens the shop.
    void BuyFirst(Generator& shop);
    // The buy button after choosing `option` on the buy-quantity selector.
    void BuyUnits(Generator& shop, BuyOption option);
    // The buy button of the upgrade row showing upgrade `index`. False when
    // the money does not cover it or it was bought already.
    bool BuyUpgrade(std::int32_t index);
    // The buy button of the manager row showing manager `index`. False when
    // the money does not cover it or it was hired already.
    bool HireManager(std::int32_t index);
    // The reputation screen's claim button: the prestige reset.
    void ResetForReputation();
    // The reward bubble over a pedestrian's head, when one is showing: its
    // button collects it (x5 and x10 start a video when one is ready).
    // Returns the bubble's multiplier index, or -1 when none was showing.
    int TapBubble();
    // Whether a reward bubble is showing in the street.
    bool BubbleShowing() const;
    // The main menu's profit boost row: plays its video when the row offers
    // one. True when a video started.
    bool WatchBoostVideo();
    // Whether the boost row offers a video now, and the boost's seconds left.
    bool BoostOffered() const;
    double BoostSecondsLeft() const;
    // The welcome-back window's Double it, when it is shown: plays its video.
    // True when a video started.
    bool DoubleAwayEarnings();
    // Whether Double it is shown now.
    bool DoubleOffered() const;

private:
    struct Panel {
        engine::Ref<GeneratorUI> bar;
        engine::Ref<GeneratorFirstBuyButton> firstBuy;
        engine::Ref<GeneratorRunningUI> running;
    };
    const Panel* PanelOf(const Generator& shop) const;
    // Presses the selector until it shows `option`.
    void Choose(BuyOption option);

    GameScene& _game;
    std::array<Panel, 12> _panels;
    engine::Ref<BuyOptionSelector> _selector;
};

}  // namespace rue
