/*
 * Plays small clips on an object and checks its pose, play state and time after a counted number
 * of frames. The fixture builds the object with a child named Lamp, keeps clips by name and hands
 * itself to the JSON readers as their resolver, so a clip must be added before a controller can
 * refer to it. A frame lasts a sixtieth of a second, as 75 steps bring a clip's time to 1.25, and
 * the step counts in the tests follow from that. Other tests pose clips through PoseMixer
 * directly, expect errors from faulty JSON, or drive an Animator by its parameters.
 */
#include "platform/animation/animation.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_reader.h"
#include "platform/animation/pose_mixer.h"
#include "platform/base/error.h"
#include "platform/base/json.h"
#include "platform/scene/component_type.h"
#include "platform/scene/instantiate.h"
#include "support/engine/engine_test.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// Records alpha in two stages: a write to tint shows only once OnFieldsChanged has copied it, and
// the late frame then keeps what it finds. A current value in alphaInLateFrame thus proves that
// the clip both wrote the field and announced it before the late step.
struct Lantern : Component {
    static void Describe(Fields<Lantern>& fields) { fields.Add("tint", &Lantern::tint); }
    void OnFieldsChanged() override { shownAlpha = tint.a; }
    void OnLateFrame() override { alphaInLateFrame = shownAlpha; }

    Color tint = {1, 1, 1, 1};
    float shownAlpha = 1;
    float alphaInLateFrame = 1;
};

const RegisterComponent<Lantern> kLanternType("Lantern");

class AnimationTest : public EngineTest, AssetResolver {
protected:
    Ref<AnimationClip> ReadClip(const std::string& name, std::string_view json) {
        // The right side of an assignment is evaluated first, so a clip that fails to read throws
        // before its name gets an entry in the map.
        return m_Clips[name] = ReadAnimationClip({ParseJson(json, name), m_Context}, name);
    }

    Ref<AnimatorController> ReadController(std::string_view json) {
        return AnimatorController::Read({ParseJson(json, "test"), m_Context}, "test");
    }

    /// Adds a clip that moves the object along X in one second.
    AnimationState& AddSlide(const std::string& name, float from, float to, WrapMode wrapMode, int layer = 0) {
        // With equal ends the clip holds one value yet still lasts a second, so the fade tests can
        // read the blend weights straight from X.
        const Track track = {.times = {0, 1}, .values = {{from, 0, 0, 0}, {to, 0, 0, 0}}};
        animation->AddClip(m_Clips[name] = AnimationClip::Create(name, {track}, wrapMode), name);
        animation->GetState(name)->layer = layer;
        return *animation->GetState(name);
    }

    float X() const { return object->transform().GetLocalPosition().x; }

    const Ref<GameObject> object = Make(R"({"children": [{"name": "Lamp", "components": [{"type": "Lantern"}]}]})");
    const Ref<Animation> animation = object->AddComponent<Animation>();

private:
    // The kind is ignored, and a name not in the map yields a default-made Ref instead of an error
    // here.
    Ref<Object> Resolve(std::string_view name, ObjectKind) override { return m_Clips[std::string(name)]; }

    std::map<std::string, Ref<AnimationClip>> m_Clips;
    // The source is the name that reading errors carry, which AFaultyTrackIsNamed looks for.
    const ReadContext m_Context = {.source = "test.json", .assets = this};
};

TEST_F(AnimationTest, WrapModesDecideWhatHappensPastTheEnd) {
    const struct {
        // The expected time also says whether the animation still plays: only the Default case
        // ends, which rewinds its time to 0 but leaves the object at 10. Loop wraps 1.25 to 0.25,
        // giving 2.5; PingPong turns back to 0.75, giving 7.5; ClampForever holds the last key
        // while its time runs on.
        WrapMode mode;
        float x;
        float time;
    } cases[] = {{WrapMode::Default, 10, 0},
                 {WrapMode::Loop, 2.5F, 1.25F},
                 {WrapMode::PingPong, 7.5F, 1.25F},
                 {WrapMode::ClampForever, 10, 1.25F}};
    for (const auto& [mode, x, time] : cases) {
        const AnimationState& state = AddSlide("Slide", 0, 10, mode);
        animation->Play("Slide");
        Step(75);
        EXPECT_NEAR(X(), x, 0.01) << EnumToString(mode);
        EXPECT_NEAR(state.time, time, 0.001);
        EXPECT_EQ(animation->IsPlaying(), time > 0);
    }
}

TEST_F(AnimationTest, ACrossFadeBlendsItsLayerAndNeverRestarts) {
    AddSlide("Left", -4, -4, WrapMode::Loop);
    AnimationState& right = AddSlide("Right", 4, 4, WrapMode::Loop);
    animation->Play("Left");
    animation->CrossFade("Right", 1);
    // A quarter of the one-second fade has passed, so X is -4 * 0.75 + 4 * 0.25 = -2.
    Step(15);
    EXPECT_NEAR(X(), -2, 0.01);

    // Asking again for the fade under way must change nothing. The 47 frames that follow make 62
    // in all, just past the end of the first fade, while one begun anew would still be blending.
    animation->CrossFade("Right", 1);
    // Speed 0 freezes the clip's own time at 0.25, yet the fade must still finish, so fades cannot
    // run on the time of the state.
    right.speed = 0;
    Step(47);
    EXPECT_NEAR(X(), 4, 0.01);
    EXPECT_NEAR(right.time, 0.25, 0.001);
    EXPECT_TRUE(animation->IsPlaying("Right"));
    EXPECT_FALSE(animation->IsPlaying("Left"));

    animation->Stop();
    EXPECT_EQ(right.time, 0);
    EXPECT_FALSE(animation->Play("Nothing"));
}

TEST_F(AnimationTest, AHigherLayerCoversWhatItAnimatesUntilItEnds) {
    animation->AddClip(ReadClip("Idle", R"({"wrapMode": "Loop", "tracks": [
        {"property": "localPosition", "keys": [[0, 1, 0, 0]]},
        {"property": "localScale", "keys": [[0, 3, 3, 3]]}]})"),
                       "Idle");
    // On layer 1 the fade leaves Idle playing on layer 0, and Attack's growing weight covers it:
    // after 15 of 30 frames X is halfway between 1 and 9.
    AddSlide("Attack", 9, 9, WrapMode::Once, 1);
    animation->Play("Idle");
    animation->CrossFade("Attack", 0.5F);
    Step(15);
    EXPECT_NEAR(X(), 5, 0.01);
    Step(30);
    EXPECT_NEAR(X(), 9, 0.01);
    // Attack has no scale track, so even at full weight it must let Idle's scale through.
    EXPECT_THAT(object->transform().GetLocalScale(), IsNear(3, 3, 3));
    // At 62 frames the one-second Attack is over and Idle's position shows again.
    Step(17);
    EXPECT_NEAR(X(), 1, 0.01);
}

TEST_F(AnimationTest, AQueuedFadeTakesOverFromAllLayersAsTheyEnd) {
    // Half speed stretches the clip to two seconds, or 120 frames. The queued fade is due half a
    // second before that end, at frame 90, so nothing has begun by frame 88 and frame 105 lies
    // mid-fade.
    AddSlide("Born", 0, 0, WrapMode::ClampForever, 1).speed = 0.5F;
    AddSlide("Show", 8, 8, WrapMode::Loop);
    animation->Play("Born");
    animation->CrossFadeQueued("Show", 0.5F);
    Step(88);
    EXPECT_FALSE(animation->IsPlaying("Show"));
    Step(17);
    EXPECT_THAT(X(), testing::AllOf(testing::Gt(1), testing::Lt(7)));
    Step(20);
    EXPECT_NEAR(X(), 8, 0.01);
    // ClampForever would hold Born for good on its higher layer, so it is the finished fade that
    // must stop it.
    EXPECT_FALSE(animation->IsPlaying("Born"));
}

TEST_F(AnimationTest, AClipDrivesFieldsAndActivityOfACopyBeforeTheLateStep) {
    animation->defaultClip = ReadClip("Dim", R"({"tracks": [
        {"path": "Lamp", "component": "Lantern", "property": "tint.a", "curve": "Ease", "keys": [[0, 1], [1, 0]]},
        {"path": "Lamp", "property": "localEulerAngles", "keys": [[0, 0, 0, 0], [1, 0, 360, 0]]},
        {"path": "Lamp", "property": "active", "keys": [[0, 1], [0.5, 0]]},
        {"path": "Missing", "property": "localScale", "keys": [[0, 0, 0, 0]]}]})");
    // The copy is made before the first frame and must play the default clip on its own Lamp. The
    // track whose path leads nowhere must not keep the others from working.
    const Ref<Lantern> copy = Instantiate(*object)->GetComponentInChildren<Lantern>();
    Step(15);
    // Ease at a quarter is 3 * 0.0625 - 2 * 0.015625 = 0.156, and falling from 1 that leaves
    // 0.844; a linear curve would give 0.75.
    EXPECT_NEAR(copy->alphaInLateFrame, 0.844, 0.001);
    EXPECT_EQ(copy->tint.r, 1);
    // A quarter of 360 degrees about Y turns forward onto X.
    EXPECT_THAT(copy->transform().GetForward(), IsNear(1, 0, 0));
    // Frame 32 is at 0.53 s, past the key at 0.5 that switches Lamp off.
    Step(17);
    EXPECT_FALSE(copy->gameObject().IsActiveSelf());

    DestroyImmediate(copy->gameObject());
    Step();
    // Sampling poses the object at the given time at once, with no frame stepped in between.
    animation->defaultClip->SampleAnimation(*object, 0.25F);
    EXPECT_NEAR(object->GetComponentInChildren<Lantern>()->tint.a, 0.844, 0.001);
}

// A lone clip at full weight is posed straight onto its nodes, and a node whose tracks share their times has its
// keys found once for them all; both must give what blending the clip alone gives, to the bit, as it plays on, goes
// back and runs past its keys.
TEST_F(AnimationTest, ALoneClipPosesToTheBitAsABlendOfItAloneWould) {
    const auto track = [](std::string path, TrackProperty property, std::vector<float> times,
                          std::vector<Vector4> values, Interpolation interpolation = Interpolation::Linear) {
        return Track{.path = std::move(path),
                     .property = property,
                     .interpolation = interpolation,
                     .times = std::move(times),
                     .values = std::move(values)};
    };
    const Quaternion half = Quaternion::Euler(0, 170, 0);
    // The last rotation key is this one negated, which is the same turn written with the opposite
    // sign. Blending the two without matching signs would pass through zero halfway between them.
    const Vector4 turned = {half.x, half.y, half.z, half.w};
    const Ref<AnimationClip> clip = AnimationClip::Create(
        "Walk",
        {// The same times: one search serves both.
         track("A", TrackProperty::Position, {0, 0.5F, 1}, {{0, 0, 0, 0}, {1, 2, 3, 0}, {2, 0, 1, 0}}),
         track("A", TrackProperty::Rotation, {0, 0.5F, 1}, {{0, 0, 0, 1}, turned, turned * -1}),
         // Times of their own, a step and turns by angles.
         track("A/B", TrackProperty::Position, {0, 0.4F, 1}, {{0, 1, 0, 0}, {3, 1, 0, 0}, {0, 0, 5, 0}}),
         track("A/B", TrackProperty::EulerAngles, {0.2F, 0.9F}, {{0, 10, 0, 0}, {90, 200, 30, 0}}),
         track("A/B", TrackProperty::Scale, {0, 0.5F}, {{1, 1, 1, 0}, {2, 3, 4, 0}}, Interpolation::Step)},
        WrapMode::Loop);
    const std::string_view tree = R"({"children": [{"name": "A", "children": [{"name": "B"}]}]})";
    const Ref<GameObject> posed = Make(tree);
    const Ref<GameObject> blended = Make(tree);
    PoseMixer poser;
    PoseMixer blender;
    // The same two mixers serve the whole list, so whatever they keep from one time meets the
    // next. The list steps back from 0.95 to 0.2, lands on the last key at 1.0 and goes beyond it,
    // and the angle track, keyed from 0.2 to 0.9, is also asked before its first key.
    for (const float time : {0.0F, 0.1F, 0.3F, 0.45F, 0.7F, 0.95F, 0.2F, 1.0F, 1.5F}) {
        poser.Pose(posed->transform(), *clip, time);
        blender.Add(blended->transform(), *clip, time);
        blender.Apply();
        for (const std::string_view path : {"A", "A/B"}) {
            const Transform& mine = *posed->transform().Find(path);
            const Transform& theirs = *blended->transform().Find(path);
            EXPECT_EQ(mine.GetLocalPosition(), theirs.GetLocalPosition()) << path << " at " << time;
            EXPECT_EQ(mine.GetLocalRotation(), theirs.GetLocalRotation()) << path << " at " << time;
            EXPECT_EQ(mine.GetLocalScale(), theirs.GetLocalScale()) << path << " at " << time;
        }
    }
    // Despite WrapMode::Loop the mixer does not wrap the time it is given: 1.5 holds the last key,
    // where a wrapped 0.5 would give (1, 2, 3).
    EXPECT_THAT(posed->transform().Find("A")->GetLocalPosition(), IsNear(2, 0, 1));
    EXPECT_THAT(posed->transform().Find("A/B")->GetLocalScale(), IsNear(2, 3, 4));
}

TEST_F(AnimationTest, AFaultyTrackIsNamed) {
    // Each pair holds the inside of one track and a piece of text that its error must contain,
    // next to the source name.
    const std::pair<std::string, std::string> cases[] = {
        {R"("property": "size", "keys": [[0, 1]])", "no property"},
        {R"("component": "Torch", "property": "tint", "keys": [[0, 1]])", "Torch"},
        {R"("component": "Lantern", "property": "glow", "keys": [[0, 1]])", "glow"},
        {R"("component": "Transform", "property": "localScale.w", "keys": [[0, 1]])", "localScale.w"},
        {R"("property": "localScale", "keys": [[0, 1]])", "keys"},
        {R"("property": "active", "keys": [[1, 1], [0, 1]])", "must rise"},
        {R"("property": "active", "keys": [])", "at least one key"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { ReadClip("Bad", R"({"tracks": [{)" + entry.first + "}]}"); },
                    ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("test.json"), HasSubstr(entry.second))));
    }
}

TEST_F(AnimationTest, AnAnimatorFollowsItsParametersAndExitTimes) {
    AddSlide("Flight", 0, 10, WrapMode::Once);
    const Ref<Animator> animator = object->AddComponent<Animator>();
    // Reading the controller looks up "Flight" through Resolve, so AddSlide has to come first.
    animator->SetController(ReadController(R"({"parameters": {"IsPlay": false}, "states": [
        {"name": "Default", "transitions": [{"to": "Fly", "when": {"IsPlay": true}}]},
        {"name": "Fly", "clip": "Flight", "speed": 0.5,
         "transitions": [{"to": "Default", "when": {"IsPlay": false}, "exitTime": 1, "duration": 0.25}]}]})"));
    object->transform().SetLocalPosition({-1, 0, 0});
    Step(5);
    // The Default state has no clip and must leave a position set by hand alone.
    EXPECT_EQ(X(), -1);

    animator->SetBool("IsPlay", true);
    Step(30);
    // Half a second at speed 0.5 is 0.25 s of the clip, hence 2.5, and the state's length counts
    // the speed too: 1 / 0.5 = 2.
    EXPECT_NEAR(X(), 2.5, 0.01);
    EXPECT_EQ(animator->GetCurrentStateInfo().length, 2);
    // Frames that pass while the component is disabled must not count, and the state resumes where
    // it stood.
    animator->SetEnabled(false);
    Step(30);
    animator->SetEnabled(true);
    EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.25, 0.001);

    animator->SetBool("IsPlay", false);
    // From 0.25 to exit time 1 takes 1.5 s, or 90 frames, so 100 frames end inside the transition,
    // which still reports Fly. The duration is in seconds: 0.25 is 15 frames, over by frame 110,
    // whereas a quarter of the state's length would take 30.
    Step(100);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Fly");
    Step(10);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Default");
    EXPECT_NEAR(X(), 10, 0.01);

    animator->Play("Fly");
    // Deactivating the object sends the animator back to its first state, unlike disabling the
    // component above.
    object->SetActive(false);
    EXPECT_EQ(animator->GetCurrentStateInfo().name, "Default");
    EXPECT_THAT([&] { ReadController(R"({"states": [{"name": "A", "transitions": [{"to": "Nowhere"}]}]})"); },
                ThrowsMessage<ContentError>(HasSubstr("Nowhere")));
}

}  // namespace
