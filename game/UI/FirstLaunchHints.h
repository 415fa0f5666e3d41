#pragma once

#include <cstdint>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Button.h"

namespace rue::engine {
class Prefs;
}

namespace rue {

class Generator;
class GeneratorUI;
class GeneratorsManager;

// What a new player is shown before anything else: a hand pointing at the
// bakery's production bar until they first start a cycle, then one pointing
// at its buy button (while it can buy) until their first purchase. Once
// that is done it never shows again: the step reached is kept in the
// preference store. A game loaded with more than a new game's one unit
// needs no hints.
class FirstLaunchHints : public engine::Component {
public:
    // The preference key: an int, the Stage reached.
    static constexpr const char* PrefsKey = "FirstLaunchHints";
    enum class Stage { TapTheBar = 0, BuyAUnit = 1, Done = 2 };

    FirstLaunchHints(engine::Ref<Generator> bakery, engine::Ref<GeneratorsManager> shops,
                     engine::Ref<engine::GameObject> barHint,
                     engine::Ref<engine::GameObject> buyHint, engine::Ref<engine::Button> buy);

    void Start() override;
    void Update() override;

    Stage Current() const { return _stage; }

private:
    void Reach(Stage stage);
    void Show();
    std::int64_t UnitsOwned() const;

    engine::Ref<Generator> _bakery;
    engine::Ref<GeneratorsManager> _shops;
    engine::Ref<engine::GameObject> _barHint;
    engine::Ref<engine::GameObject> _buyHint;
    engine::Ref<engine::Button> _buy;
    engine::Prefs* _prefs = nullptr;  // none: hints every launch, nothing kept
    Stage _stage = Stage::TapTheBar;
    std::int64_t _unitsAtStart = 0;  // of every shop, when the hints began
};

// Puts the two hands on the bakery's panel, hidden, and the component that
// shows them on the panel's root.
FirstLaunchHints& BuildFirstLaunchHints(GeneratorUI& bakeryPanel, Generator& bakery,
                                        GeneratorsManager& shops);

}  // namespace rue
