#pragma once

#include <string>

#include "game/BigFloat/Notation.h"
#include "game/SaveSystem/SaveSystem.h"

namespace rue {

// The words the game uses for what a save code holds, in the import
// confirmation and in `rue save-import`.
namespace SaveCodeTexts {

// "1.234 million", "250.00": the money as the money display writes it.
std::string Money(const SaveSystem::Summary& summary, AmountFormat format);
// "5 of 12".
std::string Shops(const SaveSystem::Summary& summary);
// "3", "1.250 thousand": reputation as the reputation screen writes it.
std::string Reputation(const SaveSystem::Summary& summary, AmountFormat format);
// "2026-12-30 12:54:04", or "an unknown time" for ticks outside the calendar.
std::string SavedAt(const SaveSystem::Summary& summary);

}  // namespace SaveCodeTexts
}  // namespace rue
