#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene/Component.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Label.h"

namespace rue {

class SaveSystem;

// The settings' Export and Import of save codes, and the window that asks
// before an import. Export saves and puts the code of the newest save on the
// clipboard; Import reads a code from the clipboard and shows what its save
// holds (or why it cannot be imported) in the window; its Import button
// saves the present game, makes the code's save the newest one and restarts
// the street from it. The clipboard is the scene's engine::Clipboard
// service; without one, both say the clipboard cannot be used.
class SaveCodeButtons : public engine::Component {
public:
    struct Parts {
        engine::Ref<engine::Label> status;            // under the buttons, in the settings
        engine::Ref<engine::GameObject> window;       // the confirmation, hidden
        engine::Ref<engine::Label> details;           // what the code holds, or why not
        engine::Ref<engine::GameObject> confirm;      // Import and Cancel, for a good code
        engine::Ref<engine::GameObject> acknowledge;  // OK, for a refused one
        engine::Ref<engine::GameObject> settings;     // closed once an import is done
    };

    // `restart` loads the street again from the newest save (the scene
    // manager's reload); `saves` must be the scene's save system.
    SaveCodeButtons(engine::Ref<SaveSystem> saves, Parts parts, std::function<void()> restart);

    // Clears the status line whenever the settings open.
    void OnEnable() override;

    void Export();
    void Import();
    // The window's Import button: the code's save becomes the game.
    void Confirm();
    // The window's Cancel and OK buttons.
    void Close();

    // The window's texts, with their tags.
    static std::string RefusalText(const std::string& reason);

private:
    // Shows the window with `text`, and Import and Cancel when
    // `confirmable`, else OK.
    void ShowWindow(const std::string& text, bool confirmable);
    void ShowRefusal(const std::string& reason);
    void SetStatus(const std::string& text);

    engine::Ref<SaveSystem> _saves;
    Parts _parts;
    std::function<void()> _restart;
    std::vector<std::byte> _pending;  // the save of the code shown, once it passed every check
};

}  // namespace rue
