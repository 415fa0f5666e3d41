#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Content/ContentDirectory.h"
#include "game/Content/EconomyContent.h"
#include "game/Content/StreetContent.h"

namespace rue {

// Everything the game scene is built from: the validated content files.
struct GameContent {
    EconomyContent Economy;
    StreetContent Street;
};

// Reads economy.json and street.json from the content folder. Gives nothing
// when either is broken, with every error of both files in `errors`.
std::optional<GameContent> LoadGameContent(const ContentDirectory& directory,
                                           std::vector<std::string>& errors);

}  // namespace rue
