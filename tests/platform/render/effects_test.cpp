/*
 * Runs particle systems and a trail for set spans of engine time, then checks the particle counts,
 * bounds and captured pixels. Scenes come from JSON through Make, RunFor and Step move time on,
 * and Capture reads the picture. With the pixel camera one world unit covers one pixel, so the
 * expected places follow from speed, size and time by plain arithmetic.
 */
#include "platform/render/particles/particle_system.h"
#include "platform/render/renderers/trail_renderer.h"
#include "support/render/render_test.h"

namespace engine {
namespace {

using Effects = RenderTest;

TEST_F(Effects, ParticlesPauseAndRunOutAfterAStopThatReachesChildren) {
    const Ref<GameObject> effect = Make(R"({"components": [{"type": "ParticleSystem", "rate": 30, "lifetime": [1, 1]}],
        "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "playOnEnable": false, "rate": 0,
            "duration": 0.4, "lifetime": 0.9, "bursts": [{"time": 0, "count": 5}]}]}]})");
    const Ref<ParticleSystem> smoke = effect->GetComponent<ParticleSystem>();
    const Ref<ParticleSystem> sparks = effect->transform().Find("Sparks")->GetComponent<ParticleSystem>();
    EXPECT_FALSE(sparks->IsPlaying());
    smoke->Play();
    // Half a second at 30 a second gives smoke about 15. Sparks starts cycles at 0 and 0.4 s with
    // 5 each, and its 0.9 s lifetime keeps both bursts alive.
    RunFor(0.5);
    EXPECT_NEAR(smoke->GetParticleCount(), 15, 1);
    EXPECT_EQ(sparks->GetParticleCount(), 10) << "one burst in each cycle";

    smoke->Stop();
    // Speed 0 freezes the smoke, so the 15 outlast two seconds although they live for one. At
    // speed 2, 0.55 s counts as 1.1 s, enough for the last to die and IsPlaying to turn false.
    smoke->playbackSpeed = 0;
    RunFor(2);
    EXPECT_NEAR(smoke->GetParticleCount(), 15, 1);
    EXPECT_FALSE(sparks->IsPlaying());
    smoke->playbackSpeed = 2;
    RunFor(0.55);
    EXPECT_FALSE(smoke->IsPlaying());

    sparks->loop = false;
    sparks->Play();
    RunFor(0.8);
    EXPECT_EQ(sparks->GetParticleCount(), 5);
    effect->SetActive(false);
    EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(Effects, ParticlesScaleWithTheirObjectAndStayBehindInWorldSpace) {
    AddPixelCamera();
    const Ref<GameObject> effect = Make(R"({"position": [20, 20, 0], "scale": [10, 10, 10], "components": [{
        "type": "ParticleSystem", "rate": 0, "bursts": [{"count": 1}], "loop": false, "worldSpace": true, "angle": 0,
        "speed": 5, "size": 2, "lifetime": 2, "colorOverLifetime": ["#ff0000", "#0000ff"]}]})");
    // The burst has to leave before the object moves away. Scale 10 turns speed 5 into 50 pixels a
    // second and size 2 into 20 pixels, so a second later the particle is centred near (20, 70),
    // covers x 10 to 30 and, at half its life, is half red and half blue.
    Step();
    effect->transform().SetPosition({500, 0, 0});
    RunFor(1);
    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(21, 70), IsColor({0.5F, 0, 0.5F}, 6));
    EXPECT_THAT(frame.At(32, 70), IsColor(Color::Black()));
}

TEST_F(Effects, AStretchedParticleTrailsBehindItsFlightAndAHorizontalOneLiesFlat) {
    const Ref<Camera> camera = AddPixelCamera();
    const auto emit = [](std::string_view facing) {
        // One particle that rises from (50, 20) at 40 pixels a second.
        return Make(R"({"position": [50, 20, 50], "components": [{"type": "ParticleSystem", "rate": 0,
            "bursts": [{"count": 1}], "loop": false, "angle": 0, "speed": 40, "size": 6, "lifetime": 5,
            "stretch": 0.5, "facing": ")" +
                    std::string(facing) + R"("}]})");
    };
    const auto isLit = [](const Bitmap& frame, int x, int y) { return frame.At(x, y).r > 60; };

    Ref<GameObject> effect = emit("Stretched");
    // Stretch 0.5 at 40 pixels a second gives a streak from y = 40 to 60; half the size of 6 adds
    // 3 at either end, hence 37 and 63.
    RunFor(1);
    Bitmap frame = Capture("StretchedParticle");
    // It is at y = 60, and the streak shows the half second of flight before.
    EXPECT_TRUE(isLit(frame, 50, 55));
    EXPECT_TRUE(isLit(frame, 50, 45));
    EXPECT_FALSE(isLit(frame, 50, 66));
    EXPECT_FALSE(isLit(frame, 50, 33));
    EXPECT_FALSE(isLit(frame, 56, 50));
    const Bounds bounds = effect->GetComponent<ParticleSystem>()->GetBounds();
    EXPECT_GE(bounds.Max().y, 63);
    EXPECT_LE(bounds.Min().y, 37);
    DestroyImmediate(effect);

    effect = emit("Horizontal");
    RunFor(1);
    EXPECT_FALSE(isLit(Capture(), 50, 60)) << "seen edge-on";
    camera->transform().SetPosition({50, 100, 50});
    camera->transform().SetRotation(Quaternion::Euler(90, 0, 0));
    frame = Capture("HorizontalParticle");
    EXPECT_TRUE(isLit(frame, 50, 50));
    EXPECT_FALSE(isLit(frame, 50, 56));
}

TEST_F(Effects, ATrailFollowsItsObjectAndFadesAfterItsTime) {
    AddPixelCamera();
    const Ref<TrailRenderer> trail = Make(R"({"position": [0, 50, 0], "components": [{"type": "TrailRenderer",
        "time": 1, "startWidth": 10, "endWidth": 10, "startColor": "#ff0000", "endColor": "#ff0000"}]})")
                                         ->GetComponent<TrailRenderer>();
    // The object ends at x = 90. Its last second must still cover x = 60 but have let go of x =
    // 20. A width of 10 reaches up to y = 55, between the two heights tested.
    for (int frame = 0; frame < 90; ++frame) {
        trail->transform().Translate(Vector3::Right());
        Step();
    }
    const Bitmap frame = Capture();
    EXPECT_THAT(frame.At(60, 53), IsColor(Color::Red()));
    EXPECT_THAT(frame.At(60, 57), IsColor(Color::Black()));
    EXPECT_THAT(frame.At(20, 50), IsColor(Color::Black()));

    trail->time = 1000000;
    RunFor(2);
    EXPECT_THAT(Capture().At(60, 50), IsColor(Color::Red()));
    trail->Clear();
    EXPECT_THAT(Capture().At(60, 50), IsColor(Color::Black()));
}

}  // namespace
}  // namespace engine
