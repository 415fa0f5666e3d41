/*
 * Checks how a waypoint picks the next one, where it reports itself to be, and how long it makes a
 * walker pause. The choice is tested in two ways: by the shares of many seeded calls, and draw by
 * draw against a second random generator with the same seed. Admission of shop entries is decided
 * once per choice, then one candidate is picked by index, so shares depend on both steps. Since
 * other code draws from the same scene generator, the tests also check how many numbers are
 * consumed.
 */
#include "game/Environment/Waypoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/Transform.h"

namespace rue {
namespace {

// Seeds both the scene and the replica generators; the two must agree or the replayed draws would
// differ.
constexpr std::uint64_t kSeed = 20240611;

class WaypointTest : public ::testing::Test {
protected:
    // The scene owns the object, and the name serves as its key in Shares, so candidates of one
    // test need different names.
    Waypoint& Make(const std::string& name, bool entry = false, bool active = true) {
        auto& waypoint = scene.CreateGameObject(name).AddComponent<Waypoint>();
        waypoint.SetShopEntry(entry);
        waypoint.SetIsActive(active);
        return waypoint;
    }

    // A null choice becomes "none", which lets Shares count it and failures print it.
    static std::string NameOf(const Waypoint* waypoint) {
        return waypoint ? waypoint->GetGameObject().Name() : "none";
    }

    // Share of `calls` choices that gave each waypoint (or "none").
    std::map<std::string, double> Shares(Waypoint& from, bool includeShopEntries, int calls) {
        // A name never chosen gets no key at all. The shares of one call add up to 1, apart from
        // rounding.
        std::map<std::string, double> shares;
        for (int i = 0; i < calls; ++i) {
            shares[NameOf(from.GetNextWaypoint(includeShopEntries))] += 1.0 / calls;
        }
        return shares;
    }

    engine::FakeClock clock;
    engine::MemoryLog log;
    engine::Scene scene{clock, kSeed, &log};
};

// Covers each way a list can come out empty: no successor, only inactive ones, entries left out by
// the caller, and an entry that is inactive even when entries are admitted.
TEST_F(WaypointTest, NoQualifyingSuccessorGivesNone) {
    Waypoint& a = Make("A");
    Waypoint& inactive = Make("inactive", false, false);
    Waypoint& entry = Make("entry", true);
    Waypoint& closedEntry = Make("closedEntry", true, false);

    struct Case {
        const char* name;
        std::vector<engine::Ref<Waypoint>> next;
        bool includeShopEntries;
    };
    const std::vector<Case> cases = {
        {"no successor", {}, true},
        {"no successor, carrying", {}, false},
        {"all inactive", {&inactive, &inactive}, true},
        {"only an entry, carrying", {&entry}, false},
        {"only a closed entry", {&closedEntry}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        a.SetNextWaypoints(c.next);
        // With entries allowed, admission is drawn anew on each call, so 200 calls meet both the
        // admitted and the refused outcome.
        for (int i = 0; i < 200; ++i) {
            ASSERT_EQ(a.GetNextWaypoint(c.includeShopEntries), nullptr);
        }
    }
}

TEST_F(WaypointTest, CandidatesAreTheActiveSuccessorsWithEntriesOnlyWhenAdmitted) {
    Waypoint& from = Make("from");
    Waypoint& a = Make("A");
    Waypoint& b = Make("B");
    Waypoint& off = Make("off", false, false);
    Waypoint& entry = Make("E", true);
    Waypoint& closedEntry = Make("closedE", true, false);
    from.SetNextWaypoints({&off, &a, &closedEntry, &entry, &b});

    // The map is sorted by name, with capitals before small letters, which is why closedE comes
    // after E in the expected lists.
    auto keys = [](const std::map<std::string, double>& shares) {
        std::vector<std::string> names;
        for (const auto& [name, share] : shares) {
            names.push_back(name);
        }
        return names;
    };
    // 3000 calls are ample: the rarest candidate in this test, one of four with entries admitted,
    // still has a share of 0.4 / 4 = 0.1.
    EXPECT_EQ(keys(Shares(from, false, 3000)), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(keys(Shares(from, true, 3000)), (std::vector<std::string>{"A", "B", "E"}));

    // Reopening the entry (its shop opened) makes it a candidate again.
    closedEntry.SetIsActive(true);
    EXPECT_EQ(keys(Shares(from, true, 3000)), (std::vector<std::string>{"A", "B", "E", "closedE"}));
}

// The choice consumes the scene's random numbers in a fixed way, so a seeded
// run replays exactly: one float in [0, 1] only when entries may be included
// (even when nothing qualifies afterwards), then one integer below the number
// of candidates only when there is at least one.
TEST_F(WaypointTest, ReplaysTheDrawsOfAFixedSeed) {
    Waypoint& dead = Make("dead");
    Waypoint& a = Make("A");
    Waypoint& b = Make("B");
    Waypoint& entry = Make("E", true);
    Waypoint& closed = Make("C", false, false);
    // A short list, and one longer than a street point usually has (the
    // choice takes another way there), with repeats and a closed successor.
    std::vector<Waypoint*> longList;
    // 23 items are four full rounds of the pattern and three more: A 5 times, E 5, B 9 and C 4. C
    // is inactive, so 14 candidates remain without entries and 19 with them.
    for (int i = 0; i < 23; ++i) {
        Waypoint* const pattern[] = {&a, &entry, &b, &closed, &b};
        longList.push_back(pattern[i % 5]);
    }
    const std::vector<std::vector<Waypoint*>> lists = {{&a, &entry, &b}, longList};
    for (std::size_t l = 0; l < lists.size(); ++l) {
        SCOPED_TRACE("list " + std::to_string(l));
        Waypoint& from = Make("from");
        from.SetNextWaypoints({lists[l].begin(), lists[l].end()});
        engine::Random replica(kSeed);
        // Both generators restart from the seed for each list, so a mismatch in one list does not
        // carry over to the next.
        scene.GetRandom() = engine::Random(kSeed);
        for (int i = 0; i < 600; ++i) {
            SCOPED_TRACE(i);
            // Every third choice leaves entries out and every seventh leaves from `dead`, so all
            // four combinations occur. At i = 7, for example, entries are allowed but there is no
            // successor: one float is drawn and no integer.
            const bool include = i % 3 != 0;
            Waypoint& leaving = (i % 7 == 0) ? dead : from;  // `dead` has no successor
            const Waypoint* expected = nullptr;
            // The order of the operands matters: && skips the replica's draw when entries are left
            // out, just as the choice must. Swapping them would put the replica one number ahead.
            const bool admitted = include && replica.Value() <= Waypoint::IncludeEntriesRatio;
            if (&leaving == &from) {
                // Kept in list order with repeats, since the integer drawn is an index into
                // exactly this sequence.
                std::vector<const Waypoint*> candidates;
                for (const Waypoint* next : lists[l]) {
                    if (next->IsActive() && (admitted || !next->IsShopEntry())) {
                        candidates.push_back(next);
                    }
                }
                // A and B are active and in both lists, so there is at least one candidate and the
                // range is not empty.
                expected = candidates[static_cast<std::size_t>(
                    replica.Range(0, static_cast<int>(candidates.size())))];
            }
            ASSERT_EQ(NameOf(leaving.GetNextWaypoint(include)), NameOf(expected));
        }
        // Equal next numbers show that the choices consumed as many draws as the replica; an extra
        // draw after the last choice would show only here.
        EXPECT_EQ(scene.GetRandom().Value(), replica.Value());
    }
}

TEST_F(WaypointTest, EntriesAreAdmittedInFortyPercentOfTheChoices) {
    Waypoint& from = Make("from");
    Waypoint& entry = Make("E", true);
    from.SetNextWaypoints({&entry});
    const auto shares = Shares(from, true, 60000);
    // For 60000 calls the standard deviation of this share is about 0.002, so the tolerance of
    // 0.01 is five times that.
    EXPECT_NEAR(shares.at("E"), 0.4, 0.01);
    // When the entry is refused there is nothing else to choose, so the remaining 0.6 gives none.
    EXPECT_NEAR(shares.at("none"), 0.6, 0.01);
}

// With A, B and an entry E: admitted (0.4), each of the three is a third;
// otherwise (0.6) A or B is a half. So E = 0.4/3 and A = B = 0.4/3 + 0.6/2.
TEST_F(WaypointTest, SplitsAThirdEachWhenAdmittedAndAHalfEachOtherwise) {
    Waypoint& from = Make("from");
    Waypoint& a = Make("A");
    Waypoint& b = Make("B");
    Waypoint& entry = Make("E", true);
    from.SetNextWaypoints({&a, &b, &entry});

    const auto empty = Shares(from, true, 90000);
    EXPECT_NEAR(empty.at("E"), 0.4 / 3, 0.01);
    EXPECT_NEAR(empty.at("A"), 0.4 / 3 + 0.3, 0.01);
    EXPECT_NEAR(empty.at("B"), 0.4 / 3 + 0.3, 0.01);

    // With entries left out the admission step falls away, so A and B share evenly instead of
    // getting 0.433 each.
    const auto carrying = Shares(from, false, 60000);
    // Asked with count, because at would throw for a name that was never chosen.
    EXPECT_EQ(carrying.count("E"), 0u);
    EXPECT_NEAR(carrying.at("A"), 0.5, 0.01);
    EXPECT_NEAR(carrying.at("B"), 0.5, 0.01);
}

TEST_F(WaypointTest, ASuccessorListedTwiceIsTwiceAsLikely) {
    Waypoint& from = Make("from");
    Waypoint& a = Make("A");
    Waypoint& b = Make("B");
    // Three places are drawn from evenly, and A holds two of them.
    from.SetNextWaypoints({&a, &b, &a});
    const auto shares = Shares(from, false, 60000);
    EXPECT_NEAR(shares.at("A"), 2.0 / 3, 0.01);
    EXPECT_NEAR(shares.at("B"), 1.0 / 3, 0.01);
}

TEST_F(WaypointTest, ADestroyedSuccessorIsNoCandidate) {
    Waypoint& from = Make("from");
    Waypoint& a = Make("A");
    Waypoint& gone = Make("gone");
    // The list still holds its reference to `gone` after the object is destroyed, and the choice
    // has to pass over it. The local `gone` must not be used after the step.
    from.SetNextWaypoints({&gone, &a});
    scene.Destroy(gone.GetGameObject());
    scene.Step(0.02f);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(from.GetNextWaypoint(false), &a);
    }
}

// The position a walk heads for is kept between departures, and follows
// every move of the point: its own, its parent's, a new parent.
TEST_F(WaypointTest, ItsPositionFollowsItsObjectAndItsParents) {
    engine::GameObject& street = scene.CreateGameObject("street");
    engine::GameObject& other = scene.CreateGameObject("other");
    other.GetTransform().SetPosition({0.0f, 0.0f, 50.0f});
    Waypoint& point = Make("point");
    engine::Transform& transform = point.GetTransform();
    transform.SetParent(&street.GetTransform(), false);
    transform.SetLocalPosition({1.0f, 0.0f, 2.0f});
    // The street has not been moved yet, so local and world position are the same.
    EXPECT_EQ(point.Position(), engine::Vector3(1.0f, 0.0f, 2.0f));

    // The moves build on each other. The parent's turn moves the point although its local position
    // stays (3, 0, 2), and the last case checks that the kept position still holds when nothing
    // changed.
    const std::vector<std::pair<const char*, std::function<void()>>> moves = {
        {"its own move",
         [&] {
             transform.SetLocalPosition({3.0f, 0.0f, 2.0f});
         }},
        {"its parent's move",
         [&] {
             street.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
         }},
        {"its parent's turn",
         [&] { street.GetTransform().SetRotation(engine::YawRotation(90.0f)); }},
        {"a new parent", [&] { transform.SetParent(&other.GetTransform(), false); }},
        {"nothing", [] {}},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        point.Position();  // kept from here
        move();
        // Read from the transform directly, so a position kept from before the move would differ.
        const engine::Vector3 expected = transform.Position();
        EXPECT_LT(glm::length(point.Position() - expected), 1e-6f);
    }
}

TEST_F(WaypointTest, PauseDurationIsZeroWithoutAPauseAndWithinItsBoundsOtherwise) {
    Waypoint& street = Make("street");
    engine::Random replica(kSeed);
    EXPECT_EQ(street.GetPauseDuration(), 0.0f);
    // No pause draws nothing.
    EXPECT_EQ(scene.GetRandom().Value(), replica.Value());

    Waypoint& bench = Make("bench");
    bench.SetPause(true, 2.0f, 5.0f);
    // Each starts at the opposite bound, so the first pauses drawn replace them.
    float lowest = 5.0f;
    float highest = 2.0f;
    for (int i = 0; i < 5000; ++i) {
        const float pause = bench.GetPauseDuration();
        ASSERT_GE(pause, 2.0f);
        ASSERT_LE(pause, 5.0f);
        lowest = std::min(lowest, pause);
        highest = std::max(highest, pause);
    }
    // 0.01 is 1/300 of the 3 s range, so with even draws about 17 of 5000 fall this close to each
    // end.
    EXPECT_LT(lowest, 2.01f);
    EXPECT_GT(highest, 4.99f);

    Waypoint& fixed = Make("fixed");
    fixed.SetPause(true, 1.5f, 1.5f);
    // Equal bounds must give exactly that value, with no rounding error.
    EXPECT_EQ(fixed.GetPauseDuration(), 1.5f);
}

}  // namespace
}  // namespace rue
