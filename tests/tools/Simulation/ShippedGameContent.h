/*
 * Gives tests one shared, read-only GameContent, read from the source tree's content folder on the
 * first call and returned by reference afterwards.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/Scenes/GameContent.h"

namespace rue {

// The content the game ships, loaded once for the simulation tests.
inline const GameContent& ShippedGameContent() {
    static const GameContent content = [] {
        const ContentDirectory directory{std::filesystem::path(RUE_SOURCE_DIR) / "content",
                                         "content"};
        std::vector<std::string> errors;
        auto loaded = LoadGameContent(directory, errors);
        if (!loaded) {
            // Records the first loading error before aborting, since there is no content to
            // return.
            ADD_FAILURE() << (errors.empty() ? "no content" : errors.front());
            std::abort();
        }
        return std::move(*loaded);
    }();
    return content;
}

}  // namespace rue
