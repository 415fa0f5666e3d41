/*
 * Leads a new player through two steps, starting a cycle and buying a unit, with one pointing hand
 * for each. BuildFirstLaunchHints hangs the hands on the bakery panel's controls and adds the
 * component to the panel's root. Start restores the stored stage, Update moves it on by watching
 * the shops, Reach stores it, and Show derives both hands' visibility from it. The stage only
 * moves forward, and reaching Done switches the component off.
 */
#include "game/UI/FirstLaunchHints.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Prefs/Prefs.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/GeneratorUI.h"
#include "game/UI/Layout.h"
#include "game/UI/Pulse.h"
#include "game/UI/Widgets.h"

namespace rue {
namespace {

constexpr engine::Color kDisc{0.96f, 0.55f, 0.08f, 0.95f};
constexpr engine::Color kHand{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kHandShadow{0.0f, 0.0f, 0.0f, 0.35f};

// Does nothing for an empty reference or a state that already matches, so Show can call it every
// frame.
void ShowExactly(const engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* object = ref.Get(); object && object->ActiveSelf() != shown) {
        object->SetActive(shown);
    }
}

// The control named `path` (names from the panel's root, '/' between).
engine::GameObject& Part(engine::GameObject& root, const std::string& path) {
    // Walks down one level per name, looking at direct children only and taking the first match.
    // For "Running/Bar Button" the first pass cuts at 7 and finds "Running"; the second starts at
    // 8, finds no further slash, so min gives the length 18, and start becomes 19, which ends the
    // loop.
    engine::GameObject* object = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        engine::GameObject* found = nullptr;
        for (engine::Transform* child : object->GetTransform().Children()) {
            if (child->GetGameObject().Name() == name) {
                found = &child->GetGameObject();
                break;
            }
        }
        if (found == nullptr) {
            throw std::logic_error("a shop panel has no '" + path + "' for the hints");
        }
        object = found;
        start = end + 1;
    }
    return *object;
}

// A hand on an orange disc under `control`, `size` units across at (x, y)
// from its top-left corner, drawn over it and letting taps through to it,
// nudging towards what it points at.
engine::GameObject& Hand(engine::GameObject& control, const char* glyph, float x, float y,
                         float size, float nudge) {
    engine::Image& disc = widgets::Panel(control.GetTransform(), "Hint Hand", kDisc, size * 0.5f);
    // Both the disc and the glyph must ignore raycasts, since either one would otherwise catch the
    // tap meant for the control below.
    disc.SetRaycastTarget(false);
    layout::Put(disc, x, y, size, size);
    engine::Label& hand =
        widgets::Text(disc.GetGameObject().GetTransform(), "Glyph", glyph, size * 0.8f, kHand);
    hand.SetBold(true);
    hand.SetShadowColor(kHandShadow);
    hand.SetRaycastTarget(false);
    layout::RectOf(hand).Stretch();
    disc.GetGameObject().AddComponent<Pulse>(Pulse::Kind::Nudge, 0.8f, nudge);
    // Hands start hidden; Show turns on the one that fits the stage.
    disc.GetGameObject().SetActive(false);
    return disc.GetGameObject();
}

}  // namespace

FirstLaunchHints::FirstLaunchHints(engine::Ref<Generator> bakery,
                                   engine::Ref<GeneratorsManager> shops,
                                   engine::Ref<engine::GameObject> barHint,
                                   engine::Ref<engine::GameObject> buyHint,
                                   engine::Ref<engine::Button> buy)
    : _bakery(std::move(bakery)),
      _shops(std::move(shops)),
      _barHint(std::move(barHint)),
      _buyHint(std::move(buyHint)),
      _buy(std::move(buy)) {}

std::int64_t FirstLaunchHints::UnitsOwned() const {
    std::int64_t units = 0;
    // Sums over every shop, so a purchase in any of them counts, not just one in the bakery.
    // Without a manager the sum is 0, and empty entries add nothing.
    if (const GeneratorsManager* shops = _shops.Get()) {
        for (const auto& shop : shops->Generators()) {
            units += shop != nullptr ? shop->Owned() : 0;
        }
    }
    return units;
}

void FirstLaunchHints::Start() {
    _prefs = GetScene().FindService<engine::Prefs>();
    const int stored = _prefs ? _prefs->GetInt(PrefsKey, 0) : 0;
    // A stored number outside 0 to 2, such as -1 or 7, is read as Done, so an unknown value shows
    // no hints instead of starting them again.
    _stage = stored >= 0 && stored <= static_cast<int>(Stage::Done) ? static_cast<Stage>(stored)
                                                                    : Stage::Done;
    _unitsAtStart = UnitsOwned();
    if (_unitsAtStart > 1) {
        Reach(Stage::Done);  // a game already under way
    }
    Show();
}

void FirstLaunchHints::Update() {
    if (_stage == Stage::TapTheBar) {
        if (const Generator* bakery = _bakery.Get(); bakery && bakery->IsRunning()) {
            Reach(Stage::BuyAUnit);
        }
    }
    // This is a separate test, not an else, so a purchase ends the hints from either stage, even
    // in the same frame as the first cycle or before it.
    if (_stage != Stage::Done && UnitsOwned() > _unitsAtStart) {
        Reach(Stage::Done);
    }
    Show();
}

void FirstLaunchHints::Reach(Stage stage) {
    // Drops steps backwards or in place. Done is let through even when it is already the stage, so
    // the store can still be corrected: a stored 7 is read as Done and becomes 2 if Start finds
    // more than one unit.
    if (stage <= _stage && stage != Stage::Done) {
        return;
    }
    _stage = stage;
    if (_prefs != nullptr && _prefs->GetInt(PrefsKey, 0) != static_cast<int>(stage)) {
        _prefs->SetInt(PrefsKey, static_cast<int>(stage));
    }
}

void FirstLaunchHints::Show() {
    ShowExactly(_barHint, _stage == Stage::TapTheBar);
    const engine::Button* buy = _buy.Get();
    // The buy hand comes and goes with the button's ability to take a press, while the stage stays
    // at BuyAUnit. A missing button counts as unable.
    ShowExactly(_buyHint, _stage == Stage::BuyAUnit && buy != nullptr && buy->IsInteractable());
    if (_stage == Stage::Done) {
        SetEnabled(false);  // nothing more to show, ever
    }
}

FirstLaunchHints& BuildFirstLaunchHints(GeneratorUI& bakeryPanel, Generator& bakery,
                                        GeneratorsManager& shops) {
    engine::GameObject& root = bakeryPanel.GetGameObject();
    engine::GameObject& bar = Part(root, "Running/Bar Button");
    engine::GameObject& buy = Part(root, "Running/Buy Button");
    // On the bar's right end, pointing up at it; left of the buy button,
    // pointing at it.
    engine::GameObject& barHand = Hand(bar, "\u261D", 340.0f, 4.0f, 78.0f, 8.0f);
    // At x -84 and 76 wide, the hand ends at -8, leaving 8 units between it and the button's left
    // edge.
    engine::GameObject& buyHand = Hand(buy, "\u261E", -84.0f, 22.0f, 76.0f, 8.0f);
    return root.AddComponent<FirstLaunchHints>(&bakery, &shops, &barHand, &buyHand,
                                               buy.GetComponent<engine::Button>());
}

}  // namespace rue
