/*
 * Decides at wake-up whether the player goes on to the next scene or sees the terms window. Awake
 * must run before the click handlers, because it fetches the services they use.
 */
#include "game/AcceptTerms/AcceptTerms.h"

#include "engine/Platform/Application.h"
#include "engine/Prefs/Prefs.h"
#include "engine/Scene/RequireService.h"
#include "engine/Scene/SceneManager.h"

namespace rue {

AcceptTerms::AcceptTerms(std::string sceneToLoad, engine::Ref<engine::GameObject> termsWindow,
                         std::string siteHost)
    : _sceneToLoad(std::move(sceneToLoad)),
      _termsWindow(termsWindow),
      _siteHost(std::move(siteHost)) {}

void AcceptTerms::Awake() {
    _prefs = &engine::RequireService<engine::Prefs>(GetScene(), "preference store");
    _scenes = &engine::RequireService<engine::SceneManager>(GetScene(), "scene manager");
    _application = &engine::RequireService<engine::Application>(GetScene(), "application");
    if (_prefs->GetInt(TermsKey) == 1) {
        _scenes->LoadScene(_sceneToLoad);
    } else if (_termsWindow) {
        _termsWindow->SetActive(true);
    }
}

void AcceptTerms::ClickOnAccept() {
    // Awake looks for exactly this 1, so a later start that finds it skips the window.
    _prefs->SetInt(TermsKey, 1);
    _scenes->LoadScene(_sceneToLoad);
}

void AcceptTerms::ClickOnTerms() {
    _application->OpenURL(SiteAddress(TermsPath));
}

void AcceptTerms::ClickOnPolicy() {
    _application->OpenURL(SiteAddress(PolicyPath));
}

std::string AcceptTerms::SiteAddress(const char* path) const {
    // Nothing is put between host and path, so `path` must begin with a slash.
    return "https://" + _siteHost + path;
}

}  // namespace rue
