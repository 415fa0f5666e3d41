/*
 * Turns the fields of a save summary into the short strings shown for a save code; the functions
 * hold no state.
 */
#include "game/UI/SaveCodeTexts.h"

#include "engine/Core/DateTime.h"

namespace rue::SaveCodeTexts {
namespace {

std::string Joined(const BigFloatStrings& strings) {
    // A number without a unit gets no trailing space: "250.00" stays as it is, while "1.234" and
    // "million" become "1.234 million".
    return strings.unit.empty() ? strings.real : strings.real + " " + strings.unit;
}

}  // namespace

std::string Money(const SaveSystem::Summary& summary, AmountFormat format) {
    return Joined(AmountStrings(summary.money, false, format));
}

std::string Shops(const SaveSystem::Summary& summary) {
    return std::to_string(summary.shopsOwned) + " of " + std::to_string(summary.shopCount);
}

std::string Reputation(const SaveSystem::Summary& summary, AmountFormat format) {
    return Joined(AmountStrings(summary.reputation, true, format));
}

std::string SavedAt(const SaveSystem::Summary& summary) {
    const auto when = engine::DateTime::FromTicks(summary.saveTicks);
    return when ? when->ToString() : "an unknown time";
}

}  // namespace rue::SaveCodeTexts
