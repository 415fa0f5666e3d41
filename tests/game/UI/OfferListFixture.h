/*
 * Builds a small playable scene for tests of the upgrades and managers lists and gives them
 * helpers to drive it. The constructor lays out data, shops, sound and menus in that order, then
 * starts the shops; a test opens a window, reads its rows, taps and checks money, sounds or
 * production. Taps go through the event system at screen points, and the helpers that tap or open
 * run a frame afterwards, so a test sees the outcome at once. The data objects are members which
 * the scene's components refer to, so the fixture must outlive any pointer a test takes from it.
 */
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Files/FileSystem.h"
#include "engine/Files/Files.h"
#include "engine/Platform/Application.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Screen.h"
#include "game/Audio/GameMixer.h"
#include "game/Audio/SFXPlayer.h"
#include "game/Audio/SceneAudio.h"
#include "game/Bonus/BuyableBonuses.h"
#include "game/Bonus/BuyableManagers.h"
#include "game/DataAssets/Currency.h"
#include "game/DataAssets/GeneratorData.h"
#include "game/DataAssets/GeneratorIcons.h"
#include "game/DataAssets/GeneratorsData.h"
#include "game/DataAssets/LevelMultipliers.h"
#include "game/DataAssets/Reputation.h"
#include "game/DataAssets/UIColors.h"
#include "game/Generators/Generator.h"
#include "game/Generators/GeneratorsManager.h"
#include "game/UI/GameMenus.h"
#include "game/UI/Hud.h"
#include "game/UI/MenusContent.h"
#include "game/UI/OfferLists.h"

namespace rue::testing {

// Gives each icon its own path, such as icons/3.png for index 3, so a test can tell from a sprite
// which icon was picked.
inline std::array<engine::Sprite, GeneratorIcons::IconCount> TestIcons() {
    std::array<engine::Sprite, GeneratorIcons::IconCount> icons;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        icons[i].Path = "icons/" + std::to_string(i) + ".png";
    }
    return icons;
}

// The economy, the twelve shops and the upgrades and managers menus on a
// 1080 x 1920 screen, with the sound-effect player listening. Every shop owns
// one unit of the same tuning (1 money per unit every second), so a shop's
// production per second shows whether its caches were refreshed.
class OfferListScene {
public:
    // With `withHud`, the menus are reached as the player reaches them: from
    // the head-up display's main menu, with the settings and reputation
    // windows beside them (the preference store lives in a fresh folder).
    OfferListScene(std::vector<BuyableBonus> upgrades, std::vector<BuyableManager> hires,
                   int maxShown = 20, bool withHud = false)
        : bonuses(std::move(upgrades)),
          managers(std::move(hires)),
          reputation(currency, BigFloat(1.0f), BigFloat(1.0f), BigFloat(0.01f)),
          data(currency, bonuses, reputation, Shops()),
          colors({1.0f, 1.0f, 1.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {1.0f, 0.5f, 0.0f, 1.0f},
                 {1.0f, 0.84f, 0.0f, 1.0f}),
          icons(TestIcons()) {
        scene.Service<engine::Screen>().SetSize(1080, 1920);
        // The scope lasts to the end of the constructor, so the objects below and the shops' Init
        // calls all fall inside it.
        engine::Scene::BuildScope scope(scene);
        engine::GameObject& street = scene.CreateGameObject("Street");
        // Shop types count from 1 while the vector counts from 0, so type 3 ends up in shops[2].
        for (int type = 1; type <= 12; ++type) {
            auto& shop =
                scene.CreateGameObject("Shop" + std::to_string(type), &street.GetTransform())
                    .AddComponent<Generator>(static_cast<GeneratorType>(type), data);
            shops.push_back(&shop);
        }
        auto& manager = street.AddComponent<GeneratorsManager>();
        // Each shop is registered under its own type, and this is done before the menus are built,
        // as they are handed the manager.
        for (Generator* shop : shops) {
            manager.SetGenerator(shop->Type(), *shop);
        }
        engine::GameObject& sound = scene.CreateGameObject("SFX");
        // The audio source is added first, as the argument of the outer call, so the player is
        // constructed with a source that exists.
        sound.AddComponent<SFXPlayer>(&sound.AddComponent<engine::AudioSource>());

        engine::GameObject& root = scene.CreateGameObject("Menus");
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<engine::Canvas>();
        // This struct is local to the constructor, but the pointers in it lead to members, which
        // live as long as the fixture.
        const OfferListAssets assets{&bonuses, &managers,
                                     OfferRowAssets{&currency, &reputation, &colors, &icons,
                                                    engine::AudioClip("buy", 1000, {0.5f})},
                                     &manager};
        // Both branches end with the two window pointers set, so tests can use them the same way
        // with or without the head-up display.
        if (withHud) {
            BuildFullMenus(root, assets, maxShown);
        } else {
            upgradesWindow = &BuildUpgradesWindow(root.GetTransform(), assets, maxShown);
            managersWindow = &BuildManagersWindow(root.GetTransform(), assets, maxShown);
        }
        // The shops start last, with one unit each, both flags off and the fake clock's present
        // ticks as their time.
        for (Generator* shop : shops) {
            shop->Init(1, false, false, clock.NowTicks());
        }
    }

    ~OfferListScene() {
        // The folder is named only when the full menus were built; otherwise there is nothing on
        // disk to remove.
        if (!folder.empty()) {
            std::filesystem::remove_all(folder);
        }
    }

    // One frame of a sixtieth of a second.
    void Frame() { scene.Step(1.0f / 60.0f); }

    // The frame after activation lets the window's components run before a test reads rows or
    // taps.
    void Open(engine::GameObject& window) {
        window.SetActive(true);
        Frame();
    }

    // The active rows under the open window's list, top to bottom.
    std::vector<engine::GameObject*> ShownRows(engine::GameObject& window) const {
        std::vector<engine::GameObject*> rows;
        // The window must contain an object named Content, as the result is used without a check.
        engine::GameObject* content = FindIn(window, "Content");
        for (engine::Transform* child : content->GetTransform().Children()) {
            engine::GameObject& row = child->GetGameObject();
            // Children that are switched off, or already marked destroyed but still attached, do
            // not count as shown.
            if (row.ActiveSelf() && !row.IsDestroyed()) {
                rows.push_back(&row);
            }
        }
        return rows;
    }

    // Searches depth first, starting with the root itself, and returns the first match or null.
    // Inactive objects are searched too, so finding a name does not prove that it is visible.
    static engine::GameObject* FindIn(engine::GameObject& root, const std::string& name) {
        if (root.Name() == name) {
            return &root;
        }
        for (engine::Transform* child : root.GetTransform().Children()) {
            if (engine::GameObject* found = FindIn(child->GetGameObject(), name)) {
                return found;
            }
        }
        return nullptr;
    }
    // The row must have a descendant of this name that carries a Label; neither lookup is checked.
    static std::string TextOf(engine::GameObject& row, const std::string& label) {
        return FindIn(row, label)->GetComponent<engine::Label>()->Text();
    }
    // Expects a BuyButton with a Button component under the row, since both pointers are
    // dereferenced directly.
    static engine::Button& BuyButtonOf(engine::GameObject& row) {
        return *FindIn(row, "BuyButton")->GetComponent<engine::Button>();
    }

    // Taps the middle of an element, then runs a frame.
    void Tap(engine::GameObject& element) {
        // Only the element's centre is passed on, so the event system decides what receives the
        // tap. The element needs a RectTransform.
        const auto* rect = element.GetComponent<engine::RectTransform>();
        engine::EventSystem::For(scene).Tap(rect->GetRect().Center());
        Frame();
    }
    // The name is looked up in the whole scene and must exist there.
    void Tap(const std::string& name) { Tap(*scene.Find(name)); }

    // Lets a frame show the present money on the buttons, taps a row's buy
    // button where it is on the screen, then runs a frame.
    void TapBuy(engine::GameObject& row) {
        Frame();
        const auto* rect = FindIn(row, "BuyButton")->GetComponent<engine::RectTransform>();
        engine::EventSystem::For(scene).Tap(rect->GetRect().Center());
        Frame();
    }

    std::size_t SoundsPlayed() {
        return scene.Service<engine::AudioSystem>().Silent().PlayedClips().size();
    }

    float ProductionPerSecond(GeneratorType type) const {
        return static_cast<float>(
            shops[static_cast<std::size_t>(type) - 1]->GetProductionPerSeconds());
    }

    // Money passes through float both ways, so compare large sums with float precision in mind.
    void SetMoney(float money) { currency.SetValue(BigFloat(money)); }
    float Money() const { return static_cast<float>(currency.Value()); }

    // Members are initialised in declaration order: the reputation takes the currency, and the
    // shop data takes currency, bonuses and reputation, so these must stay above it.
    Currency currency;
    BuyableBonuses bonuses;
    BuyableManagers managers;
    Reputation reputation;
    GeneratorsData data;
    UIColors colors;
    GeneratorIcons icons;
    // What the scene's components point at, so declared before it.
    engine::MemoryLog log;
    std::filesystem::path folder;
    engine::PosixFileSystem posix;
    // This and the application stay null unless the fixture was made with the head-up display.
    std::unique_ptr<engine::Prefs> prefs;
    engine::RecordingUrlOpener opener;
    std::unique_ptr<engine::Application> application;
    engine::AudioMixer mixer;
    MenusContent content;
    engine::FakeClock clock;
    engine::Scene scene{clock, 3, &log};
    HudObjects hud;
    GameMenus menus;
    // Borrowed pointers to components of the scene, in type order.
    std::vector<Generator*> shops;
    engine::GameObject* upgradesWindow = nullptr;
    engine::GameObject* managersWindow = nullptr;

private:
    void BuildFullMenus(engine::GameObject& root, const OfferListAssets& assets, int maxShown) {
        // A random number in the name keeps test processes running side by side out of each
        // other's folder.
        folder = std::filesystem::temp_directory_path() /
                 ("rue-menus-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
        prefs = std::make_unique<engine::Prefs>(engine::Files(posix, folder.string()), log);
        application = std::make_unique<engine::Application>(opener, log);
        // Both services are attached before any menu is built, so components can already look them
        // up while they are created.
        scene.AttachService(*prefs);
        scene.AttachService(*application);
        content.SiteHost = "maker.example";
        content.Volumes = {{"Music", "Music", "MusicVolume", "MusicVolume", 0.5f}};
        content.Links = {{"Privacy Policy", "https://maker.example/policy.shtml"}};
        content.MaxShownBonuses = maxShown;
        content.MaxShownManagers = maxShown;
        // Needs the volumes filled in above, and comes before the scene audio that uses the mixer.
        ConfigureGameMixer(mixer, content);
        AddSceneAudio(root.GetTransform(), content, mixer);
        hud = BuildHud(root.GetTransform(),
                       HudAssets{&currency, &bonuses, &managers, &reputation, nullptr, {}}, {});
        // The menus hang under the head-up display's root and take its objects, so it has to be
        // built first.
        menus = BuildGameMenus(hud.root->GetTransform(), hud,
                               GameMenusAssets{assets, &content, &mixer, {}});
        upgradesWindow = menus.upgrades.Get();
        managersWindow = menus.managers.Get();
    }

    static std::array<GeneratorData, 12> Shops() {
        auto one = [] {
            // The one level multiplier sits at 25, beyond the single unit each shop starts with,
            // so it does not blur production figures.
            return GeneratorData(
                LevelMultipliers({LevelMultiplier(25, 2.0f, MultiplierType::Profit)}),
                BigFloat(10.0f), BigFloat(1.1f), BigFloat(1.0f), BigFloat(1.0f));
        };
        return {one(), one(), one(), one(), one(), one(), one(), one(), one(), one(), one(), one()};
    }
};

}  // namespace rue::testing
