#include "engine/Text/Culture.h"

#include <locale>
#include <stdexcept>
#include <utility>

namespace rue::engine {

Culture::Culture(std::string decimalSeparator) : _decimalSeparator(std::move(decimalSeparator)) {
    // A separator is one short symbol; formatting keeps it in a small buffer.
    if (_decimalSeparator.empty() || _decimalSeparator.size() > MaxSeparatorBytes) {
        throw std::invalid_argument("a decimal separator has 1 to 8 bytes, got \"" +
                                    _decimalSeparator + "\"");
    }
}

Culture Culture::FromLocaleName(const std::string& name) {
    try {
        const std::locale locale(name.c_str());
        const char point = std::use_facet<std::numpunct<char>>(locale).decimal_point();
        return Culture(std::string(1, point));
    } catch (const std::runtime_error&) {
        // The system does not have that locale.
        return Culture();
    }
}

Culture Culture::FromProcessLocale() {
    return FromLocaleName("");
}

const Culture& Culture::Invariant() {
    static const Culture invariant;
    return invariant;
}

}  // namespace rue::engine
