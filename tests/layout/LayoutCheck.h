#pragma once

#include <string>
#include <vector>

#include "engine/UI/UIDump.h"

namespace rue::testing {

// What a player would call a broken screen, read from a dump of it:
//  - a label whose text runs out of its rectangle or is cut short, or runs
//    into something that takes taps and is not its own control;
//  - something drawn on the screen's canvases outside the safe area (the
//    street's own panels move with the street and are left out);
//  - something that takes taps lying under something else drawn over it,
//    unless what is over it belongs to it (its caption, a child, a part
//    that answers the same tap). Everything under a modal's backdrop (a
//    tap-taking element over the whole safe area) is meant to be covered,
//    but something to tap must lie above it.
// One line per problem, naming the elements; empty when the screen is fine.
std::vector<std::string> LayoutProblems(const engine::UIDump& dump);

}  // namespace rue::testing
