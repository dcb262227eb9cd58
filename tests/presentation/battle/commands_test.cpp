/*
 * Checks what timeline commands do to the scene: camera, sky, materials, sounds, projectiles and
 * time scale. Tests play either the sample's skills or small authored timelines, stop at a chosen
 * frame, and compare objects, pixels or a text description of the scene. Much of it concerns
 * undoing: after an end, a stop or a pause the scene and the pooled effects must be as they were.
 * The frames picked are those at which a command is known to be at work, so changes to a skill's
 * timing may call for new numbers here.
 */
#include "battle_test.h"
#include "core/framework/app_facade.h"
#include "core/framework/manager_name.h"
#include "platform/audio/audio_source.h"
#include "platform/base/scope_exit.h"
#include "platform/render/lighting/render_settings.h"
#include "platform/render/materials/material.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/renderers/skinned_mesh_renderer.h"
#include "platform/render/renderers/trail_renderer.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/battle/orvo_battle_formation.h"
#include "world/cameras/camera_module.h"
#include "world/characters/character_hooks.h"

using namespace engine;

namespace {

class CommandsTest : public BattleTest {
protected:
    static Ref<Renderer> SkinOf(int fighter) { return Fighter(fighter).GetComponentInChildren<SkinnedMeshRenderer>(); }
    // Instances carry the prefab's name plus "(Clone)". The result is dereferenced, so the effect
    // must be present when this is called.
    static GameObject& Effect(std::string_view name) { return *GameObject::Find(Format("{0}(Clone)", name)); }

    // Returns the first playing source whose clip has that name, or null when there is none. With
    // two such sounds at once the choice is down to the search order.
    static Ref<AudioSource> Sounding(std::string_view clip) {
        for (const auto& source : GameObject::FindObjectsOfType<AudioSource>()) {
            if (source->IsPlaying() && source->GetClip()->GetName() == clip) return source;
        }
        return nullptr;
    }

    /// All that a skill may change and must put back, to one decimal.
    static std::string DescribeScene() {
        // Scaling by ten before rounding keeps tiny drift out of the text: 0.46 becomes 5, and so
        // does 0.5.
        const auto rounded = [](Vector3 v) {
            return Format("{0},{1},{2} ", Mathf::RoundToInt(v.x * 10), Mathf::RoundToInt(v.y * 10),
                          Mathf::RoundToInt(v.z * 10));
        };
        const auto pose = [&](const Transform& at) {
            return rounded(at.GetPosition()) + rounded(at.GetForward()) + rounded(at.GetLossyScale());
        };
        std::string text = pose(Eye());
        // Relies on the fighter constants being consecutive, from 1 to 5.
        for (int i = kEmber; i <= kSprout; ++i)
            text += pose(Fighter(i).transform()) + SkinOf(i)->GetSharedMaterial()->GetName() + "\n";
        // Field of view and time scale go in without that rounding, so they must come back more
        // exactly than the poses. The two flags tell whether the decoration and the black plane
        // can be found.
        return text + Format("{0} {1} {2} {3} {4}", Camera::Main()->fieldOfView, Time::GetTimeScale(),
                             Single<RenderSettings>().skybox->GetName(), bool(GameObject::Find("Scene_Transition")),
                             bool(GameObject::Find("Plane001")));
    }
};

TEST_F(CommandsTest, EverySkillChangesTheSceneAndPutsItBack) {
    // `busyFrame` is a frame at which the skill has visibly altered the scene. The target is the
    // default one, fighter 2, whoever the user is.
    const struct {
        std::string skill;
        int user;
        int busyFrame;
    } cases[] = {{"Skill_Fireball", kEmber, 48},  {"Skill_Inferno", kEmber, 62},    {"Skill_Torrent", kRipple, 35},
                 {"Skill_IceShell", kRipple, 25}, {"Skill_Whirlwind", kSprout, 42}, {"Skill_Mend", kSprout, 35},
                 {"Skill_Tackle", kSprout, 31}};
    // Described once before the loop, so whatever one skill leaves behind also fails the
    // comparisons for the skills after it.
    const std::string atRest = DescribeScene();
    for (const auto& [skill, user, busyFrame] : cases) {
        SCOPED_TRACE(skill);
        const auto timeline = Play(skill, user);
        RunTo(timeline, busyFrame);
        Capture(skill);
        EXPECT_NE(DescribeScene(), atRest);
        RunToEnd(timeline);
        RunFor(0.1);
        EXPECT_EQ(DescribeScene(), atRest);
    }
}

TEST_F(CommandsTest, StoppingAllRestoresCameraSkyMaterialsAndTimeScale) {
    const std::string atRest = DescribeScene();
    // Frame 63 lies in the middle of the skill, where slow motion, the swapped sky and the camera
    // offset are all in force. The checks below prove this first, since otherwise the restoration
    // would show nothing.
    RunTo(Play("Skill_Inferno"), 63);
    EXPECT_LT(Time::GetTimeScale(), 0.5F);
    EXPECT_EQ(Single<RenderSettings>().skybox->GetName(), "Sky_Inferno");
    EXPECT_NE(CameraModule::Find()->ParentPosOffset, Vector3::Zero());
    EXPECT_THAT(Effect("Fx_Inferno").transform().GetPosition(),
                IsWithin(OrvoBattleFormation::GetFormationCenterPos(2), 0.001));

    RunLua("OrvoBattleEngine.StopAllTimeLine()");
    // The timeline is cut off rather than played out, and one frame is all the scene gets to
    // return to rest.
    Step();
    EXPECT_EQ(DescribeScene(), atRest);
}

TEST_F(CommandsTest, TheCameraClipIsMirroredForTheEnemyAndTheBackdropIsDark) {
    // Plays the skill from one side and returns where the target appears in the viewport.
    // Everything is measured before the stop, because the stop gives the camera back.
    const auto shoot = [&](int user, int target, std::string_view name) {
        Play("Skill_Fireball", user, target);
        Step(70);
        const Bitmap frame = Capture(name);
        // A pixel near the corner stands for the backdrop, which must be dark, while the pixel on
        // the user's body must stay bright.
        EXPECT_LT(frame.At(20, 20).g, 60);
        EXPECT_GT(PixelOver(frame, Fighter(user).transform().GetPosition() + Vector3(0, 0.4F, 0)).r, 100);
        const Vector3 seen = Camera::Main()->WorldToViewportPoint(Fighter(target).transform().GetPosition());
        OrvoBattleEngine::StopAllTimeLine();
        Step(2);
        return seen;
    };
    const Vector3 own = shoot(kEmber, kFoe, "CameraClip");
    const Vector3 enemy = shoot(kFoe, kEmber, "CameraClipMirrored");
    EXPECT_GT(own.x, 0.6F);
    // Viewport coordinates run from 0 to 1, so mirroring turns x into 1 - x: a target seen at 0.7
    // must appear at 0.3. Height and depth stay the same.
    EXPECT_THAT(enemy, IsWithin(Vector3(1 - own.x, own.y, own.z), 0.01));
}

TEST_F(CommandsTest, APauseFreezesTheProjectileItsTrailAndItsSound) {
    const auto timeline = Play("Skill_Fireball");
    // At this frame the fireball is in the air and its sound is playing, so there is something to
    // freeze.
    RunTo(timeline, 42);
    GameObject& ball = Effect("Fx_Fireball");
    const auto flames = ball.GetComponentInChildren<ParticleSystem>();
    const auto trail = ball.GetComponentInChildren<TrailRenderer>();
    const auto roar = Sounding("se_spell");
    const Vector3 position = ball.transform().GetPosition();
    // Particles, trail points and the timeline's frame are compared together, as each could run on
    // although the ball itself stands still.
    const auto counts = [&] {
        return std::tuple(flames->GetParticleCount(), trail->GetPositionCount(), timeline->GetCurrentFrame());
    };
    const auto countsBefore = counts();
    EXPECT_GT(PixelOver(Capture("Projectile"), position).r, 230);

    // A short pause first shows that the sound falls silent and resumes. The long one below is for
    // the things that move.
    RunLua("OrvoBattleEngine.Pause(true)");
    Step(2);
    EXPECT_FALSE(roar->IsPlaying());
    RunLua("OrvoBattleEngine.Pause(false)");
    EXPECT_TRUE(roar->IsPlaying());

    RunLua("OrvoBattleEngine.Pause(true)");
    RunFor(1);
    // Exact equality is meant: a paused flight may not creep even slightly in a whole second.
    EXPECT_EQ(ball.transform().GetPosition(), position);
    EXPECT_EQ(counts(), countsBefore);

    RunLua("OrvoBattleEngine.Pause(false)");
    Step(2);
    EXPECT_GT(ball.transform().GetPosition().x, position.x);

    // Stopped in a pause, the effect must not go back to its pool frozen.
    RunLua("OrvoBattleEngine.Pause(true); OrvoBattleEngine.StopAllTimeLine()");
    // The references outlive the stop because the effect is pooled, not destroyed. Speed 1 and
    // trail time 0.3 are the values the next user of the instance must find.
    EXPECT_EQ(flames->playbackSpeed, 1);
    EXPECT_FLOAT_EQ(trail->time, 0.3F);
}

TEST_F(CommandsTest, ASoundThatHasEndedLeavesItsSourcesNextSoundAlone) {
    const auto timeline = Play("Skill_Mend", kSprout);
    RunTo(timeline, 17);
    const auto source = Sounding("se_spell");
    const auto clip = source->GetClip();
    const auto audio = AudioManager::GetInst();
    // Stopping the source imitates a sound that has run out. The same clip is then played until
    // the manager picks this very source again, so the timeline still refers to a source that now
    // belongs to another sound.
    audio->Stop(source);
    while (!source->IsPlaying()) audio->Play(SoundType::Skill, clip, {}, true);

    OrvoBattleEngine::Pause(true);
    // Both the pause and the forced stop reach the old command, and neither may silence the new
    // sound.
    timeline->Stop(true);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(CommandsTest, ASoundIsPlacedAtEitherCharacterAndElseAtTheOrigin) {
    // Loads sounds by name from the bundles, where `Clips` could only hand out animation clips.
    struct : AssetResolver {
        Ref<Object> Resolve(std::string_view name, ObjectKind) override {
            return AssetBundleModule::GetInst()->LoadSE(std::string(name));
        }
    } sounds;
    // The places are pasted into JSON, so the two names bring their own quotes while 2 goes in as
    // a bare number. It matches neither character and so tests the fallback.
    const std::pair<const char*, Vector3> cases[] = {{R"("SELF")", Fighter(kEmber).transform().GetPosition()},
                                                     {R"("TARGET")", Fighter(kFoe).transform().GetPosition()},
                                                     {"2", Vector3::Zero()}};
    for (const auto& [place, position] : cases) {
        Author("{}", Format(R"({{"OrvoCmtAudio": {{"End": 0.5, "Audio": "se_hit", "PosType": {0}}}}})", place),
               &sounds);
        const auto timeline = Play("Test");
        RunFor(0.1);
        const auto source = Sounding("se_hit");
        ASSERT_TRUE(source) << place;
        EXPECT_THAT(source->transform().GetPosition(), IsWithin(position, 0.01)) << place;
        // Ends this sound before the next round, in which `Sounding` might otherwise return the
        // source of the previous place.
        timeline->Stop(true);
    }
}

TEST_F(CommandsTest, WithoutTheAudioManagerTheActorIsStillAskedForItsVoice) {
    std::vector<VoiceType> asked;
    auto& playVoice = Single<CharacterHooks>().playVoice;
    // The hook is shared by the whole process, so the original is copied into the guard and put
    // back even if an assertion leaves the test early. Declared after `asked`, the guard also runs
    // before that vector is gone.
    const ScopeExit rewire([&playVoice, wired = playVoice] { playVoice = wired; });
    playVoice = [&](Component&, const VoiceRequest& request) {
        asked.push_back(request.voice);
        return Ref<AudioSource>();
    };
    AppFacade::Instance().RemoveManager(OrvoFramework::ManagerName::AudioMgr);
    Step();
    RunToEnd(Play("Skill_Fireball"));
    // Exactly one request for each of the two voices, in either order.
    EXPECT_THAT(asked, testing::UnorderedElementsAre(VoiceType::Skill1, VoiceType::Idle1));
    EXPECT_FALSE(Sounding("se_spell"));
}

// The decoration goes and comes back at the darkest moments, and the plane must be opaque in those very frames.
TEST_F(CommandsTest, TheSceneIsHiddenAndShownAgainOnlyBehindBlack) {
    Author(R"({"Length": 60})", R"({"OrvoCmtHideScene": {"End": 2, "FadeTime": 1}})");
    // Looked up while it is still shown, and kept, because the test has to watch it after it is
    // switched off.
    const Ref<GameObject> decoration = GameObject::Find("Scene_Transition");
    ASSERT_TRUE(decoration);
    const auto timeline = Play("Test");
    const Ref<Renderer> plane =
        Camera::Main()->transform().Find("BlackCamera/Screen_Black/Plane001")->GetComponent<Renderer>();
    int switches = 0;
    bool wasShown = true;
    while (timeline->IsPlaying()) {
        StepBy(0.25);  // so that the command's clock meets the darkest moments exactly
        const float opacity = plane->GetPropertyBlock().GetColor("_TintColor").a;
        // Goes on only in a step in which the decoration's state flipped, so the opacity read just
        // above belongs to that very step.
        if (decoration->IsActiveSelf() == wasShown) continue;
        wasShown = !wasShown;
        ++switches;
        EXPECT_EQ(opacity, 1) << "at the switch to " << (wasShown ? "shown" : "hidden");
    }
    // One switch hides the decoration and one brings it back. Without this count a command that
    // did nothing would pass.
    EXPECT_EQ(switches, 2);
    EXPECT_TRUE(decoration->IsActiveSelf());
}

TEST_F(CommandsTest, TheSwappedMaterialAndTheUiEffectAreDrawn) {
    // Taken before the skill starts: a point 0.4 above the fighter's position, which lies on its
    // body.
    const Vector3 belly = Fighter(kRipple).transform().GetPosition() + Vector3(0, 0.4F, 0);
    RunTo(Play("Skill_Inferno", kRipple), 14);
    const Bitmap frame = Capture("InfernoBanner");
    const Color32 skin = PixelOver(frame, belly);
    const Color32 band = frame.At(30, frame.GetHeight() * 3 / 4);
    // Fighter 3 wears the swapped material if red clearly outweighs blue there. The banner is
    // sampled near the picture's side at three quarters of its height.
    EXPECT_GT(skin.r, skin.b + 80);
    EXPECT_GT(band.r, band.g + 80);
}

TEST_F(CommandsTest, ALaterSwapOnTheSameActorIsUndoneToo) {
    Author("{}", R"({"OrvoCmtReplaceMat2": {"End": 0.2}}, {"OrvoCmtReplaceMat2": {"Start": 0.4, "End": 0.6}})");
    const auto own = SkinOf(kEmber)->GetSharedMaterial();
    const auto timeline = Play("Test");
    // At 30 frames a second the swaps cover frames 0 to 6 and 12 to 18, so 3 and 15 fall inside
    // them, 9 in the gap and 21 after both.
    for (const auto& [frame, isSwapped] : {std::pair(3, true), {9, false}, {15, true}, {21, false}}) {
        RunTo(timeline, frame);
        EXPECT_EQ(SkinOf(kEmber)->GetSharedMaterial() != own, isSwapped) << frame;
    }
}

TEST_F(CommandsTest, TracksFlyOrStretchAndForgetAFlightThatWasCutOff) {
    const auto author = [](std::string_view mode) {
        Author(R"({"Length": 60})",
               Format(R"({{"OrvoCmtTrack": {{"Mode": "{0}", "Prefab": "./Shot", "DelayReleaseTime": 1}},
            "children": [{{"name": "Shot", "active": false}}]}})",
                      mode));
    };
    const Vector3 self = Fighter(kEmber).transform().GetPosition();
    const Vector3 foe = Fighter(kFoe).transform().GetPosition();
    const Vector3 center = OrvoBattleFormation::GetFormationCenterPos(2);
    // Flights end at their goal with a length of 1.2. The POINT modes stay at the user and stretch
    // along z instead: with the formation's center 6 units away the length is 0.6.
    const struct {
        const char* mode;
        Vector3 end;
        float length;
    } cases[] = {{"FLY_TO_TARGET_FORMATION_CENTER", center, 1.2F},
                 {"POINT_TO_POINT", self, 0.5F},
                 {"POINT_TO_TARGET_FORMATION_CENTER", self, Vector3::Distance(self, center) / 10},
                 {"TARGET_TO_SELF", self, 1.2F},
                 {"FLY_TO_TARGET", foe, 1.2F}};
    for (const auto& [mode, end, length] : cases) {
        author(mode);
        const auto timeline = Play("Test");
        // By frame 33 the flight is over. It is halfway at frame 15, which the last check of this
        // test uses.
        RunTo(timeline, 33);
        EXPECT_THAT(Effect("Shot").transform().GetPosition(), IsWithin(end, 0.01)) << mode;
        EXPECT_NEAR(Effect("Shot").transform().GetLocalScale().z, length, 0.001) << mode;
        timeline->Stop();
    }

    author("FLY_TO_TARGET");
    const auto cutOff = Play("Test", kEmber, kSprout);
    RunTo(cutOff, 20);
    // Cuts the flight to fighter 5 short at frame 20. If the next run took over its progress or
    // its goal, the shot would not be midway between fighters 1 and 2 at frame 15.
    cutOff->Stop(true);
    RunTo(Play("Test"), 15);
    EXPECT_THAT(Effect("Shot").transform().GetPosition(), IsWithin((self + foe) / 2, 0.3));
}

TEST_F(CommandsTest, TurnsWithoutAThirdPhaseHoldTheirGoal) {
    Author("{}", R"({"OrvoCmtTurnTo": {"End": 0.1}}, {"OrvoCmtCameraRotate": {"End": 0.1, "m_kRotate": [0, 90, 0]}})");
    Play("Test", kEmber, kFoeEmber)->SetEnabled(false);  // so that the commands outlast their duration
    // Twice the commands' duration of 0.1 s. With no phase to turn back, the actor must still face
    // its target and the camera must still look along +x, which is a yaw of 90 degrees.
    RunFor(0.2);
    const Vector3 way = Fighter(kFoeEmber).transform().GetPosition() - Fighter(kEmber).transform().GetPosition();
    EXPECT_THAT(Fighter(kEmber).transform().GetForward(), IsWithin(way.Normalized(), 0.001));
    EXPECT_THAT(Eye().GetForward(), IsWithin(Vector3::Right(), 0.001));
}

}  // namespace
