#pragma once

#include <array>
#include <cstdint>

#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "game/BigFloat/BigFloat.h"
#include "game/DataAssets/Enums.h"

namespace rue {

class BulleManager;
class Generator;

// The registry of the street's twelve shops: every other part of the game
// reaches a shop through it, by type or in type order. It points at the shops
// and does not own them; it has no per-frame work, and keeps only the last
// income it summed.
class GeneratorsManager : public engine::Component {
public:
    static constexpr int ShopCount = 12;
    using GeneratorArray = std::array<engine::Ref<Generator>, ShopCount>;

    // Sets the shop of `type` (Bakery to Jewelry); the shop must be of that
    // type. Scene assembly sets all twelve before the registry is created.
    void SetGenerator(GeneratorType type, Generator& generator);

    // The bubble manager this registry registers with when it is created, so
    // bubbles can pay seconds of the street's production (may be none).
    void SetBulleManager(BulleManager* manager) { _bulleManager = manager; }

    // Checks that every shop is set, once to its own type, and registers
    // with the bubble manager.
    void Awake() override;

    // Always 12.
    int Count() const { return ShopCount; }

    // The shops in type order: element i holds the shop of type i + 1
    // (Bakery, Cheese, Wine, Macarons, Chocolate, Beret, StripedShirts,
    // Scarves, Perfume, LuxuryDress, LuxuryBag, Jewelry). Read-only: the
    // registry cannot be changed through it.
    const GeneratorArray& Generators() const { return _generators; }

    // The shop of that type; nullptr for All, Percent and any other value.
    Generator* GetGenerator(GeneratorType type) const;

    // Money per second the whole street produces now: the sum, in type
    // order, of every shop's production per second, running or not. Exactly
    // 0 when no shop owns a unit.
    BigFloat GetCurrentGlobalProductionPerSecond() const;

    // Money per second the street earns now, as the head-up display shows
    // it: every automatic shop's production per second, and a manual shop's
    // only while its cycle runs (a stopped one earns nothing until tapped).
    // Read from the same cached production and cycle time the shops pay
    // with, so every multiplier that reaches a shop's pay counts here too.
    // Exactly 0 when nothing earns. Summed again only after a shop's
    // income revision moved (the statistics ask every frame).
    BigFloat GetIncomePerSecond() const;

private:
    // The last income summed, with each shop's income revision then (a
    // shop gone reads as a revision no shop has).
    struct IncomeSum {
        bool known = false;
        std::array<std::uint64_t, ShopCount> revisions{};
        BigFloat total;
    };

    // Indexed by type - 1.
    GeneratorArray _generators;
    BulleManager* _bulleManager = nullptr;
    mutable IncomeSum _income;
};

}  // namespace rue
