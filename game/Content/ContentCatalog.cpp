/*
 * Pairs each content file with the reader that validates it, and runs them all in table order.
 * What the readers return is dropped: only the errors they leave in the report count here.
 */
#include "game/Content/ContentCatalog.h"

#include "game/Ads/AdsSettingsLoader.h"
#include "game/Content/EconomyLoader.h"
#include "game/Content/StreetLoader.h"
#include "game/UI/MenusLoader.h"

namespace rue {

const std::vector<ContentFileKind>& ContentFiles() {
    // Check is a plain function pointer, so these lambdas cannot capture. They bring readers with
    // different parameters to one signature; only the economy reader needs the folder.
    static const std::vector<ContentFileKind> files = {
        {EconomyFileName, [](const Json& document, const std::filesystem::path& folder,
                             ContentReport& report) { ReadEconomy(document, report, folder); }},
        {StreetFileName, [](const Json& document, const std::filesystem::path&,
                            ContentReport& report) { ReadStreet(document, report); }},
        {MenusFileName, [](const Json& document, const std::filesystem::path&,
                           ContentReport& report) { ReadMenus(document, report); }},
        {AdsFileName, [](const Json& document, const std::filesystem::path&,
                         ContentReport& report) { ReadAdsSettings(document, report); }},
    };
    return files;
}

std::vector<std::string> CheckAllContent(const ContentDirectory& directory) {
    std::vector<std::string> errors;
    for (const ContentFileKind& kind : ContentFiles()) {
        ContentReport report(directory.DisplayNameOf(kind.FileName));
        // A file that gives no document skips its Check, but the errors in its report are still
        // collected below and the files after it are still checked.
        if (const auto document = ReadJsonFile(directory.FileNamed(kind.FileName), report)) {
            kind.Check(*document, directory.Path, report);
        }
        errors.insert(errors.end(), report.Errors().begin(), report.Errors().end());
    }
    return errors;
}

}  // namespace rue
