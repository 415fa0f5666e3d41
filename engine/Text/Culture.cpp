#include "engine/Text/Culture.h"

#include <locale>
#include <stdexcept>

namespace rue::engine {

Culture::Culture(std::string_view decimalSeparator) {
    // A separator is one short symbol; formatting copies it into small buffers.
    if (decimalSeparator.empty() || decimalSeparator.size() > MaxSeparatorBytes) {
        throw std::invalid_argument("a decimal separator has 1 to 8 bytes, got \"" +
                                    std::string(decimalSeparator) + "\"");
    }
    decimalSeparator.copy(_separator.data(), decimalSeparator.size());
    _size = decimalSeparator.size();
}

Culture Culture::FromLocaleName(const std::string& name) {
    try {
        const std::locale locale(name.c_str());
        const char point = std::use_facet<std::numpunct<char>>(locale).decimal_point();
        return Culture(std::string_view(&point, 1));
    } catch (const std::runtime_error&) {
        // The system does not have that locale.
        return Culture();
    }
}

Culture Culture::FromProcessLocale() {
    return FromLocaleName("");
}

}  // namespace rue::engine
