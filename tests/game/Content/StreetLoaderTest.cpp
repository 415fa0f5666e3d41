/*
 * Checks that the shipped street is sound and that a damaged one is refused with messages that
 * name the place. The first tests load the shipped file as it is; the error cases parse it afresh,
 * edit the JSON in memory and pass it to ReadStreet, so no file is written. The expected messages
 * therefore quote positions and numbers of the shipped street, and a change to that content can
 * require changes here.
 */
#include "game/Content/StreetLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Content/JsonDocument.h"

namespace rue {
namespace {

// A label for the reports; ShippedStreet() gives the path of the real file.
const char* const FileName = "content/street.json";

std::filesystem::path ShippedStreet() {
    return std::filesystem::path(RUE_SOURCE_DIR) / "content" / StreetFileName;
}

// A failed read is recorded and yields a null document, because GoogleTest's fatal ASSERT macros
// cannot be used in a function that returns a value.
Json LoadShipped() {
    ContentReport report(FileName);
    auto document = ReadJsonFile(ShippedStreet(), report);
    EXPECT_TRUE(document.has_value());
    return document ? *document : Json();
}

// Takes the parsed document, so edits need not be turned back into text. The inner check ties the
// two results together: no street may come with an error, and none may be withheld without one.
std::vector<std::string> ErrorsOf(const Json& document) {
    ContentReport report(FileName);
    const auto street = ReadStreet(document, report);
    EXPECT_EQ(street.has_value(), !report.HasErrors());
    return report.Errors();
}

std::string Joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const auto& error : errors) {
        text += error + "\n";
    }
    return text;
}

TEST(StreetLoaderTest, TheShippedStreetIsValidAndComplete) {
    ContentReport report(FileName);
    const auto street = LoadStreetFile(ShippedStreet(), report);
    ASSERT_TRUE(street.has_value()) << Joined(report.Errors());

    // Lies far below the plots, so the first shop passes the comparison too.
    float previousX = -1e9f;
    for (int i = 0; i < StreetContent::ShopCount; ++i) {
        SCOPED_TRACE(i);
        const ShopPlotContent& shop = street->Shops[static_cast<std::size_t>(i)];
        // The array index is one less than the type's number: Shops[0] must have type 1.
        EXPECT_EQ(shop.Type, static_cast<GeneratorType>(i + 1));
        EXPECT_GT(shop.Position.x, previousX);
        previousX = shop.Position.x;
        ASSERT_FALSE(shop.Entries.empty());
        // Entries are indices into the street's one waypoint list, which holds the shops'
        // waypoints too. Each must point back to the shop it was reached from.
        for (const int entry : shop.Entries) {
            const WaypointContent& waypoint = street->Waypoints[static_cast<std::size_t>(entry)];
            EXPECT_TRUE(waypoint.ShopEntry);
            EXPECT_EQ(waypoint.AssociatedShop, shop.Type);
        }
        // Lighting[0] is read next, so an empty list has to end the test here.
        ASSERT_FALSE(shop.Lighting.empty());
        EXPECT_LT(shop.Lighting[0].LightmapIndex, static_cast<int>(street->Lightmaps.size()));
    }
    const WaypointContent& start =
        street->Waypoints[static_cast<std::size_t>(street->FindWaypoint("ltr.start"))];
    // A start without successors would already be an end, and pedestrians could not walk anywhere
    // from it.
    EXPECT_FALSE(start.Next.empty());
    EXPECT_EQ(street->Spawners.size(), 2u);
    EXPECT_EQ(street->FirstSpawn.LeftToRight.size(), 12u);
    EXPECT_LT(street->Camera.MinimumX, street->Camera.MaximumX);
    EXPECT_GT(street->Cars.Speed, 0.0f);
    EXPECT_FALSE(street->WalkableAreas.empty());
}

// From every waypoint a pedestrian can walk to the end of a sidewalk, where
// it leaves the street: no loop without a way out.
TEST(StreetLoaderTest, EveryWaypointOfTheShippedStreetLeadsOutOfTheStreet) {
    ContentReport report(FileName);
    const auto street = LoadStreetFile(ShippedStreet(), report);
    ASSERT_TRUE(street.has_value()) << Joined(report.Errors());
    const auto& waypoints = street->Waypoints;
    // leadsOut[i] means that some path from waypoint i reaches one with no successors. The marks
    // spread backwards from the ends, so loops cause no trouble: a loop is marked only once one of
    // its members has a way out.
    std::vector<bool> leadsOut(waypoints.size(), false);
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        leadsOut[i] = waypoints[i].Next.empty();
    }
    // Repeats until a whole pass marks nothing new. For a chain 0 -> 1 -> 2 with 2 as the end, the
    // first pass marks 1, the second marks 0 and the third changes nothing. Marks are never
    // cleared, so the loop ends after at most one pass more than there are waypoints.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < waypoints.size(); ++i) {
            for (const int next : waypoints[i].Next) {
                // Without the test for an unmarked i, changed would be set again on every pass and
                // the loop would not end.
                if (!leadsOut[i] && leadsOut[static_cast<std::size_t>(next)]) {
                    leadsOut[i] = changed = true;
                }
            }
        }
    }
    for (std::size_t i = 0; i < waypoints.size(); ++i) {
        EXPECT_TRUE(leadsOut[i]) << waypoints[i].Id;
    }
}

struct BrokenCase {
    const char* name;
    // Works on a document loaded for this case alone, so edits do not pile up.
    std::function<void(Json&)> edit;
    std::string error;  // one of the errors, exactly
};

// Gives a failing case a readable name, since a std::function has nothing useful to print.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class StreetLoaderErrorTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(StreetLoaderErrorTest, IsRefusedWithAMessageNamingTheFileAndPlace) {
    Json document = LoadShipped();
    GetParam().edit(document);
    const auto errors = ErrorsOf(document);
    // Searches the list instead of comparing all of it, because one edit can upset several
    // entries: swapping two shops puts both in the wrong place.
    EXPECT_NE(std::find(errors.begin(), errors.end(), GetParam().error), errors.end())
        << Joined(errors);
}

// Looks in the top-level list only; waypoints inside a shop have to be reached through
// document["shops"]. The result refers into the document, so assigning to it edits the document
// itself. An unknown id throws, which fails the test at once.
Json& StreetWaypoint(Json& document, const std::string& id) {
    for (Json& waypoint : document["waypoints"]) {
        if (waypoint["id"] == id) {
            return waypoint;
        }
    }
    throw std::runtime_error("no waypoint " + id);
}

// The numbers come from the shipped street: the bench is waypoints[29], and Macarons's plot,
// shops[3], is centred at x 30. Moving shops[4] to x 15 therefore puts it behind its neighbour,
// while x 35 keeps the order but leaves 5 between centres that need 8. Likewise there are 12
// lightmaps, so index 12 is the first out of range. The case names serve as test names unchanged,
// so they must be made of letters, digits and underscores, with no two alike.
INSTANTIATE_TEST_SUITE_P(
    Street, StreetLoaderErrorTest,
    ::testing::Values(
        BrokenCase{
            "UnknownSuccessor",
            [](Json& d) { StreetWaypoint(d, "ltr.cheese")["next"][1] = "ltr.whine"; },
            "content/street.json: waypoints[2].next[1] names no waypoint, got \"ltr.whine\""},
        BrokenCase{"UnknownShop",
                   [](Json& d) { d["shops"][1]["waypoints"][0]["associatedShop"] = "Fromagerie"; },
                   "content/street.json: shops[1].waypoints[0].associatedShop must be one of the "
                   "twelve shops: Bakery, Cheese, Wine, Macarons, Chocolate, Beret, StripedShirts, "
                   "Scarves, Perfume, LuxuryDress, LuxuryBag or Jewelry, got \"Fromagerie\""},
        BrokenCase{"AnotherShopsEntry",
                   [](Json& d) { d["shops"][1]["waypoints"][0]["associatedShop"] = "Wine"; },
                   "content/street.json: shops[1].waypoints[0].associatedShop must be Cheese (the "
                   "shop these waypoints belong to), got \"Wine\""},
        BrokenCase{"ShopOnAPlainWaypoint",
                   [](Json& d) { StreetWaypoint(d, "bench")["associatedShop"] = "Beret"; },
                   "content/street.json: waypoints[29].associatedShop is only for shop entries "
                   "(add \"shopEntry\": true or remove it)"},
        BrokenCase{"PauseMinAboveMax",
                   [](Json& d) { d["shops"][0]["waypoints"][1]["pause"]["min"] = 5; },
                   "content/street.json: shops[0].waypoints[1].pause.min must not be above max "
                   "(4), got 5"},
        BrokenCase{"NegativePause",
                   [](Json& d) { StreetWaypoint(d, "bench")["pause"]["min"] = -1; },
                   "content/street.json: waypoints[29].pause.min must be at least 0, got -1"},
        BrokenCase{"DuplicateId", [](Json& d) { StreetWaypoint(d, "bench")["id"] = "ltr.start"; },
                   "content/street.json: waypoints[29].id is \"ltr.start\" again (already the id "
                   "of waypoints[0].id)"},
        BrokenCase{"ShopsOutOfOrder", [](Json& d) { std::swap(d["shops"][2], d["shops"][3]); },
                   "content/street.json: shops[2].type must be Wine (the shops stand along +x in "
                   "type order, Bakery first), got \"Macarons\""},
        BrokenCase{"PlotsGoingBack", [](Json& d) { d["shops"][4]["position"][0] = 15.0; },
                   "content/street.json: shops[4].position must lie further along +x than "
                   "Macarons's plot (x 30), got x 15"},
        BrokenCase{"OverlappingPlots", [](Json& d) { d["shops"][4]["position"][0] = 35.0; },
                   "content/street.json: shops[4].position puts the plot over Macarons's: their "
                   "centres are 5 apart and their half widths add up to 8"},
        BrokenCase{"ElevenShops", [](Json& d) { d["shops"].erase(11); },
                   "content/street.json: shops must list the twelve shop plots in type order "
                   "along +x, Bakery first; got 11"},
        BrokenCase{"ShopWithoutExit",
                   [](Json& d) { d["shops"][6]["waypoints"][2]["shopExit"] = false; },
                   "content/street.json: shops[6].waypoints must hold a shop entry, a drop point "
                   "and a shop exit; StripedShirts has no shop exit"},
        BrokenCase{"UnknownItem",
                   [](Json& d) { d["shops"][0]["waypoints"][1]["items"][2] = "brioche"; },
                   "content/street.json: shops[0].waypoints[1].items[2] names no item, got "
                   "\"brioche\""},
        BrokenCase{"LightmapOutOfRange",
                   [](Json& d) { d["shops"][3]["lighting"][0]["lightmapIndex"] = 12; },
                   "content/street.json: shops[3].lighting[0].lightmapIndex must name one of the "
                   "12 lightmaps (0 to 11), got 12"},
        BrokenCase{"UnreachedEntry",
                   [](Json& d) {
                       // Strips "wine.entry" from the successor lists of the top-level waypoints
                       // but leaves the entry itself in place. std::remove moves the kept names
                       // forward and erase cuts off the tail.
                       for (Json& w : d["waypoints"]) {
                           auto& next = w["next"];
                           next.erase(std::remove(next.begin(), next.end(), "wine.entry"),
                                      next.end());
                       }
                   },
                   "content/street.json: shops[2].waypoints[0] is a shop entry that no waypoint "
                   "lists in its \"next\", so no pedestrian ever enters through it"},
        BrokenCase{"OffTheFloor", [](Json& d) { StreetWaypoint(d, "bench")["position"][2] = -3.0; },
                   "content/street.json: waypoints[29].position (x 55, y 0, z -3) stands on no "
                   "walkable area: pedestrians could not reach it"},
        BrokenCase{"SelfCrossingArea",
                   [](Json& d) {
                       // Corners in this order make a bow tie: the edge from corner 0 runs (0,0)
                       // to (10,10), the edge from corner 2 runs (10,0) to (0,10), and they meet
                       // at (5,5).
                       d["walkableAreas"][1]["polygon"] =
                           Json::parse("[[0,0],[10,10],[10,0],[0,10]]");
                   },
                   "content/street.json: walkableAreas[1].polygon must not cross itself: its "
                   "edges from corner 0 and from corner 2 cross"},
        BrokenCase{
            "FlatArea",
            [](Json& d) { d["walkableAreas"][1]["polygon"] = Json::parse("[[0,0],[5,0],[10,0]]"); },
            "content/street.json: walkableAreas[1].polygon must enclose some floor, its "
            "corners lie on one line"},
        BrokenCase{"SpawnerDelays", [](Json& d) { d["spawners"][0]["maxDelay"] = 2; },
                   "content/street.json: spawners[0].maxDelay must not be below minDelay (3), "
                   "got 2"},
        BrokenCase{"SpawnerAtNowhere",
                   [](Json& d) { d["spawners"][1]["firstWaypoint"] = "east.start"; },
                   "content/street.json: spawners[1].firstWaypoint names no waypoint, got "
                   "\"east.start\""},
        BrokenCase{"CarsRemovedAhead", [](Json& d) { d["cars"]["minPositionX"] = 200; },
                   "content/street.json: cars.minPositionX must be below the spawn point's x "
                   "(135): cars drive towards -x, got 200"},
        BrokenCase{"CameraLimits", [](Json& d) { d["camera"]["minimumX"] = 120; },
                   "content/street.json: camera.minimumX must not be above maximumX (110), got "
                   "120"},
        BrokenCase{"MisspeltKey", [](Json& d) { d["shops"][0]["waypoints"][2]["shopExt"] = true; },
                   "content/street.json: shops[0].waypoints[2].shopExt is not a known field "
                   "(known: id, position, next, active, shopEntry, shopExit, associatedShop, "
                   "pause, items)"},
        BrokenCase{"FlagNotABool",
                   [](Json& d) { d["shops"][0]["waypoints"][0]["shopEntry"] = "yes"; },
                   "content/street.json: shops[0].waypoints[0].shopEntry must be true or false, "
                   "got \"yes\""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(StreetLoaderTest, AConcaveAreaCarriesTheWaypointsInsideIt) {
    Json document = LoadShipped();
    // The sidewalk as an L: its notch takes in the bench, so the bench is
    // off the floor; every other waypoint still stands on it.
    document["walkableAreas"][0]["polygon"] =
        Json::parse("[[-16,1.2],[50,1.2],[50,1.8],[60,1.8],[60,1.2],[126,1.2],[126,6],[-16,6]]");
    // Between x 50 and x 60 the lower edge rises from z 1.2 to z 1.8. The bench at x 55, z 1.6 is
    // thus outside the polygon but inside its bounding box, so a test of the box alone would miss
    // it.
    const auto errors = ErrorsOf(document);
    ASSERT_EQ(errors.size(), 1u) << Joined(errors);
    EXPECT_EQ(errors[0],
              "content/street.json: waypoints[29].position (x 55, y 0, z 1.6) stands on no "
              "walkable area: pedestrians could not reach it");
}

TEST(StreetLoaderTest, OneRunListsEveryProblem) {
    Json document = LoadShipped();
    // One fault in each of three sections, so a reader that stopped at the first would report
    // fewer.
    StreetWaypoint(document, "ltr.cheese")["next"][1] = "nowhere";
    document["camera"]["drag"] = -1;
    document["cars"]["speed"] = 0;
    const auto errors = ErrorsOf(document);
    // Exactly three also means that the replaced successor causes no second message.
    EXPECT_EQ(errors.size(), 3u) << Joined(errors);
}

// An entry whose id cannot be read, or a list that cannot be read at all, is
// one message: the names that point at it are not reported as well.
TEST(StreetLoaderTest, ABrokenIdOrListIsOneMessageNotOnePerReference) {
    // Unlike the table above, these cases demand the complete list of errors. With the shops gone,
    // for example, the street's waypoints still name "wine.entry" as a successor, yet only the
    // missing list may be reported.
    const struct {
        const char* name;
        std::function<void(Json&)> edit;
        const char* error;
    } cases[] = {
        {"shop plots missing", [](Json& d) { d.erase("shops"); },
         "content/street.json: shops is missing: expected a list of the twelve shop plots, "
         "Bakery first"},
        {"shop plots miscounted", [](Json& d) { d["shops"].erase(11); },
         "content/street.json: shops must list the twelve shop plots in type order along +x, "
         "Bakery first; got 11"},
        {"a shop's waypoints of the wrong type", [](Json& d) { d["shops"][0]["waypoints"] = 1; },
         "content/street.json: shops[0].waypoints must be a list of waypoints, got 1"},
        {"a waypoint without its id", [](Json& d) { d["shops"][0]["waypoints"][0].erase("id"); },
         "content/street.json: shops[0].waypoints[0].id is missing: expected the waypoint's id"},
        {"items missing", [](Json& d) { d.erase("items"); },
         "content/street.json: items is missing: expected a list of items"},
        {"an item with an empty id", [](Json& d) { d["items"][0]["id"] = ""; },
         "content/street.json: items[0].id must not be empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json document = LoadShipped();
        c.edit(document);
        EXPECT_EQ(ErrorsOf(document), std::vector<std::string>{c.error});
    }
}

TEST(StreetLoaderTest, AnUnreadableFileIsReported) {
    ContentReport report(FileName);
    // A file that cannot be opened must give no street and leave an error behind; the wording is
    // not checked.
    EXPECT_FALSE(LoadStreetFile("/nonexistent/street.json", report).has_value());
    EXPECT_TRUE(report.HasErrors());
}

}  // namespace
}  // namespace rue
