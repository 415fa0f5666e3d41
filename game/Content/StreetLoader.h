#pragma once

#include <filesystem>
#include <optional>

#include "game/Content/ContentReport.h"
#include "game/Content/JsonDocument.h"
#include "game/Content/StreetContent.h"

namespace rue {

// The file name of the street inside the content folder.
inline constexpr const char* StreetFileName = "street.json";

// Reads the street from a parsed street.json. Every problem is reported (not
// only the first), each naming its place in the file; the content is given
// only when there was none. Beyond the form of each value it checks what
// makes the street playable: the twelve shop plots stand along +x in type
// order without overlapping, every waypoint, item and lightmap named exists,
// each shop has an entry, a drop point and an exit, pause bounds are ordered,
// and every waypoint stands on a walkable area.
std::optional<StreetContent> ReadStreet(const Json& document, ContentReport& report);

// Reads and parses the file, then as above.
std::optional<StreetContent> LoadStreetFile(const std::filesystem::path& file,
                                            ContentReport& report);

}  // namespace rue
