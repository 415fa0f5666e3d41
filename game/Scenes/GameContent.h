#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Content/ContentDirectory.h"
#include "game/Content/EconomyContent.h"
#include "game/Content/StreetContent.h"
#include "game/UI/MenusContent.h"

namespace rue {

// Everything the game scene is built from: the validated content files.
struct GameContent {
    EconomyContent Economy;
    StreetContent Street;
    MenusContent Menus;
};

// Reads economy.json, street.json and menus.json from the content folder.
// Gives nothing when any is broken, with every error of every file in
// `errors`.
std::optional<GameContent> LoadGameContent(const ContentDirectory& directory,
                                           std::vector<std::string>& errors);

}  // namespace rue
