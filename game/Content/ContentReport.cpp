/*
 * Builds one message per reported problem, file name first, and appends it to a list in the order
 * of the calls.
 */
#include "game/Content/ContentReport.h"

namespace rue {

void ContentReport::Fail(std::string_view path, std::string_view problem) {
    std::string message = _fileName;
    message += ": ";
    // The root of a document has an empty path, so it is named in words.
    if (path.empty()) {
        message += "the top level";
    } else {
        message += path;
    }
    message += ' ';
    message += problem;
    _errors.push_back(std::move(message));
}

void ContentReport::FailFile(std::string_view problem) {
    std::string message = _fileName;
    message += ": ";
    message += problem;
    _errors.push_back(std::move(message));
}

}  // namespace rue
