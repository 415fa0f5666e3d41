#pragma once

#include "game/UI/MenusContent.h"

namespace rue::engine {
class AudioMixer;
class GameObject;
class Transform;
}  // namespace rue::engine

namespace rue {

// Builds the settings window under `parent`, hidden: a volume slider for
// each volume setting (driving the mixer and remembered), the Battery saver
// switch (remembered), a button for each link and a close button. The scene needs the preference
// store and the application as services.
engine::GameObject& BuildSettingsPanel(engine::Transform& parent, const MenusContent& content,
                                       engine::AudioMixer& mixer);

}  // namespace rue
