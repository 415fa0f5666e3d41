/*
 * Hands a stored link to the application service, which Awake must fetch before the first OnClick.
 */
#include "game/UI/ExternalLinkButton.h"

#include "engine/Platform/Application.h"
#include "engine/Scene/RequireService.h"

namespace rue {

void ExternalLinkButton::Awake() {
    _application = &engine::RequireService<engine::Application>(GetScene(), "application");
}

void ExternalLinkButton::OnClick() {
    _application->OpenURL(_link);
}

}  // namespace rue
