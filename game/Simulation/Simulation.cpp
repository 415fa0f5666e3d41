/*
 * Plays a game without a screen for a set stretch of simulated time and describes the result as
 * JSON. The constructor ties a clock, the game, a frame runner and a bot together, with the bot
 * acting before each frame. Run then advances the runner in slices and reports between them, while
 * StateJson reads the shops, the economy and the runner's counters without changing them.
 */
#include "game/Simulation/Simulation.h"

#include <algorithm>

#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/Reputation.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"

namespace rue {
namespace {

// A shop type without a case here is written as "None", so a new type needs its own line to be
// told apart in the state.
const char* TypeName(GeneratorType type) {
    switch (type) {
        case GeneratorType::Bakery:
            return "Bakery";
        case GeneratorType::Cheese:
            return "Cheese";
        case GeneratorType::Wine:
            return "Wine";
        case GeneratorType::Macarons:
            return "Macarons";
        case GeneratorType::Chocolate:
            return "Chocolate";
        case GeneratorType::Beret:
            return "Beret";
        case GeneratorType::StripedShirts:
            return "StripedShirts";
        case GeneratorType::Scarves:
            return "Scarves";
        case GeneratorType::Perfume:
            return "Perfume";
        case GeneratorType::LuxuryDress:
            return "LuxuryDress";
        case GeneratorType::LuxuryBag:
            return "LuxuryBag";
        case GeneratorType::Jewelry:
            return "Jewelry";
        default:
            return "None";
    }
}

}  // namespace

nlohmann::ordered_json AmountJson(BigFloat amount) {
    return {{"mantissa", static_cast<double>(amount.Value())},
            {"exponent", amount.Exponent()},
            {"text", AmountText(amount)}};
}

// The unit is joined with a space only when there is one, so "1.5" stays without a trailing blank
// while "1.5" with the unit "million" gives "1.5 million".
std::string AmountText(BigFloat amount) {
    const BigFloatStrings strings = amount.GetStrings(false);
    return strings.unit.empty() ? strings.real : strings.real + " " + strings.unit;
}

// Members are built in the order the class declares them, whatever the order of this list. The
// game takes the clock, and the runner takes the game's scene and the clock, so the declarations
// must keep clock, game, runner.
Simulation::Simulation(const GameContent& content, const SimulationSettings& settings)
    : _settings(settings),
      _clock(engine::SystemClock().NowTicks()),
      _game(content, _clock, settings.Seed, settings.Log,
            [&settings](engine::Scene& scene) { UseSession(scene, settings.Session); }),
      _runner(_game.Scene(), _clock),
      _bot(settings.Player) {
    // A new game is started only when the session has no data folder.
    if (settings.Session.DataFolder == nullptr) {
        StartNewGame(_game);
    }
    // The callback holds `this`, so the object must stay at the same address for as long as the
    // runner can call it.
    _runner.SetBeforeFrame([this] { _bot.Act(_game, _clock.NowTicks()); });
}

// The length is a total counted from the runner's start, not an amount to add, so a second call
// after the end runs no frames and only reports once more. With 10 seconds and a report every 4,
// the slices aim at 4, 8 and 10.
void Simulation::Run(const std::function<void(double seconds)>& onProgress) {
    // Without a positive report interval the whole run is a single slice.
    const double step = _settings.ReportEvery > 0.0 ? _settings.ReportEvery : _settings.Seconds;
    // The small margin absorbs rounding in the summed frame times, which could otherwise leave a
    // sliver of time and cause one more slice.
    while (_runner.SimulatedSeconds() + 1e-6 < _settings.Seconds) {
        const double next = std::min(_settings.Seconds, _runner.SimulatedSeconds() + step);
        _runner.RunSeconds(next - _runner.SimulatedSeconds(), _settings.FrameTime);
        // The end of the run is left to the call after the loop, so the last moment isn't reported
        // twice.
        if (onProgress && _runner.SimulatedSeconds() + 1e-6 < _settings.Seconds) {
            onProgress(_runner.SimulatedSeconds());
        }
    }
    if (onProgress) {
        onProgress(_runner.SimulatedSeconds());
    }
}

void Simulation::Quit() {
    _game.Scene().SendApplicationQuit();
}

// The ordered JSON type keeps keys as they are inserted, so the order of these statements is the
// order in the output.
nlohmann::ordered_json Simulation::StateJson() const {
    nlohmann::ordered_json state;
    state["seconds"] = _runner.SimulatedSeconds();
    state["frames"] = _runner.Frames();
    state["frameTime"] = _settings.FrameTime;
    state["seed"] = _settings.Seed;
    state["bot"] = std::string(Bot::NameOf(_settings.Player));
    const EconomyAssets& economy = _game.Economy();
    state["money"] = AmountJson(economy.Currency().Value());
    state["previousRuns"] = AmountJson(economy.Currency().PreviousRuns());
    state["currentRun"] = AmountJson(economy.Currency().CurrentRun());
    nlohmann::ordered_json shops = nlohmann::ordered_json::array();
    for (const auto& ref : _game.Generators().Generators()) {
        const Generator& shop = *ref;
        shops.push_back({{"type", TypeName(shop.Type())},
                         {"owned", shop.Owned()},
                         {"running", shop.IsRunning()},
                         {"automatic", shop.IsAuto()}});
    }
    state["shops"] = std::move(shops);
    nlohmann::ordered_json upgrades = nlohmann::ordered_json::array();
    // Only the indices of bought upgrades are kept: with the first and fourth bought, the list is
    // [0, 3].
    for (std::int32_t i = 0; i < economy.BuyableBonuses().GetCount(); ++i) {
        if (economy.BuyableBonuses().GetIsPurchased(i)) {
            upgrades.push_back(i);
        }
    }
    state["upgrades"] = std::move(upgrades);
    nlohmann::ordered_json managers = nlohmann::ordered_json::array();
    for (std::int32_t i = 0; i < economy.BuyableManagers().GetCount(); ++i) {
        if (economy.BuyableManagers().GetIsPurchased(i)) {
            managers.push_back(i);
        }
    }
    state["managers"] = std::move(managers);
    // Reputation reads in whole points, as the reputation screen shows it.
    auto points = [](BigFloat amount) {
        // Differs from AmountText only in the flag passed here; the mantissa and exponent below
        // still come from the amount itself, not from this text.
        const BigFloatStrings strings = amount.GetStrings(true);
        return nlohmann::ordered_json{
            {"mantissa", static_cast<double>(amount.Value())},
            {"exponent", amount.Exponent()},
            {"text", strings.unit.empty() ? strings.real : strings.real + " " + strings.unit}};
    };
    state["reputation"] = {{"held", points(economy.Reputation().GetCurrentReputation())},
                           {"pending", points(economy.Reputation().GetPendingReputation())}};
    return state;
}

}  // namespace rue
