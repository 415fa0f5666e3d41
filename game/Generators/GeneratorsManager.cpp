/*
 * Keeps one reference per shop in a fixed array and answers lookups and street-wide sums from it.
 * SetGenerator fills the slots, and Awake then refuses to go on while one is empty. The income sum
 * is cached against the shops' revision counters, while the global production is summed afresh on
 * each call.
 */
#include "game/Generators/GeneratorsManager.h"

#include <stdexcept>
#include <string>

#include "game/DataAssets/BulleManager.h"
#include "game/Generators/Generator.h"

namespace rue {
namespace {

// The registry slot of a shop type, or -1 when the type is not a shop.
int SlotOf(GeneratorType type) {
    const auto value = static_cast<int>(type);
    if (value < static_cast<int>(GeneratorType::Bakery) ||
        value > static_cast<int>(GeneratorType::Jewelry)) {
        return -1;
    }
    // Types start at 1 and slots at 0: Bakery (1) gives slot 0, Jewelry (12) gives slot 11.
    return value - 1;
}

}  // namespace

void GeneratorsManager::SetGenerator(GeneratorType type, Generator& generator) {
    const int slot = SlotOf(type);
    if (slot < 0) {
        throw std::invalid_argument("GeneratorsManager: type " +
                                    std::to_string(static_cast<int>(type)) + " is not a shop");
    }
    // A shop has one type, so this also keeps it from filling two slots and being counted twice in
    // the sums.
    if (generator.Type() != type) {
        throw std::invalid_argument("GeneratorsManager: the shop set for type " +
                                    std::to_string(static_cast<int>(type)) + " is of type " +
                                    std::to_string(static_cast<int>(generator.Type())));
    }
    _generators[static_cast<std::size_t>(slot)] = &generator;
    // A replacement shop may stand at the same revision as the old one, so comparing revisions
    // alone could keep a stale total.
    _income.known = false;
}

void GeneratorsManager::Awake() {
    for (std::size_t i = 0; i < _generators.size(); ++i) {
        if (!_generators[i]) {
            throw std::logic_error("GeneratorsManager: no shop set for type " +
                                   std::to_string(i + 1));
        }
    }
    if (_bulleManager != nullptr) {
        _bulleManager->RegisterGeneratorsManager(this);
    }
}

Generator* GeneratorsManager::GetGenerator(GeneratorType type) const {
    const int slot = SlotOf(type);
    if (slot < 0) {
        return nullptr;
    }
    return _generators[static_cast<std::size_t>(slot)].Get();
}

BigFloat GeneratorsManager::GetCurrentGlobalProductionPerSecond() const {
    BigFloat total(0.0f);
    for (const auto& generator : _generators) {
        if (const Generator* shop = generator.Get()) {
            total = total + shop->GetProductionPerSeconds();
        }
    }
    return total;
}

BigFloat GeneratorsManager::GetIncomePerSecond() const {
    std::array<std::uint64_t, ShopCount> revisions{};
    for (std::size_t i = 0; i < _generators.size(); ++i) {
        const Generator* shop = _generators[i].Get();
        // All ones marks a shop that is gone, so its disappearance changes the array and forces a
        // new sum.
        revisions[i] = shop != nullptr ? shop->IncomeRevision() : ~std::uint64_t{0};
    }
    // The flag matters at first: shops still at revision 0 would match the zeroed array before a
    // sum exists.
    if (_income.known && revisions == _income.revisions) {
        return _income.total;
    }
    BigFloat total(0.0f);
    for (const auto& generator : _generators) {
        const Generator* shop = generator.Get();
        if (shop != nullptr && (shop->IsAuto() || shop->IsRunning())) {
            total = total + shop->GetProductionPerSeconds();
        }
    }
    _income = {true, revisions, total};
    return total;
}

}  // namespace rue
