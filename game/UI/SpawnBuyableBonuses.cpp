/*
 * Fills the upgrade list from a fixed pool of rows instead of creating and destroying them. Awake
 * makes the rows hidden, and each refresh hides them again and sets up as many as there are
 * upgrades to show. A purchase updates the affected shops at once but only sets a flag for the
 * list, which the next Update turns into one rebuild.
 */
#include "game/UI/SpawnBuyableBonuses.h"

#include <stdexcept>

#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/RectTransform.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/BuyAllBonuses.h"
#include "game/UI/BuyableBonusUI.h"

namespace rue {
namespace {

// First and last shop for a purchase that affects all of them. The loop casts each number in
// between, so the shops have to be consecutive in the enum; one outside this range would not be
// refreshed.
constexpr int kFirstShop = static_cast<int>(GeneratorType::Bakery);
constexpr int kLastShop = static_cast<int>(GeneratorType::Jewelry);

// Throws when the copied template lacks the component, so a wrongly built template shows up while
// the pool is made and not as an empty row later.
template <typename T>
T& ComponentOfCopy(engine::GameObject& copy, const char* what) {
    T* found = copy.GetComponent<T>();
    if (found == nullptr) {
        throw std::logic_error(std::string("The ") + what + " template has no " + what);
    }
    return *found;
}

}  // namespace

SpawnBuyableBonuses::SpawnBuyableBonuses(BuyableBonuses& bonuses, engine::Prefab bonusUI,
                                         engine::Prefab buyAllBonuses,
                                         engine::Ref<engine::RectTransform> content,
                                         engine::Ref<GeneratorsManager> generatorsManager,
                                         int maxShown)
    : _bonuses(&bonuses),
      _bonusUI(std::move(bonusUI)),
      _buyAllBonuses(std::move(buyAllBonuses)),
      _content(std::move(content)),
      _maxShown(maxShown),
      _generatorsManager(std::move(generatorsManager)) {}

void SpawnBuyableBonuses::Awake() {
    CreatePool();
}

void SpawnBuyableBonuses::CreatePool() {
    // Both are tested because a `maxShown` of 0 leaves the vector empty even after the pool has
    // been made.
    if (!_bonusesUI.empty() || _displayedBuyAll) {
        return;  // the pool is made once
    }
    // Without a content rect the rows go under this component's own object.
    engine::Transform* parent = _content ? &_content->GetTransform() : &GetTransform();
    engine::GameObject& buyAll = GetScene().Instantiate(_buyAllBonuses, parent);
    _displayedBuyAll = &ComponentOfCopy<BuyAllBonuses>(buyAll, "buy-all row");
    buyAll.SetActive(false);
    for (int i = 0; i < _maxShown; ++i) {
        engine::GameObject& row = GetScene().Instantiate(_bonusUI, parent);
        _bonusesUI.emplace_back(&ComponentOfCopy<BuyableBonusUI>(row, "upgrade row"));
        row.SetActive(false);
    }
}

void SpawnBuyableBonuses::OnEnable() {
    RefreshDisplay();
    if (_content) {
        _content->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void SpawnBuyableBonuses::Update() {
    // Several purchases between two updates lead to a single rebuild.
    if (_needRefresh) {
        RefreshDisplay();
        _needRefresh = false;
    }
}

void SpawnBuyableBonuses::RefreshDisplay() {
    if (BuyAllBonuses* buyAll = _displayedBuyAll.Get()) {
        buyAll->Init(*this);
        buyAll->GetGameObject().SetActive(true);
    }
    // Hiding every row first clears what the last refresh showed: with 20 rows and 3 upgrades
    // left, 17 stay hidden.
    for (const auto& row : _bonusesUI) {
        if (row) {
            row->GetGameObject().SetActive(false);
        }
    }
    const auto shown = _bonuses->GetBonusesToDisplay(_maxShown);
    // Bounded by both sizes, so the loop stays inside the pool whatever the length of the returned
    // list.
    for (std::size_t k = 0; k < shown.size() && k < _bonusesUI.size(); ++k) {
        if (BuyableBonusUI* row = _bonusesUI[k].Get()) {
            row->Init(shown[k], *this);
            row->GetGameObject().SetActive(true);
        }
    }
}

void SpawnBuyableBonuses::OnBonusBuyed(GeneratorType type) {
    auto refresh = [this](GeneratorType shopType) {
        if (!_generatorsManager) {
            return;
        }
        // A shop the manager does not return is skipped; the list is still marked for rebuilding.
        if (Generator* shop = _generatorsManager->GetGenerator(shopType)) {
            shop->RefreshCurrentProduction();
            shop->RefreshCurrentTimer();
        }
    };
    if (type == GeneratorType::All) {
        for (int t = kFirstShop; t <= kLastShop; ++t) {
            refresh(static_cast<GeneratorType>(t));
        }
    } else {
        refresh(type);
    }
    _needRefresh = true;
}

}  // namespace rue
