/*
 * Loads the three content files one after another, each with its own report, and joins them into
 * one value only if all three succeeded.
 */
#include "game/Scenes/GameContent.h"

#include "game/Content/ContentReport.h"
#include "game/Content/EconomyLoader.h"
#include "game/Content/StreetLoader.h"
#include "game/UI/MenusLoader.h"

namespace rue {

std::optional<GameContent> LoadGameContent(const ContentDirectory& directory,
                                           std::vector<std::string>& errors) {
    ContentReport economyReport(directory.DisplayNameOf(EconomyFileName));
    auto economy = LoadEconomyFile(directory.FileNamed(EconomyFileName), economyReport);
    ContentReport streetReport(directory.DisplayNameOf(StreetFileName));
    auto street = LoadStreetFile(directory.FileNamed(StreetFileName), streetReport);
    ContentReport menusReport(directory.DisplayNameOf(MenusFileName));
    auto menus = LoadMenusFile(directory.FileNamed(MenusFileName), menusReport);
    // Errors are gathered before the success check, so a failed file does not hide another's. They
    // are appended in loading order, after whatever the caller's list already held.
    for (const ContentReport* report : {&economyReport, &streetReport, &menusReport}) {
        errors.insert(errors.end(), report->Errors().begin(), report->Errors().end());
    }
    if (!economy || !street || !menus) {
        return std::nullopt;
    }
    return GameContent{std::move(*economy), std::move(*street), std::move(*menus)};
}

}  // namespace rue
