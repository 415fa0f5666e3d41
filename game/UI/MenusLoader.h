#pragma once

#include <filesystem>
#include <optional>

#include "game/Content/ContentReport.h"
#include "game/Content/JsonDocument.h"
#include "game/UI/MenusContent.h"

namespace rue {

// The file name of the menus' settings inside the content folder.
inline constexpr const char* MenusFileName = "menus.json";

// Reads the menus' settings from a parsed menus.json, reporting every
// problem; the content is given only when there was none.
std::optional<MenusContent> ReadMenus(const Json& document, ContentReport& report);

// Reads and parses the file, then as above.
std::optional<MenusContent> LoadMenusFile(const std::filesystem::path& file, ContentReport& report);

// Whether `host` can name the maker's web site: dot-separated labels of
// letters, digits and inner hyphens, with an optional ":port".
bool IsSiteHost(std::string_view host);

}  // namespace rue
