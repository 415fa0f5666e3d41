#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rue {

class Generator;
class GameScene;

// A stand-in player for headless runs. It acts between frames, where a
// player's taps arrive, and only through what the shop panel's buttons do:
// a tap on a stopped shop's bar starts its cycle, the first-buy button buys
// one unit, starts the cycle and opens the shop, and the buy button buys a
// batch.
class Bot {
public:
    enum class Kind {
        None,    // watches: nothing is tapped or bought
        Tapper,  // taps every stopped shop's bar
        // Taps, then buys the unit with the best gain per second per price of
        // all shops as soon as it is affordable, saving up for it otherwise.
        Greedy,
    };

    explicit Bot(Kind kind) : _kind(kind) {}

    // "none", "tapper" or "greedy".
    static std::optional<Kind> Parse(std::string_view name);
    static std::string_view NameOf(Kind kind);

    Kind GetKind() const { return _kind; }

    // One turn of play at wall-clock time `now`.
    void Act(GameScene& game, std::int64_t now);

    // How many units the bot has bought so far.
    std::int64_t UnitsBought() const { return _unitsBought; }

    // What the panel buttons do, in the panel's order.
    static void TapBar(Generator& shop, std::int64_t now);
    static void BuyFirst(Generator& shop, std::int64_t now);
    static void BuyUnits(Generator& shop, std::int32_t count);

private:
    // Buys the most rewarding unit if the money covers it; false otherwise.
    bool BuyBest(GameScene& game, std::int64_t now);

    Kind _kind;
    std::int64_t _unitsBought = 0;
};

}  // namespace rue
