#include "engine/Navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Navigation/NavAgent.h"
#include "engine/Navigation/NavMeshTicker.h"
#include "engine/Scene/Scene.h"

namespace rue::engine {
namespace {

// Two sidewalks 10 m apart joined by a crossing at x = 0, and a separate
// kiosk platform that no walk reaches.
std::vector<WalkableArea> Street() {
    return {
        WalkableArea::Rectangle({0, 0, 0}, 40, 3),
        WalkableArea::Rectangle({0, 0, 10}, 40, 3),
        WalkableArea::Rectangle({0, 0, 5}, 3, 8),
        WalkableArea::Rectangle({0, 0, 25}, 4, 4),
    };
}

float Distance2D(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override { mesh.Build(Street()); }

    // Steps until the agent is within `radius` of its destination by the
    // walking distance, or `seconds` pass; returns the time taken.
    float WalkUntilArrived(NavMesh::AgentId id, float seconds, float dt, float radius = 0.5f) {
        float t = 0.0f;
        while (t < seconds) {
            mesh.Step(dt);
            t += dt;
            if (!mesh.PathPending(id) && mesh.RemainingDistance(id) <= radius) {
                return t;
            }
        }
        return NavMesh::kInfinity;
    }

    NavMesh mesh;
};

TEST_F(NavMeshTest, BuildsOneConnectedStreetAndSnapsPointsOntoIt) {
    EXPECT_TRUE(mesh.IsBuilt());
    EXPECT_GT(mesh.PolygonCount(), 0);
    EXPECT_FALSE(mesh.DebugTriangles().empty());

    Vector3 onMesh;
    // 1 m beyond the front edge of the first sidewalk: the nearest walkable
    // point lies on the edge pulled in by the agent radius.
    ASSERT_TRUE(mesh.SamplePosition({5, 0, -2.5f}, onMesh));
    EXPECT_NEAR(onMesh.x, 5.0f, 0.05f);
    EXPECT_NEAR(onMesh.z, -1.5f + mesh.Settings().agentRadius, 0.11f);
    EXPECT_FALSE(mesh.SamplePosition({100, 0, 0}, onMesh));

    std::vector<Vector3> corners;
    ASSERT_TRUE(mesh.CalculatePath({-15, 0, 0}, {-15, 0, 10}, corners));
    ASSERT_GE(corners.size(), 3u);  // round the crossing, not straight across the road
    for (const Vector3& c : corners) {
        EXPECT_TRUE(std::fabs(c.x) <= 1.5f || std::fabs(c.x + 15.0f) < 0.01f) << c.x;
    }
    EXPECT_FALSE(mesh.CalculatePath({-15, 0, 0}, {0, 0, 25}, corners)) << "kiosk is an island";
}

TEST_F(NavMeshTest, AgentWalksThePathAtItsSpeedAndArrives) {
    NavAgentParams params;
    params.speed = 2.0f;
    const NavMesh::AgentId id = mesh.AddAgent({-15, 0, 0}, params);
    ASSERT_TRUE(mesh.IsOnMesh(id));
    EXPECT_EQ(mesh.RemainingDistance(id), 0.0f) << "no destination yet";

    ASSERT_TRUE(mesh.SetDestination(id, {-15, 0, 10}));
    EXPECT_TRUE(mesh.PathPending(id));
    mesh.Step(1.0f / 60.0f);
    EXPECT_FALSE(mesh.PathPending(id));
    // Round the crossing's near corners, pulled in by the agent radius:
    // 13.8 m to the crossing, 7.5 m over, 13.8 m back.
    const float remaining = mesh.RemainingDistance(id);
    EXPECT_NEAR(remaining, 35.1f, 0.3f);

    const float t = WalkUntilArrived(id, 60.0f, 1.0f / 60.0f);
    EXPECT_GT(t, remaining / params.speed - 1.0f);
    EXPECT_LT(t, remaining / params.speed + 4.0f);
    EXPECT_LT(Distance2D(mesh.Position(id), {-15, 0, 10}), 0.6f);
}

TEST_F(NavMeshTest, OffMeshDestinationIsSnappedToTheNearestWalkablePoint) {
    const NavMesh::AgentId id = mesh.AddAgent({10, 0, 0}, {});
    // 2 m into the road from the far sidewalk's front edge.
    ASSERT_TRUE(mesh.SetDestination(id, {10, 0, 6.5f}));
    EXPECT_LT(WalkUntilArrived(id, 60.0f, 1.0f / 30.0f, 0.2f), 60.0f);
    const Vector3 at = mesh.Position(id);
    EXPECT_NEAR(at.x, 10.0f, 0.25f);
    EXPECT_NEAR(at.z, 8.5f + mesh.Settings().agentRadius, 0.25f);
}

TEST_F(NavMeshTest, UnreachableDestinationsNeverArrive) {
    const NavMesh::AgentId island = mesh.AddAgent({0, 0, 0}, {});
    ASSERT_TRUE(mesh.SetDestination(island, {0, 0, 25}));  // on the kiosk: no walk there
    const NavMesh::AgentId far = mesh.AddAgent({5, 0, 0}, {});
    EXPECT_FALSE(mesh.SetDestination(far, {200, 0, 0}));
    EXPECT_FALSE(mesh.PathPending(far));

    for (int frame = 0; frame < 60 * 40; ++frame) {
        mesh.Step(1.0f / 60.0f);
        ASSERT_GT(mesh.RemainingDistance(island), 0.5f) << "frame " << frame;
        ASSERT_EQ(mesh.RemainingDistance(far), NavMesh::kInfinity);
    }
    // It walked as close as it could: the end of the far sidewalk's crossing.
    EXPECT_GT(mesh.Position(island).z, 8.0f);
    EXPECT_LT(Distance2D(mesh.Position(far), {5, 0, 0}), 0.01f) << "stood still";
}

TEST_F(NavMeshTest, CoarseFramesWalkTheSamePathAtTheSameSpeed) {
    struct Case {
        float dt;
        const char* name;
    };
    for (const Case c : {Case{1.0f / 60.0f, "60 fps"}, Case{0.25f, "substeps"},
                         Case{1.0f, "coarse 1 s"}, Case{10.0f, "coarse 10 s"}}) {
        SCOPED_TRACE(c.name);
        NavMesh fresh;
        fresh.Build(Street());
        const NavMesh::AgentId id = fresh.AddAgent({-15, 0, 0}, {});
        fresh.SetDestination(id, {15, 0, 10});
        float t = 0.0f;
        float lastRemaining = NavMesh::kInfinity;
        while (t < 120.0f && (fresh.PathPending(id) || fresh.RemainingDistance(id) > 0.5f)) {
            fresh.Step(c.dt);
            t += c.dt;
            Vector3 onMesh;
            ASSERT_TRUE(fresh.SamplePosition(fresh.Position(id), onMesh));
            ASSERT_LT(Distance2D(onMesh, fresh.Position(id)), 0.01f) << "left the mesh at " << t;
            if (!fresh.PathPending(id)) {
                ASSERT_LE(fresh.RemainingDistance(id), lastRemaining + 0.5f);
                lastRemaining = fresh.RemainingDistance(id);
            }
        }
        // 35.5 m round the crossing at 1.4 m/s, less the last half metre,
        // rounded up to whole frames.
        EXPECT_GT(t, 24.0f);
        EXPECT_LT(t, 26.5f + c.dt);
    }
}

TEST_F(NavMeshTest, SwitchingBetweenCoarseAndFineFramesKeepsTheWalkGoing) {
    const NavMesh::AgentId id = mesh.AddAgent({-15, 0, 0}, {});
    mesh.SetDestination(id, {15, 0, 10});
    const float frames[] = {1.0f, 1.0f / 60.0f, 2.0f, 0.05f, 5.0f, 1.0f / 30.0f};
    float t = 0.0f;
    float lastRemaining = NavMesh::kInfinity;
    for (int i = 0; t < 60.0f && (mesh.PathPending(id) || mesh.RemainingDistance(id) > 0.5f); ++i) {
        const float dt = frames[(i / 20) % 6];
        mesh.Step(dt);
        t += dt;
        if (i % 20 == 5) {
            mesh.SetDestination(id, {15, 0, 10});  // asked again mid-walk, in either mode
        }
        if (!mesh.PathPending(id)) {
            ASSERT_LE(mesh.RemainingDistance(id), lastRemaining + 0.5f) << "at " << t;
            lastRemaining = mesh.RemainingDistance(id);
        }
    }
    EXPECT_LT(t, 40.0f);
    EXPECT_LT(Distance2D(mesh.Position(id), {15, 0, 10}), 0.6f);
    // Pushed aside during a coarse frame: it walks on from where it was put.
    mesh.SetDestination(id, {-15, 0, 0});
    mesh.Step(1.0f);
    mesh.Warp(id, {10, 0, 0});
    EXPECT_LT(Distance2D(mesh.Position(id), {10, 0, 0}), 0.01f);
    EXPECT_TRUE(mesh.PathPending(id));
    mesh.Step(1.0f);
    EXPECT_NEAR(mesh.RemainingDistance(id), 25.0f - 1.4f, 0.3f);
}

// Two copies of the same unwatched crowd: one asked where its walkers are
// after every step, the other only now and then. Asking must not change a
// walk, so both agree to the bit whenever the second is asked: new
// destinations mid-leg, warps, resets, agents leaving and coming back in a
// reused slot, frames of changing length, and leaving the coarse walk when
// a view looks.
class CoarseTwinsTest : public ::testing::Test {
protected:
    static NavMeshSettings Unwatched() {
        NavMeshSettings settings;
        settings.detailUnwatched = false;
        return settings;
    }

    void SetUp() override {
        for (NavMesh* mesh : {&every, &rarely}) {
            mesh->Build(Street(), Unwatched());
        }
    }

    template <typename Action>
    void Both(Action action) {
        action(every);
        action(rarely);
    }

    void Step(float dt) {
        Both([dt](NavMesh& m) { m.Step(dt); });
        for (int id = 0; id < every.AgentCount() + 2; ++id) {
            if (Known(id)) {
                (void)every.Position(id);
                (void)every.PathPending(id);
                (void)every.RemainingDistance(id);
            }
        }
    }

    bool Known(int id) const { return id < static_cast<int>(alive.size()) && alive[id]; }

    void ExpectSame(const char* when) {
        for (int id = 0; id < static_cast<int>(alive.size()); ++id) {
            if (!Known(id)) {
                continue;
            }
            SCOPED_TRACE(::testing::Message() << when << ", agent " << id);
            ASSERT_EQ(rarely.Position(id), every.Position(id));
            ASSERT_EQ(rarely.Velocity(id), every.Velocity(id));
            ASSERT_EQ(rarely.PathPending(id), every.PathPending(id));
            const float a = rarely.RemainingDistance(id);
            const float b = every.RemainingDistance(id);
            ASSERT_TRUE(a == b || (std::isinf(a) && std::isinf(b))) << a << " vs " << b;
        }
    }

    NavMesh::AgentId Add(const Vector3& at, float speed) {
        NavAgentParams params;
        params.speed = speed;
        NavMesh::AgentId id = NavMesh::kNoAgent;
        Both([&](NavMesh& m) { id = m.AddAgent(at, params); });
        if (static_cast<int>(alive.size()) <= id) {
            alive.resize(static_cast<std::size_t>(id) + 1, false);
        }
        alive[static_cast<std::size_t>(id)] = true;
        return id;
    }

    NavMesh every;
    NavMesh rarely;
    std::vector<bool> alive;
};

TEST_F(CoarseTwinsTest, WalkersAskedRarelyStandWhereWalkersAskedEveryStepStand) {
    const NavMesh::AgentId a = Add({-15, 0, 0}, 1.4f);
    const NavMesh::AgentId b = Add({15, 0, 10}, 2.0f);
    const NavMesh::AgentId c = Add({0, 0, 5}, 0.7f);
    Both([&](NavMesh& m) {
        m.SetDestination(a, {15, 0, 10});
        m.SetDestination(b, {-15, 0, 0});
        m.SetDestination(c, {-18, 0, 10});
    });
    // Frame lengths that change often: 1 s, the odd short frame, and fine
    // frames, as a coarse simulation or a headless game at 60 fps.
    const float lengths[] = {1.0f, 1.0f, 0.37f, 1.0f / 60.0f, 1.0f / 60.0f, 0.5f, 1.0f};
    int frame = 0;
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            Step(lengths[frame % 7]);
        }
    };
    run(9);
    ExpectSame("walking");
    Both([&](NavMesh& m) { m.SetDestination(a, {-18, 0, 0}); });  // turned back mid-leg
    run(1);
    Both([&](NavMesh& m) { m.SetDestination(a, {-18, 0, 10}); });  // and again, unasked
    run(6);
    ExpectSame("new destinations mid-leg");
    Both([&](NavMesh& m) { m.Warp(b, {5, 0, 0}); });
    run(3);
    Both([&](NavMesh& m) { m.ResetPath(c); });
    run(4);
    ExpectSame("warped and reset");

    // One leaves; a newcomer takes its slot and walks from the next step.
    Both([&](NavMesh& m) { m.RemoveAgent(b); });
    alive[static_cast<std::size_t>(b)] = false;
    const NavMesh::AgentId d = Add({-10, 0, 10}, 1.4f);
    EXPECT_EQ(d, b) << "the freed slot is reused";
    Both([&](NavMesh& m) {
        m.SetDestination(d, {10, 0, 0});
        m.SetDestination(c, {18, 0, 0});
    });
    run(2500);  // far more runs of frame lengths than the mesh keeps
    ExpectSame("after many frames");
    EXPECT_LE(rarely.RemainingDistance(d), 0.5f);
    EXPECT_LE(rarely.RemainingDistance(c), 0.5f);
    EXPECT_EQ(rarely.Velocity(c), Vector3(0.0f)) << "standing at its end";

    // A view looks: both leave the coarse walk from the same place and the
    // crowd steers them on alike.
    Both([&](NavMesh& m) {
        m.SetDestination(a, {15, 0, 0});
        m.SetDestination(d, {-15, 0, 10});
    });
    run(5);
    Both([](NavMesh& m) { m.Watch(); });
    const Vector3 before = rarely.Position(d);
    Both([](NavMesh& m) { m.Step(1.0f / 60.0f); });
    EXPECT_TRUE(rarely.Steered());
    EXPECT_LT(Distance2D(rarely.Position(d), before), 0.1f) << "carried on from where it was";
    for (int i = 0; i < 30; ++i) {
        Both([](NavMesh& m) {
            m.Watch();
            m.Step(1.0f / 60.0f);
        });
    }
    ExpectSame("steered by the crowd");
    EXPECT_GT(glm::length(rarely.Velocity(d)), 0.5f) << "walking on";
}

TEST(CoarseWalkTest, WalkersWalkedSideBySideStandWhereEachWalkedAloneStands) {
    // Walkers of an unwatched crowd walk four at a time in vector lanes, the
    // rest one by one, and leave their lanes as they reach their ends or
    // are sent elsewhere: each must walk exactly as it does alone.
    const Vector3 starts[] = {{-15, 0, 0}, {15, 0, 10},  {0, 0, 5}, {-5, 0, 0},
                              {8, 0, 10},  {-18, 0, 10}, {3, 0, 10}};
    const Vector3 ends[] = {{15, 0, 10}, {-15, 0, 0}, {-18, 0, 10}, {-6, 0, 0},
                            {18, 0, 0},  {10, 0, 0},  {3, 0, 0}};
    const float speeds[] = {1.4f, 2.0f, 0.7f, 1.1f, 1.6f, 0.0f, 1.3f};
    constexpr std::size_t kWalkers = std::size(starts);
    NavMeshSettings settings;
    settings.detailUnwatched = false;
    NavMesh together;
    together.Build(Street(), settings);
    std::vector<std::unique_ptr<NavMesh>> alone;
    std::vector<NavMesh::AgentId> ids;
    for (std::size_t i = 0; i < kWalkers; ++i) {
        NavAgentParams params;
        params.speed = speeds[i];
        ids.push_back(together.AddAgent(starts[i], params));
        together.SetDestination(ids.back(), ends[i]);
        alone.push_back(std::make_unique<NavMesh>());
        alone.back()->Build(Street(), settings);
        alone.back()->AddAgent(starts[i], params);
        alone.back()->SetDestination(0, ends[i]);
    }
    const float lengths[] = {1.0f, 1.0f, 0.37f, 1.0f / 60.0f, 1.0f, 0.5f, 1.0f};
    for (int frame = 0; frame < 120; ++frame) {
        together.Step(lengths[frame % 7]);
        for (auto& mesh : alone) {
            mesh->Step(lengths[frame % 7]);
        }
        if (frame == 40 || frame == 41) {  // sent back, one of them twice
            const std::size_t i = frame == 40 ? 0 : 4;
            together.SetDestination(ids[i], starts[i]);
            alone[i]->SetDestination(0, starts[i]);
        }
        if (frame % 5 == 3) {
            for (std::size_t i = 0; i < kWalkers; ++i) {
                SCOPED_TRACE(::testing::Message() << "frame " << frame << ", walker " << i);
                ASSERT_EQ(together.Position(ids[i]), alone[i]->Position(0));
                ASSERT_EQ(together.Velocity(ids[i]), alone[i]->Velocity(0));
                ASSERT_EQ(together.RemainingDistance(ids[i]), alone[i]->RemainingDistance(0));
            }
        }
    }
    EXPECT_LE(together.RemainingDistance(ids[3]), 0.5f) << "a short walk is over";
    EXPECT_EQ(together.Velocity(ids[3]), Vector3(0.0f)) << "standing at its end";
    EXPECT_EQ(together.Position(ids[5]), alone[5]->Position(0)) << "one of no speed stands";
}

TEST_F(NavMeshTest, CrowdGrowsPastItsCapacityAndKeepsEveryPath) {
    NavMeshSettings settings;
    settings.initialAgentCapacity = 4;
    mesh.Build(Street(), settings);
    std::vector<NavMesh::AgentId> ids;
    for (int i = 0; i < 40; ++i) {
        const float x = -18.0f + 0.9f * static_cast<float>(i);
        ids.push_back(mesh.AddAgent({x, 0, (i % 2) ? 0.6f : -0.6f}, {}));
        mesh.SetDestination(ids.back(), {x, 0, 10});
        if (i % 7 == 0) {
            mesh.Step(0.1f);  // some paths already under way when the crowd grows
        }
    }
    EXPECT_EQ(mesh.AgentCount(), 40);
    EXPECT_GE(mesh.AgentCapacity(), 40);
    for (float t = 0; t < 120.0f; t += 0.05f) {
        mesh.Step(0.05f);
    }
    for (const auto id : ids) {
        EXPECT_LE(mesh.RemainingDistance(id), 1.5f) << "agent " << id;
    }
    mesh.RemoveAgent(ids[3]);
    EXPECT_EQ(mesh.AgentCount(), 39);
}

// A place in the crowd given back and taken again (a pooled passer-by
// walking anew) holds nothing of its last agent: the newcomer and the
// walkers about it move exactly as in a crowd where the place was new.
TEST(NavMeshCrowdPlaces, AnAgentInAReusedPlaceWalksAsInAFreshOne) {
    NavMesh fresh;
    NavMesh reused;
    for (NavMesh* mesh : {&fresh, &reused}) {
        mesh->Build(Street());
    }
    std::vector<NavMesh::AgentId> walkers;
    for (NavMesh* mesh : {&fresh, &reused}) {
        walkers = {mesh->AddAgent({-15, 0, 0}, {}), mesh->AddAgent({15, 0, 10}, {})};
        mesh->SetDestination(walkers[0], {15, 0, 10});
        mesh->SetDestination(walkers[1], {-15, 0, 0});
    }
    // Out on the kiosk, far from everybody, walking its own little round.
    const NavMesh::AgentId away = reused.AddAgent({0, 0, 25}, {});
    reused.SetDestination(away, {1, 0, 24});
    for (int i = 0; i < 90; ++i) {
        fresh.Step(1.0f / 60.0f);
        reused.Step(1.0f / 60.0f);
    }
    ASSERT_EQ(fresh.Position(walkers[0]), reused.Position(walkers[0]));
    reused.RemoveAgent(away);
    NavMesh::AgentId newcomer = NavMesh::kNoAgent;
    for (NavMesh* mesh : {&fresh, &reused}) {
        newcomer = mesh->AddAgent({-5, 0, 10}, {});
        mesh->SetDestination(newcomer, {-5, 0, 0});
    }
    for (int i = 0; i < 1500; ++i) {
        fresh.Step(1.0f / 60.0f);
        reused.Step(1.0f / 60.0f);
        for (const NavMesh::AgentId id : {walkers[0], walkers[1], newcomer}) {
            ASSERT_EQ(fresh.Position(id), reused.Position(id)) << "agent " << id << ", step " << i;
            ASSERT_EQ(fresh.Velocity(id), reused.Velocity(id)) << "agent " << id << ", step " << i;
        }
    }
    EXPECT_LE(reused.RemainingDistance(newcomer), 0.5f);
}

TEST_F(NavMeshTest, RebuildKeepsAgentsWhereTheyStand) {
    const NavMesh::AgentId id = mesh.AddAgent({-10, 0, 0}, {});
    mesh.SetDestination(id, {10, 0, 0});
    for (int i = 0; i < 120; ++i) {
        mesh.Step(1.0f / 60.0f);
    }
    const Vector3 before = mesh.Position(id);
    mesh.Build(Street());
    EXPECT_LT(Distance2D(mesh.Position(id), before), 0.05f);
    EXPECT_LT(WalkUntilArrived(id, 60.0f, 1.0f / 60.0f), 60.0f);
}

TEST(NavMeshBuildErrors, MalformedAreasAreRefusedWithTheirIndex) {
    const float nan = std::nanf("");
    struct Case {
        std::vector<Vector3> outline;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{{0, 0, 0}, {1, 0, 0}}, "navigation mesh: walkable area 1 has 2 points, needs at least 3"},
        {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, "navigation mesh: walkable area 1 has no area"},
        {{{0, 0, 0}, {4, 0, 4}, {4, 0, 0}, {0, 0, 4}},
         "navigation mesh: walkable area 1 is not a simple polygon (its outline crosses itself)"},
        {{{0, 0, 0}, {nan, 0, 0}, {0, 0, 1}},
         "navigation mesh: walkable area 1 has a point that is not a finite number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        NavMesh mesh;
        mesh.Build(Street());
        try {
            mesh.Build({WalkableArea::Rectangle({0, 0, 0}, 4, 4), WalkableArea{c.outline}});
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.message);
        }
        EXPECT_TRUE(mesh.IsBuilt()) << "a refused build keeps the mesh it had";
    }
    NavMesh narrow;
    EXPECT_THROW(narrow.Build({WalkableArea::Rectangle({0, 0, 0}, 0.3f, 10)}), std::runtime_error)
        << "a strip narrower than an agent";
    NavMesh empty;
    empty.Build({});
    EXPECT_FALSE(empty.IsBuilt());
}

TEST(NavMeshBuild, ConcaveOutlinesAreWalkableOnlyInside) {
    // An L-shaped corner: walks round the inside corner, never across the gap.
    NavMesh mesh;
    mesh.Build(
        {WalkableArea{{{0, 0, 0}, {10, 0, 0}, {10, 0, 2}, {2, 0, 2}, {2, 0, 10}, {0, 0, 10}}}});
    std::vector<Vector3> corners;
    ASSERT_TRUE(mesh.CalculatePath({9, 0, 1}, {1, 0, 9}, corners));
    ASSERT_GE(corners.size(), 3u);
    for (const Vector3& c : corners) {
        EXPECT_TRUE(c.x < 2.5f || c.z < 2.5f) << c.x << ", " << c.z << " is in the gap";
    }
    Vector3 onMesh;
    ASSERT_TRUE(mesh.SamplePosition({6, 0, 6}, onMesh));
    EXPECT_TRUE(onMesh.x < 2.0f || onMesh.z < 2.0f);
}

class NavAgentSceneTest : public ::testing::Test {
protected:
    void SetUp() override { scene.AddService<NavMesh>().Build(Street()); }

    NavAgent& MakeAgent(const Vector3& at) {
        GameObject& object = scene.CreateGameObject("walker");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<NavAgent>();
    }

    FakeClock clock;
    MemoryLog log;
    Scene scene{clock, 7, &log};
};

TEST_F(NavAgentSceneTest, MovesItsObjectAndTurnsOnlyWhenAskedTo) {
    NavAgent& turning = MakeAgent({-10, 0, 0.5f});
    NavAgent& fixed = MakeAgent({-10, 0, -0.5f});
    fixed.SetUpdateRotation(false);
    turning.SetDestination({10, 0, 0.5f});
    fixed.SetDestination({10, 0, -0.5f});
    for (int i = 0; i < 120; ++i) {
        scene.Step(1.0f / 60.0f);
    }
    EXPECT_GT(turning.GetTransform().Position().x, -9.0f);
    EXPECT_GT(fixed.GetTransform().Position().x, -9.0f);
    EXPECT_GT(turning.Velocity().x, 1.0f);
    // Walking towards +x: facing +x is a turn of +90 degrees.
    EXPECT_NEAR(turning.GetTransform().Forward().x, 1.0f, 0.01f);
    EXPECT_NEAR(fixed.GetTransform().Forward().z, 1.0f, 1e-5f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(NavAgentSceneTest, ObjectMovedByOtherCodeWalksOnFromItsNewPlace) {
    NavAgent& agent = MakeAgent({-10, 0, 0});
    agent.SetDestination({-10, 0, 0});
    scene.Step(1.0f / 60.0f);
    scene.Step(1.0f / 60.0f);
    EXPECT_LE(agent.RemainingDistance(), 0.5f);

    agent.GetTransform().SetPosition({-7, 0, 0});  // pushed 3 m away
    scene.Step(1.0f / 60.0f);
    EXPECT_NEAR(agent.GetTransform().Position().x, -7.0f, 0.1f);
    scene.Step(1.0f / 60.0f);
    EXPECT_GT(agent.RemainingDistance(), 2.5f);
    for (int i = 0; i < 300; ++i) {
        scene.Step(1.0f / 60.0f);
    }
    EXPECT_LE(agent.RemainingDistance(), 0.5f);
}

TEST_F(NavAgentSceneTest, DisabledAgentLeavesTheCrowdAndComesBack) {
    NavMesh& mesh = *scene.FindService<NavMesh>();
    NavAgent& agent = MakeAgent({0, 0, 0});
    EXPECT_EQ(mesh.AgentCount(), 1);
    agent.SetEnabled(false);
    EXPECT_EQ(mesh.AgentCount(), 0);
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    agent.SetEnabled(true);
    EXPECT_EQ(mesh.AgentCount(), 1);
    EXPECT_TRUE(agent.PathPending()) << "the destination asked for while away";
    scene.Destroy(agent.GetGameObject());
    scene.Step(0.016f);
    EXPECT_EQ(mesh.AgentCount(), 0);
}

// Resting walkers on an unwatched street: each wakes in the first frame that
// reaches its time, a destroyed one's place in the ticker goes to a
// newcomer, and a walker woken mid-leg stands where its walk took it.
TEST(NavMeshTickerTest, WakesEachRestingAgentAtItsTimeAndOutlivesDestroyedOnes) {
    FakeClock clock;
    Scene scene{clock, 3};
    NavMeshSettings settings;
    settings.detailUnwatched = false;
    scene.AddService<NavMesh>().Build(Street(), settings);
    NavMeshTicker& ticker = scene.CreateGameObject("ticker").AddComponent<NavMeshTicker>();
    auto make = [&](const Vector3& at) -> NavAgent& {
        GameObject& object = scene.CreateGameObject("walker");
        object.GetTransform().SetPosition(at);
        return object.AddComponent<NavAgent>();
    };
    NavAgent& gone = make({-15, 0, 0});
    NavAgent& walker = make({-15, 0, 0.5f});
    NavAgent& twin = make({-15, 0, 0.5f});  // never rests: asked every frame
    walker.SetDestination({15, 0, 0.5f});
    twin.SetDestination({15, 0, 0.5f});
    scene.Step(1.0f);
    gone.RestUntil(6.0);
    walker.RestUntil(4.5);
    EXPECT_EQ(ticker.Waiting(), 2u);
    scene.Destroy(gone.GetGameObject());
    NavAgent& newcomer = make({10, 0, 0});
    for (double t = scene.GetTime().elapsed; t < 4.5; t = scene.GetTime().elapsed) {
        EXPECT_TRUE(walker.Resting()) << "at " << t;
        (void)twin.RemainingDistance();
        scene.Step(1.0f);
    }
    EXPECT_FALSE(walker.Resting()) << "woken in the frame reaching its time";
    EXPECT_EQ(walker.RemainingDistance(), twin.RemainingDistance());
    EXPECT_EQ(walker.Velocity(), twin.Velocity());
    scene.Step(1.0f);
    scene.Step(1.0f);  // past 6: the destroyed agent's wake-up finds nobody
    EXPECT_EQ(ticker.Waiting(), 0u);
    // The newcomer rests in the place the destroyed agent left.
    newcomer.RestUntil(scene.GetTime().elapsed + 2.5);
    scene.Step(1.0f);
    scene.Step(1.0f);
    EXPECT_TRUE(newcomer.Resting());
    scene.Step(1.0f);
    EXPECT_FALSE(newcomer.Resting());
    EXPECT_EQ(ticker.Waiting(), 0u);
}

TEST(NavAgentWithoutMesh, StandsStillAndNeverArrives) {
    FakeClock clock;
    Scene scene{clock, 1};
    GameObject& object = scene.CreateGameObject("walker");
    NavAgent& agent = object.AddComponent<NavAgent>();
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
    EXPECT_FALSE(agent.SetDestination({3, 0, 0}));
    scene.Step(0.1f);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_EQ(agent.RemainingDistance(), NavMesh::kInfinity);
    EXPECT_EQ(object.GetTransform().Position(), Vector3(0.0f));
}

}  // namespace
}  // namespace rue::engine
