#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace rue::engine {
class Application;
}

namespace rue {

// A button that opens a web page in the system's browser. Needs the
// application as a scene service; the button's press is bound to OnClick in
// the scene.
class ExternalLinkButton : public engine::Component {
public:
    explicit ExternalLinkButton(std::string link) : _link(std::move(link)) {}

    void Awake() override;
    void OnClick();

    const std::string& Link() const { return _link; }

private:
    std::string _link;
    engine::Application* _application = nullptr;
};

}  // namespace rue
