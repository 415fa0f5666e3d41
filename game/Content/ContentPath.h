#pragma once

#include <string_view>

namespace rue {

// Whether `path` may name a file inside the content folder: relative, made of
// '/'-separated names of letters, digits, '_', '-' and '.', none of them "."
// or "..", so that content can never point the game outside its own folder.
bool IsContentRelativePath(std::string_view path);

}  // namespace rue
