/*
 * Turns the parsed street document into a StreetContent in three stages: reading, resolving,
 * checking. Reading fills one StreetContent section by section and sets references aside as id
 * texts, since a waypoint may name one that stands further down. Once all sections are read,
 * ResolveAll swaps the ids for list indices through the id tables. The last checks compare
 * finished waypoints with shops and floor, and run only while the report holds no error, because
 * they index lists without testing. A broken value does not stop the reading, so one run reports
 * as many problems as it can, but a result is given only when there were none.
 */
#include "game/Content/StreetLoader.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Math/Polygon.h"
#include "game/Content/JsonCursor.h"
#include "game/Content/ShopKeys.h"

namespace rue {

// Scans from the front and gives the first match. In content that came through the reader an id
// occurs once, as IdTable::Add refuses a second, so the first match is the only one.
int StreetContent::FindWaypoint(const std::string& id) const {
    for (std::size_t i = 0; i < Waypoints.size(); ++i) {
        if (Waypoints[i].Id == id) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// How far above or below its walkable area a waypoint may stand.
constexpr float FloorTolerance = 0.5f;

// Formats a number for messages. std::to_string writes six decimals, so trailing zeros are cut and
// then a bare point: 1.500000 becomes 1.5, and 3.000000 becomes "3." and then 3. The point stops
// the cut, so 100 keeps its own zeros. A value that rounds to nothing at six decimals prints as 0.
std::string Number(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// --- Values ---

std::optional<float> ReadNonNegative(const JsonCursor& at) {
    // The words and the test must say the same thing: Float puts the words into its message and
    // lets the function decide. Zero passes here, unlike in ReadPositive.
    return at.Float("at least 0", [](float v) { return v >= 0.0f; });
}

std::optional<float> ReadPositive(const JsonCursor& at) {
    return at.Float("greater than 0", [](float v) { return v > 0.0f; });
}

// An optional true/false field; `fallback` when absent.
std::optional<bool> ReadFlag(const JsonCursor& at, bool fallback) {
    // An absent field and one below an already reported value both land here and take the fallback
    // without a message. Nothing in the result therefore means that a value was there and was
    // wrong.
    if (!at.IsPresent()) {
        return fallback;
    }
    if (!at.Value()->is_boolean()) {
        at.Fail("must be true or false, got " + at.Text());
        return std::nullopt;
    }
    return at.Value()->get<bool>();
}

// A list of exactly `count` numbers, each checked by `inRange` when given.
std::optional<std::vector<float>> ReadNumbers(const JsonCursor& at, std::size_t count,
                                              std::string_view expected,
                                              std::string_view range = "",
                                              const std::function<bool(float)>& inRange = nullptr) {
    const auto elements = at.Array(expected);
    if (!elements) {
        return std::nullopt;
    }
    // The count is settled before the numbers are read, so callers can index the result from 0 to
    // count - 1 without testing its size.
    if (elements->size() != count) {
        at.Fail("must be " + std::string(expected) + ", got " + std::to_string(elements->size()) +
                " numbers");
        return std::nullopt;
    }
    std::vector<float> numbers;
    for (const JsonCursor& element : *elements) {
        const auto number = element.Float(range, inRange);
        if (!number) {
            // The first bad number ends the read, so a list brings one message at most from its
            // elements.
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<Vector3> ReadPosition(const JsonCursor& at) {
    const auto n = ReadNumbers(at, 3, "a position [x, y, z]");
    if (!n) {
        return std::nullopt;
    }
    return Vector3{(*n)[0], (*n)[1], (*n)[2]};
}

std::optional<Vector3> ReadSize(const JsonCursor& at, std::string_view expected) {
    // Each of the three must be above 0, so a flat box such as [1, 0, 1] is refused at its second
    // number.
    const auto n = ReadNumbers(at, 3, expected, "greater than 0", [](float v) { return v > 0.0f; });
    if (!n) {
        return std::nullopt;
    }
    return Vector3{(*n)[0], (*n)[1], (*n)[2]};
}

std::optional<Vector4> ReadColor(const JsonCursor& at, std::string_view expected,
                                 std::string_view range,
                                 const std::function<bool(float)>& inRange) {
    // The caller sets the range because the two uses differ: a lightmap tint may go above 1, an
    // item's colour may not.
    const auto n = ReadNumbers(at, 4, expected, range, inRange);
    if (!n) {
        return std::nullopt;
    }
    return Vector4{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<std::string> ReadId(const JsonCursor& at, std::string_view expected) {
    auto id = at.String(expected);
    // An empty id counts as unread. ReadWaypoint relies on this: it takes an empty Id to mean that
    // no id was found.
    if (id && id->empty()) {
        at.Fail("must not be empty");
        return std::nullopt;
    }
    return id;
}

// --- References, resolved once everything is read ---

struct Reference {
    // The id as written, kept as text until the tables are full.
    std::string Id;
    // Kept so that a failed lookup, which comes long after the reading, still names the place of
    // the reference. The cursor points into the document and the report, so both must outlive the
    // reader.
    JsonCursor At;
};

std::optional<std::vector<Reference>> ReadReferences(const JsonCursor& at,
                                                     std::string_view expected) {
    const auto elements = at.Array(expected);
    if (!elements) {
        return std::nullopt;
    }
    std::vector<Reference> references;
    // A bad element does not end the loop, so each bad id is reported: ["a", 3, "b", 7] brings two
    // messages. The list as a whole is then withheld rather than handed on with gaps.
    bool complete = true;
    for (const JsonCursor& element : *elements) {
        if (auto id = ReadId(element, "an id")) {
            references.push_back({std::move(*id), element});
        } else {
            complete = false;
        }
    }
    if (!complete) {
        return std::nullopt;
    }
    return references;
}

// Ids of one kind (waypoints, items, spawners): unique, and found by name.
class IdTable {
public:
    // `kind` completes the message for an unknown name: "names no waypoint, got ...".
    explicit IdTable(std::string kind) : _kind(std::move(kind)) {}

    // Adds `id` read at `at`; reports an id already taken.
    bool Add(const std::string& id, const JsonCursor& at, int index) {
        // try_emplace leaves an existing entry alone, so on a duplicate `found` is the first
        // holder and its path goes into the message. An id noted by AddBroken counts as taken too.
        const auto [found, added] = _ids.try_emplace(id, Entry{index, at.Path()});
        if (!added) {
            at.Fail("is " + Quoted(id) + " again (already the id of " + found->second.Path + ")");
        }
        return added;
    }

    // Notes the id of an entry that was reported as broken, so that
    // references to it do not bring a second message each.
    void AddBroken(const std::string& id, const JsonCursor& at) {
        // Index -1 makes Resolve return -1 without a word. If the id already belongs to a good
        // entry, try_emplace keeps that one and references go on finding it.
        _ids.try_emplace(id, Entry{-1, at.Path()});
    }

    // Notes that some entries could not be read far enough to know their
    // id (the id itself or their list is broken, and reported): a name not
    // found may be one of theirs, so it brings no second message.
    void MarkIncomplete() { _incomplete = true; }

    // The index of the referenced entry, or -1 (reported unless the entry
    // itself, or the list it may be in, was broken).
    int Resolve(const Reference& reference) const {
        const auto found = _ids.find(reference.Id);
        if (found == _ids.end()) {
            // With the table complete, a name not found is a mistake in the reference itself and
            // is reported at the reference.
            if (!_incomplete) {
                reference.At.Fail("names no " + _kind + ", got " + Quoted(reference.Id));
            }
            return -1;
        }
        return found->second.Index;
    }

private:
    // Index is the place in the matching StreetContent list, or -1 for a broken entry. Path serves
    // the duplicate message alone.
    struct Entry {
        int Index;
        std::string Path;
    };
    std::string _kind;
    std::unordered_map<std::string, Entry> _ids;
    bool _incomplete = false;
};

// --- Lighting ---

std::optional<engine::LightmapTexture> ReadTexture(const JsonCursor& at) {
    JsonObject texture(at, "a texture object {\"name\": ..., \"tint\": [r, g, b, a]}");
    if (!texture.IsValid()) {
        return std::nullopt;
    }
    auto name = ReadId(texture.Field("name"), "the texture's name");
    // An absent tint means all ones, which leaves the texture's colours as they are when
    // multiplied. The optional becomes empty only when a tint is written and wrong, which is what
    // the test below looks for.
    std::optional<Vector4> tint = Vector4{1.0f};
    if (const JsonCursor tintAt = texture.Field("tint"); tintAt.IsPresent()) {
        tint = ReadColor(tintAt, "a tint [r, g, b, a]", "at least 0",
                         [](float v) { return v >= 0.0f; });
    }
    // Comes after the last Field call, since a key not yet asked for would be reported as unknown.
    // It also comes before the early return, so a misspelt "nmae" is named beside the message that
    // the name is missing.
    texture.ReportUnknownFields();
    if (!name || !tint) {
        return std::nullopt;
    }
    return engine::LightmapTexture{std::move(*name), *tint};
}

std::optional<CustomLightData> ReadLook(const JsonCursor& at) {
    JsonObject look(at, "a lighting look {\"dir\": ..., \"light\": ..., \"shadowMask\": ...}");
    if (!look.IsValid()) {
        return std::nullopt;
    }
    // All three textures are read before any is tested, so faults in several of them show up in
    // one run.
    auto dir = ReadTexture(look.Field("dir"));
    auto light = ReadTexture(look.Field("light"));
    auto shadowMask = ReadTexture(look.Field("shadowMask"));
    look.ReportUnknownFields();
    if (!dir || !light || !shadowMask) {
        return std::nullopt;
    }
    return CustomLightData{std::move(*dir), std::move(*light), std::move(*shadowMask)};
}

// --- The reader ---

struct PendingSwitch {
    // A switch whose lightmap index awaits its range check, since the lightmaps are read after the
    // shops. It is found by shop and by place in that shop's Lighting rather than by pointer,
    // because the vector may move its elements as it grows.
    int Shop;
    std::size_t Switch;
    JsonCursor IndexAt;
};

// What a waypoint needs after the reading: the ids it refers to, swapped for indices by
// ResolveAll, and its path in the file for the messages of the later checks.
struct PendingWaypoint {
    std::vector<Reference> Next;
    std::vector<Reference> Items;
    std::string Path;
};

// Reads one document and is then spent: Read moves the street out, while the id tables and pending
// lists stay filled. The Read... methods report their own errors and store what was good. The
// Resolve... and Check... methods depend on that stored state, so the order within Read matters.
class StreetReader {
public:
    explicit StreetReader(ContentReport& report) : _report(report) {}

    std::optional<StreetContent> Read(const Json& document);

private:
    void ReadShops(const JsonCursor& at);
    void ReadShop(const JsonCursor& at, int index);
    void ReadLighting(const JsonCursor& at, int shop);
    std::vector<int> ReadWaypointList(const JsonCursor& at, std::optional<GeneratorType> owner);
    std::optional<int> ReadWaypoint(const JsonCursor& at, std::optional<GeneratorType> owner);
    void ReadPause(const JsonCursor& at, WaypointContent& waypoint, bool& complete);
    void ReadItems(const JsonCursor& at);
    void ReadLightmaps(const JsonCursor& at);
    void ReadSpawners(const JsonCursor& at);
    void ReadFirstSpawn(const JsonCursor& at);
    void ReadCars(const JsonCursor& at);
    void ReadCamera(const JsonCursor& at);
    void ReadWalkableAreas(const JsonCursor& at);
    std::optional<WalkableAreaContent> ReadWalkableArea(const JsonCursor& at);

    std::vector<int> ResolveWaypoints(const std::vector<Reference>& references);
    void ResolveAll();
    void CheckShopWaypoints();
    void CheckEntriesAreReached();
    void CheckWalkable();

    ContentReport& _report;
    StreetContent _street;
    // Set once the list had exactly twelve entries and ReadShop ran for each. CheckShopWaypoints
    // needs this, as it uses the cursor stored for each shop.
    bool _shopsRead = false;
    // Set when each walkable area was read whole. With one left out, waypoints standing on it
    // would seem to stand on nothing.
    bool _walkableRead = false;
    IdTable _waypointIds{"waypoint"};
    IdTable _itemIds{"item"};
    // Serves to refuse duplicates; no spawner is looked up by its id here.
    IdTable _spawnerIds{"spawner"};
    // Entry i belongs to waypoint i. ReadWaypoint appends to both lists together, and ResolveAll
    // and the checks use one index for both.
    std::vector<PendingWaypoint> _pending;  // beside _street.Waypoints
    std::vector<PendingSwitch> _switches;
    // The index of a spawner in _street.Spawners with the waypoint it names.
    std::vector<std::pair<int, Reference>> _spawnerFirst;
    std::vector<Reference> _leftToRight;
    std::vector<Reference> _rightToLeft;
    // The place of each shop's waypoint list, for the messages about roles.
    std::array<std::optional<JsonCursor>, StreetContent::ShopCount> _shopWaypointsAt;
    // Empty unless each lightmap entry was read. A count that left out a broken entry would make
    // correct indices look out of range.
    std::optional<std::size_t> _lightmapCount;
};

std::optional<StreetContent> StreetReader::Read(const Json& document) {
    JsonObject root(JsonCursor(document, _report), "an object");
    // The shops come before the street's own waypoints, which gives the shops' waypoints the lower
    // indices and so the order that StreetContent promises.
    ReadShops(root.Field("shops"));
    ReadWaypointList(root.Field("waypoints"), std::nullopt);
    ReadItems(root.Field("items"));
    ReadLightmaps(root.Field("lightmaps"));
    ReadSpawners(root.Field("spawners"));
    ReadFirstSpawn(root.Field("firstSpawn"));
    ReadCars(root.Field("cars"));
    ReadCamera(root.Field("camera"));
    ReadWalkableAreas(root.Field("walkableAreas"));
    root.ReportUnknownFields();

    // Runs even after errors, so that unknown names are reported in the same run as bad values.
    // The id tables keep references to broken entries quiet.
    ResolveAll();
    // The checks below need complete data. If a broken waypoint had been dropped, for example, a
    // shop entry that only it leads to would be reported as unreached.
    if (_report.HasErrors()) {
        return std::nullopt;
    }
    CheckShopWaypoints();
    CheckEntriesAreReached();
    CheckWalkable();
    if (_report.HasErrors()) {
        return std::nullopt;
    }
    // _street is a member, so without the move it would be copied.
    return std::move(_street);
}

void StreetReader::ReadShops(const JsonCursor& at) {
    const auto entries = at.Array("a list of the twelve shop plots, Bakery first");
    if (!entries) {
        _waypointIds.MarkIncomplete();
        return;
    }
    // A shop's type follows from its place, so with one plot too few or too many the places can no
    // longer be trusted. The list is refused whole, and its waypoint ids are unknown from then on,
    // which MarkIncomplete notes.
    if (entries->size() != static_cast<std::size_t>(StreetContent::ShopCount)) {
        at.Fail("must list the twelve shop plots in type order along +x, Bakery first; got " +
                std::to_string(entries->size()));
        _waypointIds.MarkIncomplete();
        return;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        ReadShop((*entries)[i], static_cast<int>(i));
    }
    _shopsRead = true;
}

void StreetReader::ReadShop(const JsonCursor& at, int index) {
    JsonObject shop(at, "a shop plot object");
    ShopPlotContent& plot = _street.Shops[static_cast<std::size_t>(index)];
    // The types are counted from 1: index 0 gives the value 1 and index 11 gives 12. The shops'
    // values in GeneratorType must therefore run without gaps in street order.
    const auto expectedType = static_cast<GeneratorType>(index + 1);
    // Set from the place in the list whatever the "type" field says. The next plot's messages and
    // the search for entries in ResolveAll use it.
    plot.Type = expectedType;

    const JsonCursor typeAt = shop.Field("type");
    // OneOf reports a name that is no shop; the inner test deals with a real shop in the wrong
    // place.
    if (const auto type = typeAt.OneOf<GeneratorType>(ShopKeys, ShopKeyList)) {
        if (*type != expectedType) {
            typeAt.Fail("must be " + std::string(ShopKeyOf(expectedType)) +
                        " (the shops stand along +x in type order, Bakery first), got " +
                        typeAt.Text());
        }
    }
    const JsonCursor positionAt = shop.Field("position");
    const auto position = ReadPosition(positionAt);
    const auto size = ReadSize(shop.Field("size"), "a size [width, height, depth]");
    if (position) {
        plot.Position = *position;
    }
    if (size) {
        plot.Size = *size;
    }
    // Each plot is compared with the one before it, which is enough for the whole row as the
    // positions must rise from plot to plot. The first has no neighbour to compare with.
    if (position && size && index > 0) {
        const ShopPlotContent& before = _street.Shops[static_cast<std::size_t>(index - 1)];
        const float gap = plot.Position.x - before.Position.x;
        const std::string beforeName(ShopKeyOf(before.Type));
        if (gap <= 0.0f) {
            positionAt.Fail("must lie further along +x than " + beforeName + "'s plot (x " +
                            Number(before.Position.x) + "), got x " + Number(plot.Position.x));
        } else if (gap < (plot.Size.x + before.Size.x) / 2.0f) {
            // The centres must be at least half of both widths apart. Plots 8 and 6 wide need (8 +
            // 6) / 2 = 7: a gap of 6.5 is reported, while at exactly 7 they touch and pass.
            positionAt.Fail("puts the plot over " + beforeName + "'s: their centres are " +
                            Number(gap) + " apart and their half widths add up to " +
                            Number((plot.Size.x + before.Size.x) / 2.0f));
        }
    }
    ReadLighting(shop.Field("lighting"), index);
    const JsonCursor waypointsAt = shop.Field("waypoints");
    // Kept because a missing role is found only after everything is resolved, and the message
    // belongs at this list.
    _shopWaypointsAt[static_cast<std::size_t>(index)] = waypointsAt;
    plot.Waypoints = ReadWaypointList(waypointsAt, expectedType);
    shop.ReportUnknownFields();
}

void StreetReader::ReadLighting(const JsonCursor& at, int shop) {
    const auto entries = at.Array("a list of lighting switches");
    if (!entries) {
        return;
    }
    ShopPlotContent& plot = _street.Shops[static_cast<std::size_t>(shop)];
    for (const JsonCursor& entry : *entries) {
        JsonObject lighting(entry, "a lighting switch object");
        if (!lighting.IsValid()) {
            continue;
        }
        const JsonCursor indexAt = lighting.Field("lightmapIndex");
        // Any whole number is taken for now; ResolveAll compares it with the number of lightmaps.
        const auto index = indexAt.Integer("the index of a lightmap entry (0 for the first)");
        auto open = ReadLook(lighting.Field("open"));
        auto close = ReadLook(lighting.Field("close"));
        lighting.ReportUnknownFields();
        if (!index || !open || !close) {
            continue;
        }
        // Has to come before the push below: the size at this moment is the index the new switch
        // is about to get.
        _switches.push_back({shop, plot.Lighting.size(), indexAt});
        plot.Lighting.push_back({*index, std::move(*open), std::move(*close)});
    }
}

// `owner` is the shop whose list this is, or empty for the street's own list. The result holds
// indices into _street.Waypoints, in file order and without the waypoints that were refused.
std::vector<int> StreetReader::ReadWaypointList(const JsonCursor& at,
                                                std::optional<GeneratorType> owner) {
    std::vector<int> indices;
    const auto entries = at.Array("a list of waypoints");
    if (!entries) {
        // None of the ids in this list can be known, so names not found later may be among them
        // and stay unreported.
        _waypointIds.MarkIncomplete();
        return indices;
    }
    for (const JsonCursor& entry : *entries) {
        if (const auto index = ReadWaypoint(entry, owner)) {
            indices.push_back(*index);
        }
    }
    return indices;
}

// Reads all fields before deciding, with `complete` remembering whether one failed, so that a
// waypoint with three faults brings three messages. The waypoint is stored only if it is whole and
// its id is new.
std::optional<int> StreetReader::ReadWaypoint(const JsonCursor& at,
                                              std::optional<GeneratorType> owner) {
    JsonObject object(at, "a waypoint object");
    if (!object.IsValid()) {
        _waypointIds.MarkIncomplete();
        return std::nullopt;
    }
    WaypointContent waypoint;
    PendingWaypoint pending{{}, {}, at.Path()};
    bool complete = true;

    const JsonCursor idAt = object.Field("id");
    if (auto id = ReadId(idAt, "the waypoint's id")) {
        waypoint.Id = std::move(*id);
    } else {
        // Without an id there is nothing to give to AddBroken, so the table as a whole is marked
        // instead.
        _waypointIds.MarkIncomplete();
        complete = false;
    }
    if (const auto position = ReadPosition(object.Field("position"))) {
        waypoint.Position = *position;
    } else {
        complete = false;
    }
    // Required even where the path ends: such a waypoint writes an empty list.
    if (auto next = ReadReferences(object.Field("next"), "a list of waypoint ids")) {
        pending.Next = std::move(*next);
    } else {
        complete = false;
    }
    // All three flags are read before `complete` is worked out, so a bad first one does not hide
    // the others.
    const auto active = ReadFlag(object.Field("active"), true);
    const auto entry = ReadFlag(object.Field("shopEntry"), false);
    const auto exit = ReadFlag(object.Field("shopExit"), false);
    complete = complete && active && entry && exit;
    waypoint.Active = active.value_or(true);
    waypoint.ShopEntry = entry.value_or(false);
    waypoint.ShopExit = exit.value_or(false);

    const JsonCursor shopAt = object.Field("associatedShop");
    // A written shop must be a known name, on a shop entry, and agree with the owner of the list.
    // In Bakery's list "Wine" is refused; in the street's own list, which has no owner, any of the
    // twelve will do.
    if (shopAt.IsPresent()) {
        const auto shop = shopAt.OneOf<GeneratorType>(ShopKeys, ShopKeyList);
        if (!shop) {
            complete = false;
        } else if (!waypoint.ShopEntry) {
            shopAt.Fail("is only for shop entries (add \"shopEntry\": true or remove it)");
            complete = false;
        } else if (owner && *shop != *owner) {
            shopAt.Fail("must be " + std::string(ShopKeyOf(*owner)) +
                        " (the shop these waypoints belong to), got " + shopAt.Text());
            complete = false;
        } else {
            waypoint.AssociatedShop = *shop;
        }
    } else if (waypoint.ShopEntry && owner) {
        // An entry in a shop's own list belongs to that shop without saying so. An entry in the
        // street's list that names no shop keeps All.
        waypoint.AssociatedShop = *owner;
    }

    // A pause and items may be left out. Field is called all the same, which makes the two keys
    // known to ReportUnknownFields.
    if (const JsonCursor pauseAt = object.Field("pause"); pauseAt.IsPresent()) {
        ReadPause(pauseAt, waypoint, complete);
    }
    if (const JsonCursor itemsAt = object.Field("items"); itemsAt.IsPresent()) {
        if (auto items = ReadReferences(itemsAt, "a list of item ids")) {
            pending.Items = std::move(*items);
        } else {
            complete = false;
        }
    }
    object.ReportUnknownFields();
    if (!complete) {
        // A readable id is noted as broken, so that waypoints leading here do not each add a
        // message.
        if (!waypoint.Id.empty()) {
            _waypointIds.AddBroken(waypoint.Id, idAt);
        }
        return std::nullopt;
    }
    // The size before the push is the index the waypoint will have.
    const int index = static_cast<int>(_street.Waypoints.size());
    // A repeated id ends here, before either list has grown, and the first waypoint keeps the
    // name.
    if (!_waypointIds.Add(waypoint.Id, idAt, index)) {
        return std::nullopt;
    }
    // These two pushes belong together; one without the other would shift the references and paths
    // of the waypoints that follow.
    _street.Waypoints.push_back(std::move(waypoint));
    _pending.push_back(std::move(pending));
    return index;
}

// Writes to the waypoint only when the whole pause is good. On failure it clears `complete` and
// never sets it, so an earlier failure is not lost.
void StreetReader::ReadPause(const JsonCursor& at, WaypointContent& waypoint, bool& complete) {
    JsonObject pause(at,
                     "a pause object {\"min\": seconds, \"max\": seconds, \"rotationY\": degrees}");
    if (!pause.IsValid()) {
        complete = false;
        return;
    }
    const JsonCursor minAt = pause.Field("min");
    const auto min = ReadNonNegative(minAt);
    const auto max = ReadNonNegative(pause.Field("max"));
    // Starts as a valid 0, so that a missing rotation is not taken for a failed read. It becomes
    // empty only when a rotation is written and wrong.
    std::optional<float> rotation = 0.0f;
    const JsonCursor rotationAt = pause.Field("rotationY");
    if (rotationAt.IsPresent()) {
        rotation = rotationAt.Float();
    }
    pause.ReportUnknownFields();
    // Equal bounds pass and give a pause of fixed length. A min of 3 with a max of 2 is reported
    // at min.
    if (min && max && *min > *max) {
        minAt.Fail("must not be above max (" + Number(*max) + "), got " + minAt.Text());
        complete = false;
        return;
    }
    if (!min || !max || !rotation) {
        complete = false;
        return;
    }
    waypoint.PauseNeeded = true;
    waypoint.PauseMin = *min;
    waypoint.PauseMax = *max;
    // Presence decides, not the value: "rotationY": 0 asks for a heading of 0 degrees, while
    // leaving the key out asks for none.
    waypoint.RequireRotation = rotationAt.IsPresent();
    waypoint.RotationY = *rotation;
}

void StreetReader::ReadItems(const JsonCursor& at) {
    const auto entries = at.Array("a list of items");
    if (!entries) {
        _itemIds.MarkIncomplete();
        return;
    }
    for (const JsonCursor& entry : *entries) {
        JsonObject object(entry, "an item object");
        if (!object.IsValid()) {
            _itemIds.MarkIncomplete();
            continue;
        }
        const JsonCursor idAt = object.Field("id");
        auto id = ReadId(idAt, "the item's id");
        if (!id) {
            _itemIds.MarkIncomplete();
        }
        const auto size = ReadSize(object.Field("size"), "a size [x, y, z]");
        const auto color =
            ReadColor(object.Field("color"), "a colour [r, g, b, a]", "between 0 and 1",
                      [](float v) { return v >= 0.0f && v <= 1.0f; });
        object.ReportUnknownFields();
        if (!id || !size || !color) {
            // The id is known though the rest is not, so references to this item stay quiet.
            if (id) {
                _itemIds.AddBroken(*id, idAt);
            }
            continue;
        }
        // Add takes its copy of the id before the line below moves the text away, and the size is
        // still the new item's index.
        if (_itemIds.Add(*id, idAt, static_cast<int>(_street.Items.size()))) {
            _street.Items.push_back({std::move(*id), *size, *color});
        }
    }
}

void StreetReader::ReadLightmaps(const JsonCursor& at) {
    const auto entries = at.Array("a list of the baked lightmap entries");
    if (!entries) {
        return;
    }
    bool complete = true;
    for (const JsonCursor& entry : *entries) {
        // An entry has the same three textures as a shop's open or closed look, so ReadLook serves
        // both.
        if (auto look = ReadLook(entry)) {
            _street.Lightmaps.push_back(
                {std::move(look->Dir), std::move(look->Light), std::move(look->ShadowMask)});
        } else {
            complete = false;
        }
    }
    // With three entries of which one is broken, two would be counted and a correct index 2 would
    // be reported as too high. The count stays unset instead, and ResolveAll skips the range
    // check.
    if (complete) {
        _lightmapCount = _street.Lightmaps.size();
    }
}

void StreetReader::ReadSpawners(const JsonCursor& at) {
    const auto entries = at.Array("a list of pedestrian spawners");
    if (!entries) {
        return;
    }
    for (const JsonCursor& entry : *entries) {
        JsonObject object(entry, "a spawner object");
        if (!object.IsValid()) {
            continue;
        }
        const JsonCursor idAt = object.Field("id");
        auto id = ReadId(idAt, "the spawner's id");
        const JsonCursor firstAt = object.Field("firstWaypoint");
        auto first = ReadId(firstAt, "a waypoint id");
        const auto minDelay = ReadNonNegative(object.Field("minDelay"));
        const JsonCursor maxAt = object.Field("maxDelay");
        const auto maxDelay = ReadNonNegative(maxAt);
        object.ReportUnknownFields();
        // Tested before the id and the waypoint name are looked at, so reversed delays are
        // reported even if those are broken.
        if (minDelay && maxDelay && *maxDelay < *minDelay) {
            maxAt.Fail("must not be below minDelay (" + Number(*minDelay) + "), got " +
                       maxAt.Text());
            continue;
        }
        if (!id || !first || !minDelay || !maxDelay) {
            continue;
        }
        const int index = static_cast<int>(_street.Spawners.size());
        if (_spawnerIds.Add(*id, idAt, index)) {
            // FirstWaypoint holds -1 until ResolveAll fills it in. If the lookup fails, an error
            // stands in the report and Read gives no street, so the -1 does not reach a caller.
            _street.Spawners.push_back({std::move(*id), -1, *minDelay, *maxDelay});
            _spawnerFirst.push_back({index, Reference{std::move(*first), firstAt}});
        }
    }
}

void StreetReader::ReadFirstSpawn(const JsonCursor& at) {
    JsonObject object(at, "an object with the \"leftToRight\" and \"rightToLeft\" waypoint lists");
    // The two lists are read apart from each other, so a fault in one does not hide a fault in the
    // other. An empty list is accepted.
    if (auto list = ReadReferences(object.Field("leftToRight"), "a list of waypoint ids")) {
        _leftToRight = std::move(*list);
    }
    if (auto list = ReadReferences(object.Field("rightToLeft"), "a list of waypoint ids")) {
        _rightToLeft = std::move(*list);
    }
    object.ReportUnknownFields();
}

void StreetReader::ReadCars(const JsonCursor& at) {
    JsonObject object(at, "an object with the car lane's values");
    const JsonCursor spawnAt = object.Field("spawnPoint");
    const auto spawn = ReadPosition(spawnAt);
    // Zero is refused: a car standing still would never get past minPositionX.
    const auto speed = ReadPositive(object.Field("speed"));
    const auto minDelay = ReadNonNegative(object.Field("minDelay"));
    const JsonCursor maxAt = object.Field("maxDelay");
    const auto maxDelay = ReadNonNegative(maxAt);
    const JsonCursor removeAt = object.Field("minPositionX");
    const auto minPositionX = removeAt.Float();
    object.ReportUnknownFields();
    if (minDelay && maxDelay && *maxDelay < *minDelay) {
        maxAt.Fail("must not be below minDelay (" + Number(*minDelay) + "), got " + maxAt.Text());
        return;
    }
    // A car moves from the spawn point towards lower x, so the limit has to lie below it. With a
    // spawn x of 30, a limit of -15 passes and one of 30 is reported.
    if (spawn && minPositionX && *minPositionX >= spawn->x) {
        removeAt.Fail("must be below the spawn point's x (" + Number(spawn->x) +
                      "): cars drive towards -x, got " + removeAt.Text());
        return;
    }
    // Stored all at once or not at all. The values follow the order of CarLaneContent's fields,
    // two of them neighbouring floats of the same meaning, so a new order there must be matched
    // here.
    if (spawn && speed && minDelay && maxDelay && minPositionX) {
        _street.Cars = {*spawn, *speed, *minDelay, *maxDelay, *minPositionX};
    }
}

void StreetReader::ReadCamera(const JsonCursor& at) {
    JsonObject object(at, "an object with the camera's values");
    const auto position = ReadPosition(object.Field("position"));
    // Both ends are included, so the camera comes close to looking straight up or down without
    // reaching it.
    const auto pitch = object.Field("pitch").Float(
        "between -89 and 89 degrees", [](float v) { return v >= -89.0f && v <= 89.0f; });
    const JsonCursor minimumAt = object.Field("minimumX");
    const auto minimumX = minimumAt.Float();
    const auto maximumX = object.Field("maximumX").Float();
    const auto drag = ReadNonNegative(object.Field("drag"));
    object.ReportUnknownFields();
    // Equal limits pass; only reversed ones are reported.
    if (minimumX && maximumX && *minimumX > *maximumX) {
        minimumAt.Fail("must not be above maximumX (" + Number(*maximumX) + "), got " +
                       minimumAt.Text());
        return;
    }
    if (position && pitch && minimumX && maximumX && drag) {
        _street.Camera = {*position, *pitch, *minimumX, *maximumX, *drag};
    }
}

std::optional<WalkableAreaContent> StreetReader::ReadWalkableArea(const JsonCursor& at) {
    JsonObject object(at, "a walkable area object");
    if (!object.IsValid()) {
        return std::nullopt;
    }
    auto name = ReadId(object.Field("name"), "the area's name");
    const auto height = object.Field("height").Float();
    const JsonCursor polygonAt = object.Field("polygon");
    std::optional<std::vector<Vector2>> polygon;
    if (const auto corners = polygonAt.Array("a list of [x, z] corners")) {
        polygon.emplace();
        for (const JsonCursor& corner : *corners) {
            const auto xz = ReadNumbers(corner, 2, "a corner [x, z]");
            if (!xz) {
                // One unreadable corner discards the outline. The corners left over would describe
                // a different shape, and the tests below would then judge that one.
                polygon.reset();
                break;
            }
            polygon->push_back({(*xz)[0], (*xz)[1]});
        }
    }
    object.ReportUnknownFields();
    if (!name || !height || !polygon) {
        return std::nullopt;
    }
    const std::size_t n = polygon->size();
    // Fewer than three corners enclose nothing. An empty list is not stopped by the reading and
    // ends here with "got 0".
    if (n < 3) {
        polygonAt.Fail("must have at least three corners, got " + std::to_string(n));
        return std::nullopt;
    }
    // Tested before the area, because the halves of a crossing outline can cancel out. The bow tie
    // (0,0), (2,2), (2,0), (0,2) sums to -4 + 4 = 0 and would be said to lie on one line.
    if (const auto crossing = engine::FirstCrossing(*polygon)) {
        polygonAt.Fail("must not cross itself: its edges from corner " +
                       std::to_string(crossing->first) + " and from corner " +
                       std::to_string(crossing->second) + " cross");
        return std::nullopt;
    }
    // Sums the cross products of neighbouring corners, which gives twice the enclosed area, with a
    // sign that depends on the winding. A square with sides of 2 gives 0 + 4 + 4 + 0 = 8, twice
    // its area of 4. The y of a corner holds the world z, and the modulo joins the last corner to
    // the first.
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2& a = (*polygon)[i];
        const Vector2& b = (*polygon)[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The absolute value accepts both windings. The bound applies to the doubled area.
    if (std::fabs(area) < 1e-6f) {
        polygonAt.Fail("must enclose some floor, its corners lie on one line");
        return std::nullopt;
    }
    return WalkableAreaContent{std::move(*name), *height, std::move(*polygon)};
}

void StreetReader::ReadWalkableAreas(const JsonCursor& at) {
    const auto entries = at.Array("a list of walkable areas");
    if (!entries) {
        return;
    }
    // An empty list would leave each waypoint without floor, so it brings this single message
    // instead of one per waypoint.
    if (entries->empty()) {
        at.Fail("must hold at least one area (pedestrians walk on them)");
        return;
    }
    bool complete = true;
    for (const JsonCursor& entry : *entries) {
        if (auto area = ReadWalkableArea(entry)) {
            _street.WalkableAreas.push_back(std::move(*area));
        } else {
            complete = false;
        }
    }
    // Stays false after the early returns above as well, which keeps CheckWalkable from running on
    // a partial floor.
    _walkableRead = complete;
}

// Keeps the order and the repeats of the references and leaves out those that resolve to -1. What
// comes out can therefore be used as indices without a further test.
std::vector<int> StreetReader::ResolveWaypoints(const std::vector<Reference>& references) {
    std::vector<int> indices;
    for (const Reference& reference : references) {
        const int index = _waypointIds.Resolve(reference);
        if (index >= 0) {
            indices.push_back(index);
        }
    }
    return indices;
}

// Needs all sections read, since references run between them in both directions. It fills in what
// reading left open: successors, items, spawner starts, first spawns and each shop's entries, and
// it checks the lightmap indices.
void StreetReader::ResolveAll() {
    for (std::size_t i = 0; i < _pending.size(); ++i) {
        WaypointContent& waypoint = _street.Waypoints[i];
        waypoint.Next = ResolveWaypoints(_pending[i].Next);
        for (const Reference& item : _pending[i].Items) {
            const int index = _itemIds.Resolve(item);
            if (index >= 0) {
                waypoint.ItemsToDrop.push_back(index);
            }
        }
    }
    for (auto& [spawner, reference] : _spawnerFirst) {
        _street.Spawners[static_cast<std::size_t>(spawner)].FirstWaypoint =
            _waypointIds.Resolve(reference);
    }
    _street.FirstSpawn.LeftToRight = ResolveWaypoints(_leftToRight);
    _street.FirstSpawn.RightToLeft = ResolveWaypoints(_rightToLeft);
    if (_lightmapCount) {
        for (const PendingSwitch& pending : _switches) {
            const int index = _street.Shops[static_cast<std::size_t>(pending.Shop)]
                                  .Lighting[pending.Switch]
                                  .LightmapIndex;
            // With three lightmaps, 0 to 2 pass and 3 is reported. The negative case is tested
            // before the cast to an unsigned type.
            if (index < 0 || static_cast<std::size_t>(index) >= *_lightmapCount) {
                // An empty list has wording of its own, because the count is unsigned and 0 - 1
                // would wrap to a huge upper bound.
                const std::string range = *_lightmapCount == 0
                                              ? "one of the lightmaps, but the file lists none"
                                              : "one of the " + std::to_string(*_lightmapCount) +
                                                    " lightmaps (0 to " +
                                                    std::to_string(*_lightmapCount - 1) + ")";
                pending.IndexAt.Fail("must name " + range + ", got " + pending.IndexAt.Text());
            }
        }
    }
    for (ShopPlotContent& shop : _street.Shops) {
        // Goes through all waypoints, not just the shop's own, so an entry in the street's list
        // that names this shop is found too. The indices come out in rising order.
        for (std::size_t i = 0; i < _street.Waypoints.size(); ++i) {
            const WaypointContent& waypoint = _street.Waypoints[i];
            if (waypoint.ShopEntry && waypoint.AssociatedShop == shop.Type) {
                shop.Entries.push_back(static_cast<int>(i));
            }
        }
    }
}

// Each shop needs a way in, a counter that hands out its goods and a way out.
void StreetReader::CheckShopWaypoints() {
    // Without the full list there may be shops with no stored cursor to report at.
    if (!_shopsRead) {
        return;
    }
    for (std::size_t s = 0; s < _street.Shops.size(); ++s) {
        const ShopPlotContent& shop = _street.Shops[s];
        bool entry = false;
        bool drop = false;
        bool exit = false;
        // Counts the shop's own list alone, so an entry in the street's list does not stand in for
        // a missing one. One waypoint may fill several roles.
        for (const int index : shop.Waypoints) {
            const WaypointContent& waypoint = _street.Waypoints[static_cast<std::size_t>(index)];
            entry = entry || waypoint.ShopEntry;
            drop = drop || !waypoint.ItemsToDrop.empty();
            exit = exit || waypoint.ShopExit;
        }
        std::string missing;
        // Builds the list of what is lacking, with a comma only between parts: a shop with nothing
        // but an entry gets "drop point (a waypoint with items), shop exit".
        auto note = [&missing](bool present, const char* what) {
            if (!present) {
                missing += missing.empty() ? "" : ", ";
                missing += what;
            }
        };
        note(entry, "shop entry");
        note(drop, "drop point (a waypoint with items)");
        note(exit, "shop exit");
        if (!missing.empty()) {
            // The cursor is there for each shop because ReadShop stored it, which _shopsRead
            // vouches for.
            _shopWaypointsAt[s]->Fail("must hold a shop entry, a drop point and a shop exit; " +
                                      std::string(ShopKeyOf(shop.Type)) + " has no " + missing);
        }
    }
}

// An entry that no waypoint leads to is never chosen: its shop gets no visitors.
void StreetReader::CheckEntriesAreReached() {
    std::vector<bool> reached(_street.Waypoints.size(), false);
    for (const WaypointContent& waypoint : _street.Waypoints) {
        for (const int next : waypoint.Next) {
            // The index needs no test, as ResolveWaypoints kept only those found in the table.
            // Being the first waypoint of a spawner does not mark an entry as reached; a "next"
            // list does.
            reached[static_cast<std::size_t>(next)] = true;
        }
    }
    for (std::size_t i = 0; i < _street.Waypoints.size(); ++i) {
        if (_street.Waypoints[i].ShopEntry && !reached[i]) {
            _report.Fail(_pending[i].Path,
                         "is a shop entry that no waypoint lists in its \"next\", so no "
                         "pedestrian ever enters through it");
        }
    }
}

// Distance from p to the segment ab.
float DistanceToSegment(const Vector2& p, const Vector2& a, const Vector2& b) {
    const Vector2 ab = b - a;
    // The squared length is enough for the projection and saves a square root.
    const float length2 = glm::dot(ab, ab);
    // t is how far along ab the nearest point lies, held between 0 and 1 so that it stays on the
    // segment. For p (5,4), a (0,0) and b (2,0) it is 10 / 4 = 2.5, cut to 1, so the distance is
    // measured from b and is 5. If a and b coincide, t is 0, which avoids dividing by zero.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Whether a point stands on the area: within its outline (or on its edge) and
// near its height.
bool Inside(const WalkableAreaContent& area, const Vector3& point) {
    // An area at height 0 accepts points from -0.5 to 0.5, both included.
    if (std::fabs(point.y - area.Height) > FloorTolerance) {
        return false;
    }
    // From here on the y of these flat points is the world z, as in the polygon's corners.
    const Vector2 p{point.x, point.z};
    const std::size_t n = area.Polygon.size();
    bool inside = false;
    // j trails i by one corner and starts at the last, so the closing edge is covered too.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2& a = area.Polygon[i];
        const Vector2& b = area.Polygon[j];
        // Points on an edge are settled first, within a small margin, because rounding could put
        // them on either side in the crossing test below.
        if (DistanceToSegment(p, a, b) <= 1e-4f) {
            return true;
        }
        // Counts the edges that a ray from p towards +x crosses; an odd number means inside. In a
        // square from 0 to 4, the point (1,2) crosses only the edge at x 4, while (-1,2) crosses
        // two and is outside. An edge counts when exactly one of its ends lies above p, so a
        // corner shared by two edges is not counted twice, and level edges drop out before the
        // division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

void StreetReader::CheckWalkable() {
    if (!_walkableRead) {
        return;
    }
    for (std::size_t i = 0; i < _street.Waypoints.size(); ++i) {
        const Vector3& position = _street.Waypoints[i].Position;
        bool onFloor = false;
        for (const WalkableAreaContent& area : _street.WalkableAreas) {
            // One area is enough, and once it is found the rest are no longer tested.
            onFloor = onFloor || Inside(area, position);
        }
        if (!onFloor) {
            // The stored path names the waypoint; the suffix points to the field to change.
            _report.Fail(_pending[i].Path + ".position",
                         "(x " + Number(position.x) + ", y " + Number(position.y) + ", z " +
                             Number(position.z) +
                             ") stands on no walkable area: pedestrians could not reach it");
        }
    }
}

}  // namespace

// A new reader for each document, so no ids or waypoints carry over from one to the next.
std::optional<StreetContent> ReadStreet(const Json& document, ContentReport& report) {
    return StreetReader(report).Read(document);
}

std::optional<StreetContent> LoadStreetFile(const std::filesystem::path& file,
                                            ContentReport& report) {
    const auto document = ReadJsonFile(file, report);
    // ParseJson returns the document even after reporting a key written twice, so a document alone
    // is not enough. With an error in the report the street is not read at all.
    if (!document || report.HasErrors()) {
        return std::nullopt;
    }
    return ReadStreet(*document, report);
}

}  // namespace rue
