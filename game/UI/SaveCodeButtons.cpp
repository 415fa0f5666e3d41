/*
 * Moves saves in and out of the game as text on the clipboard. Export goes straight through, while
 * an import takes two steps: Import decodes and checks the code and keeps its bytes in _pending,
 * and Confirm writes those bytes without reading the clipboard again, so what was shown is what
 * gets imported. _pending is filled only by a code that passed the checks; a refusal, closing and
 * a finished import each empty it. Refusals use the same window, switched to its OK button.
 */
#include "game/UI/SaveCodeButtons.h"

#include <cctype>
#include <exception>
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Platform/Clipboard.h"
#include "engine/Scene/Scene.h"
#include "game/SaveSystem/SaveCode.h"
#include "game/SaveSystem/SaveSystem.h"
#include "game/UI/DisplayNotation.h"
#include "game/UI/SaveCodeTexts.h"

namespace rue {
namespace {

// A reason as a sentence: "the code is cut short" -> "The code is cut short."
std::string Sentence(std::string text) {
    if (!text.empty()) {
        // toupper is undefined for negative values other than EOF, which a plain char can hold for
        // a non-ASCII byte, hence the cast to unsigned char first.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if (text.back() != '.') {
            text += '.';
        }
    }
    return text;
}

std::string Bold(const std::string& text) {
    return "<b>" + text + "</b>";
}

}  // namespace

SaveCodeButtons::SaveCodeButtons(engine::Ref<SaveSystem> saves, Parts parts,
                                 std::function<void()> restart)
    : _saves(std::move(saves)), _parts(std::move(parts)), _restart(std::move(restart)) {}

void SaveCodeButtons::OnEnable() {
    SetStatus("");
}

void SaveCodeButtons::SetStatus(const std::string& text) {
    if (engine::Label* label = _parts.status.Get()) {
        label->SetText(text);
    }
}

void SaveCodeButtons::Export() {
    engine::Clipboard* clipboard = GetScene().FindService<engine::Clipboard>();
    if (!_saves || clipboard == nullptr) {
        SetStatus("The clipboard cannot be used here.");
        return;
    }
    const std::string code = _saves->ExportCode();
    if (!clipboard->SetText(code)) {
        SetStatus("The clipboard refused the code.");
        return;
    }
    // The log gets the length alone, not the code.
    GetScene().GetLog().Info("Copied a save code of " + std::to_string(code.size()) +
                             " characters to the clipboard");
    SetStatus("Save code copied to the clipboard.");
}

std::string SaveCodeButtons::RefusalText(const std::string& reason) {
    return Bold("This code cannot be imported.") + "\n\n" + Sentence(reason) +
           "\n\nNothing has changed.";
}

void SaveCodeButtons::ShowWindow(const std::string& text, bool confirmable) {
    if (engine::Label* label = _parts.details.Get()) {
        label->SetText(text);
    }
    // Both button groups are set at each showing, to opposite states, because the window is
    // reused: a refusal after a good code must take Import away again.
    if (engine::GameObject* confirm = _parts.confirm.Get()) {
        confirm->SetActive(confirmable);
    }
    if (engine::GameObject* acknowledge = _parts.acknowledge.Get()) {
        acknowledge->SetActive(!confirmable);
    }
    if (engine::GameObject* window = _parts.window.Get()) {
        window->SetActive(true);
    }
}

void SaveCodeButtons::ShowRefusal(const std::string& reason) {
    _pending.clear();
    ShowWindow(RefusalText(reason), false);
}

void SaveCodeButtons::Import() {
    engine::Clipboard* clipboard = GetScene().FindService<engine::Clipboard>();
    if (!_saves || clipboard == nullptr) {
        SetStatus("The clipboard cannot be used here.");
        return;
    }
    const std::optional<std::string> text = clipboard->GetText();
    // find_first_not_of gives npos for an empty string as well as for one made of blanks, so both
    // count as no text.
    if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
        ShowRefusal("the clipboard holds no text: copy a save code first, then tap Import");
        return;
    }
    SaveSystem::Summary summary;
    try {
        // The bytes stay local until decoding, check and summary have all passed, so a refused
        // code never reaches _pending. The move comes last because CheckOutsideSave still reads
        // them.
        std::vector<std::byte> bytes = SaveCode::Decode(*text);
        summary = _saves->Summarize(_saves->CheckOutsideSave(bytes).data);
        _pending = std::move(bytes);
    } catch (const SaveCodeError& refused) {
        ShowRefusal(refused.what());
        return;
    } catch (const SaveFormatError& refused) {
        ShowRefusal(std::string("the save in the code ") + refused.what());
        return;
    }
    const AmountFormat format = UIAmountFormat(GetScene());
    ShowWindow("This code holds a game saved on\n" + Bold(SaveCodeTexts::SavedAt(summary)) +
                   "\n\nMoney: " + Bold(SaveCodeTexts::Money(summary, format)) +
                   "\nShops owned: " + Bold(SaveCodeTexts::Shops(summary)) +
                   "\nReputation: " + Bold(SaveCodeTexts::Reputation(summary, format)) +
                   "\n\nIt replaces the game you are playing, which stays among the older "
                   "saves.",
               true);
}

void SaveCodeButtons::Confirm() {
    if (_pending.empty() || !_saves) {
        Close();
        return;
    }
    // The game being replaced is saved as it is now, so the older slots keep
    // it and not a state up to an autosave old.
    _saves->Save();
    // Import can fail in two ways: by an exception, whose text is shown, or by returning false,
    // where LastFailure supplies the reason.
    bool written = false;
    try {
        written = _saves->Import(_pending);
    } catch (const std::exception& refused) {
        ShowRefusal(refused.what());
        return;
    }
    if (!written) {
        ShowRefusal("the save could not be written (" + _saves->LastFailure().detail + ")");
        return;
    }
    _pending.clear();
    if (engine::GameObject* window = _parts.window.Get()) {
        window->SetActive(false);
    }
    if (engine::GameObject* settings = _parts.settings.Get()) {
        settings->SetActive(false);
    }
    // Calling an empty std::function would throw, so a missing restart is skipped. It runs last,
    // once _pending is empty and both panels are hidden.
    if (_restart) {
        _restart();
    }
}

void SaveCodeButtons::Close() {
    _pending.clear();
    if (engine::GameObject* window = _parts.window.Get()) {
        window->SetActive(false);
    }
}

}  // namespace rue
