/*
 * Maps each shop type to its display text through a single fixed table, searched by key, and turns
 * a type with no entry into an exception.
 */
#include "game/Generators/GeneratorNames.h"

#include <map>
#include <stdexcept>

namespace rue {
namespace {

const std::map<GeneratorType, std::string>& Names() {
    // Built on the first call and kept until the program ends, so the references handed out by
    // GetNameFor stay valid and callers need not copy them.
    static const std::map<GeneratorType, std::string> names = {
        {GeneratorType::Bakery, "Bakery"},
        {GeneratorType::Cheese, "Cheese Shop"},
        {GeneratorType::Wine, "Wine Shop"},
        {GeneratorType::Macarons, "Macarons Shop"},
        {GeneratorType::Chocolate, "Chocolate Shop"},
        {GeneratorType::Beret, "Beret Shop"},
        {GeneratorType::StripedShirts, "Striped Shirts Shop"},
        {GeneratorType::Scarves, "Scarves Shop"},
        {GeneratorType::Perfume, "Perfume Shop"},
        {GeneratorType::LuxuryDress, "Luxury Fashion Shop"},
        {GeneratorType::LuxuryBag, "Leather Goods Shop"},
        {GeneratorType::Jewelry, "Jewelry Store"},
        {GeneratorType::All, "All Shops"},
    };
    return names;
}

}  // namespace

const std::string& GeneratorNames::GetNameFor(GeneratorType type) {
    const auto& names = Names();
    const auto found = names.find(type);
    if (found == names.end()) {
        // Percent has no entry and ends here too; the message carries the numeric value.
        throw std::out_of_range("no display name for generator type " +
                                std::to_string(static_cast<int>(type)));
    }
    return found->second;
}

}  // namespace rue
