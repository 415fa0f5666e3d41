#pragma once

#include <optional>
#include <string>

#include "engine/Platform/Clipboard.h"

namespace rue::app {

// The system clipboard through SDL while its video subsystem runs (a window
// is open); before that and in headless runs, a clipboard of the run's own,
// so the game's Export and Import still work within one run. In a web page,
// Export also hands the code to the browser's clipboard, and Import asks for
// the code in the browser's own text box: a page may not read the clipboard
// without the player's leave, and asking for it would not answer before the
// frame ends.
class SdlClipboard final : public engine::Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::optional<std::string> GetText() override;

private:
    engine::MemoryClipboard _own;
};

}  // namespace rue::app
