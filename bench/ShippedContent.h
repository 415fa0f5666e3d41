/*
 * Loads the content folder of the source tree on the first call and returns that same object on
 * later ones.
 */
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Content/ContentDirectory.h"
#include "game/Scenes/GameContent.h"

namespace rue {

// The content the game ships, read and checked once for all benchmarks.
inline const GameContent& ShippedContent() {
    // If loading throws, the static stays uninitialized and the next call tries again; the
    // exception carries just the first error.
    static const GameContent content = [] {
        const ContentDirectory directory{std::filesystem::path(RUE_SOURCE_DIR) / "content",
                                         "content"};
        std::vector<std::string> errors;
        auto loaded = LoadGameContent(directory, errors);
        if (!loaded) {
            throw std::runtime_error(errors.empty() ? "content did not load" : errors.front());
        }
        return std::move(*loaded);
    }();
    return content;
}

}  // namespace rue
