/*
 * Turns the menus' JSON into a MenusContent, checking each value on the way. LoadMenusFile parses
 * the file and hands the document to ReadMenus, which reads the site host first, then the list
 * limits, the volumes and the links. A bad value is reported and reading goes on, so one run can
 * show several problems. Whatever was gathered is thrown away at the end if the report holds an
 * error.
 */
#include "game/UI/MenusLoader.h"

#include <set>
#include <string>

#include "engine/Platform/Application.h"
#include "game/Audio/GameMixer.h"
#include "game/Content/JsonCursor.h"

namespace rue {
namespace {

// The messages in ShownCount spell this limit out as 100, so they have to change with it.
constexpr int kMaxShown = 100;

bool IsLabelChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// Gives the text, or nullopt after a failure. Line breaks are refused as well as empty text, so a
// value such as "Mu\nsic" fails. `expected` completes the message "must be ...".
std::optional<std::string> NonEmptyText(const JsonCursor& cursor, std::string_view expected) {
    auto text = cursor.String(expected);
    if (text && (text->empty() || text->find_first_of("\r\n") != std::string::npos)) {
        cursor.Fail("must be " + std::string(expected) + ", got " + cursor.Text());
        return std::nullopt;
    }
    return text;
}

// The bounds are inclusive: 1 and 100 pass, 0 and 101 are reported and give nullopt.
std::optional<int> ShownCount(const JsonCursor& cursor) {
    const auto count = cursor.Integer("a whole number from 1 to 100");
    if (count && (*count < 1 || *count > kMaxShown)) {
        cursor.Fail("must be a whole number from 1 to 100, got " + cursor.Text());
        return std::nullopt;
    }
    return count;
}

// Reads one volume entry. A bad field only clears `ok`, so the remaining fields are still checked
// before the entry is dropped. `parameters` and `keys` hold the names taken by earlier entries and
// gain this entry's names.
std::optional<VolumeContent> ReadVolume(const JsonCursor& cursor, std::set<std::string>& parameters,
                                        std::set<std::string>& keys) {
    JsonObject object(cursor);
    if (!object.IsValid()) {
        return std::nullopt;
    }
    VolumeContent volume;
    bool ok = true;
    if (auto label = NonEmptyText(object.Field("label"), "a non-empty text")) {
        volume.Label = *label;
    } else {
        ok = false;
    }
    const JsonCursor group = object.Field("group");
    if (auto name = NonEmptyText(group, "\"Music\" or \"Effects\"")) {
        // The match is exact, so "music" in lower case is refused.
        if (*name != MixerGroups::Music && *name != MixerGroups::Effects) {
            group.Fail("must be \"Music\" or \"Effects\", got " + group.Text());
            ok = false;
        }
        volume.Group = *name;
    } else {
        ok = false;
    }
    const JsonCursor parameter = object.Field("mixerParameter");
    if (auto name = NonEmptyText(parameter, "a non-empty text")) {
        // The second member of insert's result is false when the name was already in the set, so
        // of two volumes sharing a parameter the later one is reported.
        if (!parameters.insert(*name).second) {
            parameter.Fail("names a mixer parameter already used: " + parameter.Text());
            ok = false;
        }
        volume.MixerParameter = *name;
    } else {
        ok = false;
    }
    const JsonCursor key = object.Field("key");
    if (auto name = NonEmptyText(key, "a non-empty text on one line")) {
        // Two sliders under one key would overwrite each other's remembered value.
        if (!keys.insert(*name).second) {
            key.Fail("names a preference key already used: " + key.Text());
            ok = false;
        }
        volume.PrefsKey = *name;
    } else {
        ok = false;
    }
    const JsonCursor initial = object.Field("default");
    if (auto value =
            initial.Float("from 0.0001 to 1", [](float v) { return v >= 0.0001f && v <= 1.0f; })) {
        volume.DefaultVolume = *value;
    } else {
        ok = false;
    }
    // Comes after all the Field calls, as they are what names the known fields.
    object.ReportUnknownFields();
    return ok ? std::optional(volume) : std::nullopt;
}

// A link names either a page of the maker's site ("path") or any https
// address ("url").
std::optional<LinkContent> ReadLink(const JsonCursor& cursor, const std::string& siteHost) {
    JsonObject object(cursor);
    if (!object.IsValid()) {
        return std::nullopt;
    }
    LinkContent link;
    bool ok = true;
    if (auto label = NonEmptyText(object.Field("label"), "a non-empty text")) {
        link.Label = *label;
    } else {
        ok = false;
    }
    const JsonCursor path = object.Field("path");
    const JsonCursor url = object.Field("url");
    // Equal answers mean both fields are there or neither is; exactly one is required.
    if (path.IsPresent() == url.IsPresent()) {
        cursor.Fail("must have either a \"path\" on the maker's site or a \"url\"");
        ok = false;
    } else if (path.IsPresent()) {
        if (auto text = path.String("a path such as \"/terms.shtml\"")) {
            link.Url = "https://" + siteHost + *text;
            // Judged on its own: a broken site host is reported by itself
            // and must not make every path look wrong too.
            if (text->empty() || text->front() != '/' ||
                !engine::Application::IsOpenableUrl("https://site" + *text)) {
                path.Fail("must be a path such as \"/terms.shtml\", got " + path.Text());
                ok = false;
            }
        } else {
            ok = false;
        }
    } else if (auto text = url.String("an https address")) {
        if (!engine::Application::IsOpenableUrl(*text)) {
            url.Fail("must be an https address with a host, got " + url.Text());
            ok = false;
        }
        link.Url = *text;
    } else {
        ok = false;
    }
    object.ReportUnknownFields();
    return ok ? std::optional(link) : std::nullopt;
}

}  // namespace

// Cuts off an optional port, then checks the rest label by label. "games.example.com:8080" passes;
// "-a.com", "a..com" and "a.com:" do not.
bool IsSiteHost(std::string_view host) {
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
        const std::string_view port = host.substr(colon + 1);
        // A second colon ends up in the port text, so "a.com:1:2" fails the digits check.
        if (port.empty() || port.size() > 5 ||
            port.find_first_not_of("0123456789") != std::string_view::npos) {
            return false;
        }
        host = host.substr(0, colon);
    }
    // The length is measured without the port. 253 for the name and 63 for a label are the limits
    // of DNS names.
    if (host.empty() || host.size() > 253) {
        return false;
    }
    std::size_t start = 0;
    // The <= matters for a trailing dot: in "a." the second round starts at 2, the size, finds an
    // empty label and refuses the host. For "a.b" the start goes 0, 2, 4 and the loop ends.
    while (start <= host.size()) {
        std::size_t end = host.find('.', start);
        if (end == std::string_view::npos) {
            end = host.size();
        }
        const std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
            return false;
        }
        for (const char c : label) {
            if (!IsLabelChar(c)) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}

// An error that `report` already holds on entry also withholds the content, so pass a fresh report
// to judge this document alone.
std::optional<MenusContent> ReadMenus(const Json& document, ContentReport& report) {
    JsonObject root(JsonCursor(document, report));
    if (!root.IsValid()) {
        return std::nullopt;
    }
    MenusContent content;
    const JsonCursor site = root.Field("siteHost");
    if (auto host = site.String("a host name such as \"games.example.com\"")) {
        if (!IsSiteHost(*host)) {
            site.Fail("must be a host name such as \"games.example.com\", got " + site.Text());
        }
        // Kept even when it was refused, because the links are still read for their own errors and
        // the content is withheld anyway.
        content.SiteHost = *host;
    }
    if (auto count = ShownCount(root.Field("upgradesShown"))) {
        content.MaxShownBonuses = *count;
    }
    if (auto count = ShownCount(root.Field("managersShown"))) {
        content.MaxShownManagers = *count;
    }
    // Shared by all the entries of the list, which is how a repeat in a later entry is noticed.
    std::set<std::string> parameters;
    std::set<std::string> keys;
    if (auto volumes = root.Field("volumes").Array("a list of volume settings")) {
        for (const JsonCursor& entry : *volumes) {
            if (auto volume = ReadVolume(entry, parameters, keys)) {
                content.Volumes.push_back(*volume);
            }
        }
    }
    if (auto links = root.Field("links").Array("a list of links")) {
        for (const JsonCursor& entry : *links) {
            // Needs content.SiteHost, so the site host must be read before the links.
            if (auto link = ReadLink(entry, content.SiteHost)) {
                content.Links.push_back(*link);
            }
        }
    }
    root.ReportUnknownFields();
    if (report.HasErrors()) {
        return std::nullopt;
    }
    return content;
}

std::optional<MenusContent> LoadMenusFile(const std::filesystem::path& file,
                                          ContentReport& report) {
    const auto document = ReadJsonFile(file, report);
    if (!document) {
        return std::nullopt;
    }
    return ReadMenus(*document, report);
}

}  // namespace rue
