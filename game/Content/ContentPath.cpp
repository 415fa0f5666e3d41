/*
 * Accepts a path only if each part between slashes is a plain name.
 */
#include "game/Content/ContentPath.h"

namespace rue {
namespace {

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Dots are allowed within names, so "." and ".." are refused separately. Refusing empty names
// rules out "/a", "a//b" and "a/".
bool IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        if (!IsNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsContentRelativePath(std::string_view path) {
    while (true) {
        const auto slash = path.find('/');
        // Without a slash left, substr takes the whole rest: "a/b.png" is checked as "a", then
        // "b.png".
        if (!IsSafeName(path.substr(0, slash))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        path.remove_prefix(slash + 1);
    }
}

}  // namespace rue
