#pragma once

#include "engine/Scene/Scene.h"
#include "game/BigFloat/Notation.h"
#include "game/UI/UICulture.h"

namespace rue {

// The player's choice of notation for amounts: a scene service that
// LoadNotation fills from the preferences when the scene is made and the
// settings' NotationButton changes.
struct DisplayNotation {
    Notation notation = Notation::Names;
};

// How the interface writes amounts: in the scene's culture (UICulture) and
// its notation (Names when the scene has no DisplayNotation).
inline AmountFormat UIAmountFormat(const engine::Scene& scene) {
    const DisplayNotation* choice = scene.FindService<DisplayNotation>();
    return {choice != nullptr ? choice->notation : Notation::Names, &UICulture(scene)};
}

}  // namespace rue
