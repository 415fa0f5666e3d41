#pragma once

#include <string>
#include <vector>

#include "game/Content/ContentDirectory.h"

namespace rue::app {

// The checks of the economy's shape beside the validation of `rue
// check-content`, run once every file is valid: every icon decoded (and no
// larger than a picture may be), milestone order, cycles below a frame
// without a manager, the optimal player's longest wait for a shop's next
// unit and whatever the game logged while that player played. Returns the errors, one line each;
// prints one line about the optimal player's run on stdout when there are none.
std::vector<std::string> RunContentDataChecks(const ContentDirectory& directory);

}  // namespace rue::app
