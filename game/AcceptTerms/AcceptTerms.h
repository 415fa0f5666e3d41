#pragma once

#include <string>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"

namespace rue::engine {
class Application;
class Prefs;
class SceneManager;
}  // namespace rue::engine

namespace rue {

// The start screen: asks once per installation for acceptance of the terms
// of use and the privacy policy, then hands over to the game scene. Needs the
// preference store, the scene manager and the application as scene services.
class AcceptTerms : public engine::Component {
public:
    // Preference key of the acceptance; the int 1 means accepted, anything
    // else (or nothing) means not yet.
    static constexpr const char* TermsKey = "Terms";
    static constexpr const char* TermsPath = "/terms.shtml";
    static constexpr const char* PolicyPath = "/policy.shtml";

    // `sceneToLoad`: the game scene's name; `termsWindow`: the window with
    // the terms text and its buttons, hidden until needed; `siteHost`: the
    // host name of the maker's web site, where both pages live.
    AcceptTerms(std::string sceneToLoad, engine::Ref<engine::GameObject> termsWindow,
                std::string siteHost);

    // Goes straight to the game when the terms were accepted before;
    // otherwise shows the terms window.
    void Awake() override;

    // Bound to the terms window's buttons.
    void ClickOnAccept();
    void ClickOnTerms();
    void ClickOnPolicy();

    // The address of a page of the maker's site, over TLS.
    std::string SiteAddress(const char* path) const;

private:
    std::string _sceneToLoad;
    engine::Ref<engine::GameObject> _termsWindow;
    std::string _siteHost;
    engine::Prefs* _prefs = nullptr;
    engine::SceneManager* _scenes = nullptr;
    engine::Application* _application = nullptr;
};

}  // namespace rue
