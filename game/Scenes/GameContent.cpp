#include "game/Scenes/GameContent.h"

#include "game/Content/ContentReport.h"
#include "game/Content/EconomyLoader.h"
#include "game/Content/StreetLoader.h"

namespace rue {

std::optional<GameContent> LoadGameContent(const ContentDirectory& directory,
                                           std::vector<std::string>& errors) {
    ContentReport economyReport(directory.DisplayNameOf(EconomyFileName));
    auto economy = LoadEconomyFile(directory.FileNamed(EconomyFileName), economyReport);
    ContentReport streetReport(directory.DisplayNameOf(StreetFileName));
    auto street = LoadStreetFile(directory.FileNamed(StreetFileName), streetReport);
    for (const ContentReport* report : {&economyReport, &streetReport}) {
        errors.insert(errors.end(), report->Errors().begin(), report->Errors().end());
    }
    if (!economy || !street) {
        return std::nullopt;
    }
    return GameContent{std::move(*economy), std::move(*street)};
}

}  // namespace rue
