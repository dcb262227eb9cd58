/*
 * Runs a packed sample stage end to end: characters are posed and drawn, the picture is shown in a
 * real window, and an agent walks around an obstacle. The fixture packs and loads the stage before
 * each test, and the tests use its camera to turn world points into pixels. Picture checks go
 * through loose colour ranges, so slight changes in shading do not matter. The window test depends
 * on a virtual display and an outside tool, so its waits run in real time.
 */
#include <csignal>

#include "platform/animation/animation.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/scope_exit.h"
#include "platform/base/single.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "platform/physics/trigger_handler.h"
#include "platform/scene/instantiate.h"
#include "support/content/test_content.h"
#include "support/render/render_test.h"
#include "support/render/virtual_display.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The sample's art on a small stage, packed and loaded the way the client does it.
class ShowcaseTest : public RenderTest {
protected:
    // Both folders have to be in the source before Pack runs. The copies do not overwrite, so a
    // file with the same relative path in both would make the second one throw. The fixed seed
    // keeps random effects repeatable.
    void SetUp() override {
        fs::create_directories(content.Source());
        fs::copy(SAMPLE_ART, content.Source(), fs::copy_options::recursive);
        fs::copy(STAGE_CONTENT, content.Source(), fs::copy_options::recursive);
        Random::Seed(1);
        Screen::SetResolution(1334, 750);
        stage = Instantiate(*content.Pack().Open("stage")->LoadAsset<GameObject>("Stage"));
        camera = stage->GetComponentInChildren<Camera>();
    }

    GameObject& Find(std::string_view name) const { return stage->transform().FindDescendant(name)->gameObject(); }

    Color32 ColorAt(const Bitmap& frame, Vector3 world) const {
        const Vector3 point = camera->WorldToScreenPoint(world);
        return frame.At(Mathf::RoundToInt(point.x), Mathf::RoundToInt(point.y));
    }

    TestContent content;
    Ref<GameObject> stage;
    Ref<Camera> camera;
};

// The three colour ranges exclude one another: here blue is over twice red, while paving needs red
// to be at least blue.
MATCHER(IsTunicBlue, "") {
    return arg.b > 110 && arg.b > 2 * arg.r;
}

// Red 90 with blue 40 passes, as 90 > 72; red 90 with blue 60 fails, as 90 < 108.
MATCHER(IsLeatherBrown, "") {
    return arg.r < 150 && arg.r > 1.8 * arg.b;
}

MATCHER(IsPaving, "") {
    return arg.r > 140 && arg.r >= arg.b && arg.b > 110;
}

// Counts the pixels whose red rose by more than 60. The first corner must be the lower one on both
// axes, or the loops never run and the count is 0.
int CountBrightened(const Bitmap& before, const Bitmap& after, Vector3 corner, Vector3 oppositeCorner) {
    int count = 0;
    for (int y = Mathf::RoundToInt(corner.y); y < oppositeCorner.y; ++y) {
        for (int x = Mathf::RoundToInt(corner.x); x < oppositeCorner.x; ++x) {
            count += after.At(x, y).r > before.At(x, y).r + 60;
        }
    }
    return count;
}

TEST_F(ShowcaseTest, ACharacterRunsAcrossTheSquareBehindSparks) {
    for (const auto& [actor, clip] : {std::pair("Hero", "Run"), {"Ember", "Run"}, {"Merchant", "Wave"}}) {
        ASSERT_TRUE(Find(actor).GetComponent<Animation>()->Play(Format("Ani_{0}_{1}_01", actor, clip)));
    }
    Step(50);  // a stride and a quarter
    const Bitmap frame = Capture("Showcase");
    // The second picture lacks the sparks, so they cannot tint the colour checks, and the
    // difference between the two pictures shows where they were.
    Find("Sparks").SetActive(false);
    const Bitmap calm = Capture();

    const Transform& hero = Find("Hero").transform();
    const Vector3 frontFoot = Find("ShinR").transform().TransformPoint({0, -0.25F, 0});
    const Vector3 backFoot = Find("ShinL").transform().TransformPoint({0, -0.25F, 0});
    // Measured in the hero's own space, z is the distance along his facing, wherever he stands on
    // the stage.
    EXPECT_GT(hero.InverseTransformVector(frontFoot - backFoot).z, 0.5F);
    EXPECT_THAT(ColorAt(calm, frontFoot), IsLeatherBrown());
    EXPECT_THAT(ColorAt(calm, backFoot), IsLeatherBrown());
    EXPECT_THAT(ColorAt(calm, hero.TransformPoint({0, 0.9F, 0.1F})), IsTunicBlue());
    EXPECT_THAT(ColorAt(calm, {1.5F, 0, 0}), IsPaving());
    EXPECT_THAT(calm.At(5, 745), IsColor(camera->backgroundColor));

    const auto onScreen = [&](Vector3 world) { return camera->WorldToScreenPoint(world); };
    EXPECT_GT(CountBrightened(calm, frame, onScreen({-0.2F, 0.3F, 0}), onScreen({0.4F, 1.2F, 0})), 50);
}

TEST_F(ShowcaseTest, RunsInAWindowAndFollowsAResize) {
    const VirtualDisplay display;
    // Declared after the display, so it runs first on leaving the test and the engine shuts down
    // while the display still exists.
    const ScopeExit closeWindow([this] { ShutDownEngine(); });
    Screen::OpenWindow("Showcase", {400, 300});
    Screen::SetResolution(200, 150);
    Step();

    ASSERT_EQ(std::system("xdotool search --name Showcase windowmove 0 0 windowsize 800 400"), 0);
    // The resize comes from another process, so its arrival cannot be tied to a number of steps.
    ASSERT_TRUE(RunUntilInRealTime([] { return Single<Window>().GetSize() == PixelSize{800, 400}; }));
    EXPECT_EQ(Screen::GetSize(), (PixelSize{400, 200}));
    // The window is twice the screen's size and counts y from the top: (200, 100) halves to (100,
    // 50), and 200 - 50 gives 150.
    EXPECT_THAT(Screen::FromWindowPoint({200, 100}), IsNear(100, 150));

    const Vector3 tunic = camera->WorldToViewportPoint(Find("Hero").transform().TransformPoint({0, 0.95F, 0}));
    const auto showsTunic = [&] {
        // Viewport y runs upwards and display y downwards, hence 1 - y.
        return testing::Value(display.PixelAt(tunic.x * 800, (1 - tunic.y) * 400), IsTunicBlue());
    };
    EXPECT_TRUE(RunUntilInRealTime(showsTunic));
    EXPECT_TRUE(RunUntilInRealTime([&] { return display.PixelAt(790, 390).g > 100; })) << "the new corner is drawn";

    std::raise(SIGTERM);  // SDL reports it like a click on the close button
    Step();
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

struct AreaLog : Component, TriggerHandler {
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.GetName()); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.GetName()); }

    std::vector<std::string> events;
};

TEST_F(ShowcaseTest, AnAgentRoundsTheFountainThroughATriggerAndCanBePicked) {
    // The area spans z 9.75 to 10.25 and is 20 wide, so a detour to either side still crosses it.
    Make(R"({"name": "Area", "position": [3.5, 0, 10],
             "components": [{"type": "BoxCollider", "size": [20, 2, 0.5], "isTrigger": true}]})");
    const Ref<GameObject> walker = Make(R"({"position": [3.5, 0, 2], "components": [
        {"type": "NavMeshAgent"}, {"type": "CapsuleCollider", "center": [0, 0.85, 0], "height": 1.7, "radius": 0.3}]})");
    const auto areas = walker->AddComponent<AreaLog>();
    const auto agent = walker->GetComponent<NavMeshAgent>();

    const Vector3 goal(3.5F, 0, 12);
    ASSERT_TRUE(agent->SetDestination(goal));
    // The straight way is 10 long, so more than 11 proves that the path bends.
    EXPECT_GT(agent->GetRemainingDistance(), 11);
    camera->SetEnabled(false);  // spares the drawing
    ASSERT_TRUE(RunUntil([&] { return !agent->HasPath(); }));
    EXPECT_THAT(walker->transform().GetPosition(), IsWithin(goal, 0.1F));
    EXPECT_THAT(areas->events, testing::ElementsAre("enter Area", "exit Area"));

    camera->transform().SetPosition({3.5F, 12, 0});
    camera->transform().LookAt({2, 0, 10});
    // One unit above the goal is within the capsule, which reaches from 0 to 1.7. The ray passes
    // over the trigger area, whose top is at 1.
    const Vector2 tap = camera->WorldToScreenPoint(goal + Vector3::Up()).XY();
    EXPECT_EQ(Physics::Raycast(camera->ScreenPointToRay(tap)).value().collider, walker->GetComponent<Collider>());

    EXPECT_NEAR(content.Open("bgm_town")->LoadAsset<AudioClip>("bgm_town")->GetLength(), 17.6, 0.01);
}

}  // namespace
