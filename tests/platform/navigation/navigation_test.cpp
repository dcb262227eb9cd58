/*
 * Bakes a small yard with a wall in it and lets agents walk there, checking paths, halting,
 * sliding, avoidance and point queries. The fixture bakes and decodes the mesh and hands it to an
 * enabled surface before each test; agents are then spawned on it and moved by running frames.
 * Positions are compared with some slack, as steering doesn't land on exact values.
 */
#include "platform/base/error.h"
#include "platform/navigation/bake/nav_mesh_baker.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "support/engine/engine_test.h"

using namespace engine;

namespace {

auto IsAt(float x, float z) {
    return IsWithin(Vector3(x, 0, z), 0.05F);
}

/// A yard 20 metres square, with a wall 8 long and 3 thick across its middle.
class NavigationTest : public EngineTest {
protected:
    // The surface is a member with an initializer, so it exists by the time this body runs.
    NavigationTest() { surface->SetData(NavMeshData::Decode(BakeYard(), "yard")); }

    static Bytes BakeYard() {
        NavBakeInput input;
        // Extents are half sizes: the ground reaches 10 metres each way with its top at y = 0, and
        // the wall stands on it from 0 to 3.
        input.AddGround({.center = {0, -0.5F, 0}, .extents = {10, 0.5F, 10}});
        input.obstacles.push_back({.center = {0, 1.5F, 0}, .extents = {4, 1.5F, 1.5F}});
        return BakeNavMesh(input, {}, "yard");
    }

    static Ref<NavMeshAgent> Spawn(float x, float z) {
        const auto agent = GameObject::Create()->AddComponent<NavMeshAgent>();
        agent->transform().SetPosition({x, 0, z});
        return agent;
    }

    static Vector3 PlaceOf(const Ref<NavMeshAgent>& agent) { return agent->transform().GetPosition(); }

    const Ref<NavMeshSurface> surface = GameObject::Create()->AddComponent<NavMeshSurface>();
};

TEST_F(NavigationTest, AnAgentWalksRoundTheWallToItsGoal) {
    const auto agent = Spawn(1, -6);
    EXPECT_EQ(agent->GetRemainingDistance(), 0);
    ASSERT_TRUE(agent->SetDestination({1, 0, 6}));
    // The mesh keeps about 0.45 from the wall, so the path bends at (4.45, -1.95) and (4.45,
    // 1.95): 5.3 + 3.9 + 5.3 metres. The other end of the wall would take about 17.5.
    EXPECT_NEAR(agent->GetRemainingDistance(), 14.5, 0.5);
    EXPECT_THAT(agent->GetDestination(), IsAt(1, 6));

    // The wall widened by 0.2 on each side, so the agent's centre must keep that distance in every
    // frame.
    const Bounds wall({0, 0, 0}, {8.4F, 3, 3.4F});
    const auto arrived = [&] {
        EXPECT_FALSE(wall.Contains(PlaceOf(agent)));
        EXPECT_LE(agent->GetVelocity().Magnitude(), agent->speed + 0.001F);
        return !agent->HasPath();
    };
    ASSERT_TRUE(RunUntil(arrived, 5.5));
    EXPECT_THAT(PlaceOf(agent), IsAt(1, 6));
    EXPECT_GT(agent->transform().GetForward().z, 0.5F);
}

TEST_F(NavigationTest, AnAgentHaltsOnRequestAndAtItsStoppingDistance) {
    const auto agent = Spawn(-8, 6);
    agent->stoppingDistance = 3;
    agent->SetDestination({8, 0, 6});
    RunFor(1);
    agent->isStopped = true;
    RunFor(2);
    // The agent had 3 seconds but was free to walk for the first alone.
    EXPECT_LT(PlaceOf(agent).x, -4);

    agent->isStopped = false;
    RunFor(5);
    EXPECT_THAT(agent->GetRemainingDistance(), testing::AllOf(testing::Le(3), testing::Gt(2.8)));
    // A goal off the mesh or not a number is refused, and the earlier goal stays.
    EXPECT_FALSE(agent->SetDestination({30, 0, 6}));
    EXPECT_FALSE(agent->SetDestination({NAN, 0, 6}));
    EXPECT_THAT(agent->GetDestination(), IsAt(8, 6));
}

TEST_F(NavigationTest, AWrittenVelocitySlidesAlongTheWall) {
    const auto agent = Spawn(-2, -2.5F);
    agent->updateRotation = false;
    for (int frame = 0; frame < 60; ++frame) {
        // Written anew before each frame. In 60 frames x advances by 3 from -2 to 1, while z stops
        // at -1.95, where the mesh ends before the wall. Once the writing stops, the velocity
        // falls back to zero.
        agent->SetVelocity({3, 0, 3});
        Step();
    }
    EXPECT_THAT(PlaceOf(agent), IsWithin(Vector3(1, 0, -1.95F), 0.2F));
    EXPECT_THAT(agent->transform().GetForward(), IsNear(0, 0, 1));
    RunFor(1);
    EXPECT_EQ(agent->GetVelocity(), Vector3::Zero());
}

TEST_F(NavigationTest, AgentsThatMeetStepAside) {
    const auto east = Spawn(-6, 6);
    const auto west = Spawn(6, 6);
    east->SetDestination({6, 0, 6});
    west->SetDestination({-6, 0, 6});
    // Tracks the smallest gap over the whole walk, since the two start on the same line and head
    // straight for each other.
    float closest = Mathf::kInfinity;
    ASSERT_TRUE(RunUntil([&] {
        closest = std::min(closest, Vector3::Distance(PlaceOf(east), PlaceOf(west)));
        return !east->HasPath() && !west->HasPath();
    }));
    EXPECT_GT(closest, 0.8F);
}

TEST_F(NavigationTest, TheNearestPointIsNeverInsideAnObstacle) {
    // The point lies inside the wall, 0.2 off its middle, so the nearer long side wins.
    EXPECT_THAT(NavMesh::SamplePosition({0, 0, 0.2F}, 500).value().position, IsWithin(Vector3(0, 0, 1.95F), 0.2F));
    EXPECT_THAT(NavMesh::SamplePosition({5, 7, 5}, 10, NavMesh::kWalkable).value().position, IsAt(5, 5));
    // The yard's corner at (10, 10) is about 5.7 metres away, more than the 5 allowed.
    EXPECT_FALSE(NavMesh::SamplePosition({14, 0, 14}, 5));
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, 10, 2));
}

TEST_F(NavigationTest, AgentsOutliveTheirMeshAndFindTheNext) {
    const auto agent = Spawn(6, 6);
    agent->SetDestination({-6, 0, 6});
    surface->SetEnabled(false);
    Step();
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_FALSE(NavMesh::SamplePosition({}, 500));

    surface->SetEnabled(true);
    // Holds at once, with no frame in between.
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_FALSE(agent->Warp({50, 0, 0}));
    // The height of 1 is dropped: the agent lands on the mesh at y = 0.
    EXPECT_TRUE(agent->Warp({-5, 1, -5}));
    EXPECT_THAT(PlaceOf(agent), IsAt(-5, -5));
}

TEST_F(NavigationTest, BakingIsRepeatableAndDamageIsRefused) {
    Bytes file = BakeYard();
    EXPECT_EQ(file, BakeYard());
    // Flips a single bit in the middle, which decoding must notice.
    file[file.size() / 2] ^= 1;
    EXPECT_THROW(NavMeshData::Decode(file, "yard"), ContentError);
    EXPECT_THROW(BakeNavMesh({}, {}, "void"), ContentError);
}

}  // namespace
