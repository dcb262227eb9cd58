/*
 * Checks the audio manager by listening to the mixed output as well as by asking its sources.
 * Loading takes time, so the tests wait for a source to play before they measure it. The tests
 * cover fading, lowering, distance, late or missing music, recycled sources, the listener's
 * position, and sounds started by models and controls.
 */
#include "core/ui/ui_hooks.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/cameras/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/toggle.h"
#include "presentation/audio/audio_ctrl.h"
#include "support/client/client_test.h"
#include "world/characters/movement/player_move_controller.h"

using namespace engine;

namespace {

constexpr int kTownMusic = 101;  // fades out in 0.3 s, and in in 0.8 s
constexpr int kBattleMusic = 102;
constexpr int kUnpackagedMusic = 103;
constexpr int kThreeSteps = 301;
constexpr int kFanfare = 305;  // lowers the music to 40% for 2 s
constexpr int kFountain = 401;
// Peaks below this count as silence.
constexpr float kSilence = 0.001F;

class Audio : public ClientTest {
protected:
    // Full music volume, so that measured levels depend on fades and lowering alone.
    Audio() { audio->SetBgmVolume(1); }

    /// The loudest sample that is mixed in that time.
    float Listen(double seconds) {
        float peak = 0;
        // The tap is scoped, so it hears just the samples mixed during this call.
        const ScopedConnection tap = Single<AudioDevice>().Mixed.Connect([&](std::span<const float> samples) {
            for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        });
        RunFor(seconds);
        return peak;
    }

    // Waits until the music has loaded and begun, so that times measured afterwards do not include
    // loading.
    Ref<AudioSource> StartMusic(int id) {
        const auto source = audio->Play(SoundType::BGM, id);
        EXPECT_TRUE(RunUntil([&] { return source->IsPlaying(); }));
        return source;
    }

    Ref<AudioManager> audio = AudioManager::GetInst();
};

TEST_F(Audio, MusicFadesInAndPlaysOnWhenAskedForAgain) {
    const auto music = StartMusic(kTownMusic);
    const float opening = Listen(0.1);
    RunFor(0.4);
    EXPECT_NEAR(music->volume, 0.5, 0.04);
    EXPECT_GT(Listen(1.5), 4 * opening);
    EXPECT_FLOAT_EQ(music->volume, 1);

    // Asking for the music that already plays starts no new sound. The position shows that it was
    // not restarted either, as 0.1 + 0.4 + 1.5 seconds have passed.
    EXPECT_FALSE(audio->SoundOf(audio->Play(SoundType::BGM, kTownMusic)).GetSource());
    EXPECT_GT(music->GetTime(), 1.9);
    RunLua("Audio.StopMusic()");
    // Listening begins after 0.1 s, so a stop that took the 0.3 s fade would still be heard.
    RunFor(0.1);
    EXPECT_LT(Listen(0.3), kSilence);
}

TEST_F(Audio, AFanfareLowersTheMusicUntilTwoSecondsAfterTheLastOne) {
    // Mutes the fanfare itself, which leaves the music as the only thing measured.
    audio->SetSEVolume(0);
    // Rewinds first, so that the same passage is compared each time and the ratio reflects the
    // volume alone.
    const auto listenFromStart = [&](AudioSource& music) {
        music.SetTime(0);
        return Listen(0.4);
    };
    const auto music = StartMusic(kTownMusic);
    // Longer than the 0.8 s fade in, so the reference is taken at full volume.
    RunFor(1.1);
    const float full = listenFromStart(*music);

    audio->Play(SoundType::SE, kFanfare);
    RunFor(1);
    audio->Play(SoundType::SE, kFanfare);
    // Now 2.4 s after the first fanfare but 1.4 s after the second, so the music is low only if
    // the second one extended the time. After 1.2 s more both are over.
    RunFor(1.4);
    EXPECT_NEAR(listenFromStart(*music) / full, 0.4, 0.05);
    RunFor(1.2);
    EXPECT_NEAR(listenFromStart(*music) / full, 1, 0.05);
}

TEST_F(Audio, ARepeatedEffectSoundsThriceWhateverTheTimeScale) {
    Time::SetTimeScale(0);
    const auto sound = audio->SoundOf(audio->Play(SoundType::SE, kThreeSteps));
    int bursts = 0;
    bool wasLoud = false;
    // Thirty slices of 0.05 s cover 1.5 s. A burst is counted where silence turns to sound, so one
    // that spans several slices counts once.
    for (int slice = 0; slice < 30; ++slice) {
        const bool isLoud = Listen(0.05) > kSilence;
        bursts += isLoud && !wasLoud;
        wasLoud = isLoud;
    }
    EXPECT_EQ(bursts, 3);
    EXPECT_FALSE(sound.GetSource());
}

TEST_F(Audio, APlacedSoundFadesWithTheListenersDistance) {
    AudioManager::CameraModuleMode = false;
    RunLua("Audio.PlayAt(Audio.Sound.Fountain, Vector3.zero, 20)");
    const auto heardFrom = [&](float distance) {
        AudioManager::SetAudioListenerPos({0, 0, -distance});
        // In this mode the camera's position must be ignored; otherwise the listener would jump to
        // the origin, where the fountain is.
        AudioManager::SetAudioListenerPosCameraModule({});
        RunFor(0.1);
        return Listen(2);
    };
    const float near = heardFrom(4);
    // The volume falls in a straight line to zero at 20: (20 - 12) / (20 - 4) = 0.5.
    EXPECT_NEAR(heardFrom(12) / near, 0.5, 0.05);
    EXPECT_LT(heardFrom(21), kSilence);
}

TEST_F(Audio, MusicThatArrivesAfterItWasStoppedOrReplacedIsDropped) {
    audio->Play(SoundType::BGM, kTownMusic);
    // Stopped before the clip has arrived, which must not start it later.
    audio->StopBGM();
    EXPECT_LT(Listen(1.5), kSilence);

    audio->Play(SoundType::BGM, kBattleMusic);
    const auto music = StartMusic(kTownMusic);
    RunFor(1);
    EXPECT_EQ(music->GetClip()->GetName(), "bgm_town");
    // The battle music was replaced while loading, so it must not hold a second playing source.
    EXPECT_EQ(std::ranges::count_if(GameObject::FindObjectsOfType<AudioSource>(), &AudioSource::IsPlaying), 1);
}

TEST_F(Audio, MusicWhoseBundleNeverOpensGivesBackItsSource) {
    StartMusic(kTownMusic);
    const auto missing = audio->Play(SoundType::BGM, kUnpackagedMusic);
    ASSERT_TRUE(missing);
    // The source is handed out before loading has failed, so it has to be given back within this
    // time.
    EXPECT_TRUE(RunUntil([&] { return !audio->SoundOf(missing).GetSource(); }, 2));
    EXPECT_LT(Listen(0.5), kSilence) << "the music before it stopped at once";
    log.TakeErrors("bgm_missing");
    EXPECT_EQ(log.Count("music not loaded: bgm_missing"), 1);

    // The same music must start anew, as the failed request stopped it and it no longer counts as
    // playing.
    const auto again = StartMusic(kTownMusic);
    EXPECT_GT(Listen(1.5), 0.05);
    EXPECT_TRUE(audio->SoundOf(again).GetSource());
}

TEST_F(Audio, ListenersThatComeWithAScenePutNoSecondEarInTheWorld) {
    const auto own = AudioListener::GetCurrent();
    ASSERT_TRUE(own);
    std::vector<Ref<AudioListener>> brought;
    // Adds a listener to every root and to the main camera, as a scene with its own listeners
    // would.
    const ScopedConnection loaded = Scenes().SceneLoaded.Connect([&](Ref<engine::Scene> scene, LoadSceneMode) {
        for (const auto& root : scene->GetRootGameObjects()) brought.push_back(root->AddComponent<AudioListener>());
        if (const auto camera = Camera::Main()) brought.push_back(camera->gameObject().AddComponent<AudioListener>());
    });
    RunLuaRoutine("Scenes.Show('Battle_Arena')");
    Step();
    // Makes sure the handler really added listeners, or the loop below would prove nothing.
    ASSERT_GT(brought.size(), 1U);
    for (const auto& listener : brought) EXPECT_FALSE(listener->IsEnabled()) << listener->GetName();
    EXPECT_TRUE(own->IsEnabled());
    EXPECT_EQ(AudioListener::GetCurrent(), own);
}

TEST_F(Audio, TheListenerWalksWithTheOwnPlayerAndGoesBackToTheCameraAfterTheTown) {
    const auto ear = [] { return AudioListener::GetCurrent()->transform().GetPosition(); };
    RunLuaRoutine("Stages.Begin() Stages.Wait()");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameObject::Find("Joystick")); }));
    Ref<PlayerMoveController> own;
    for (const auto& mover : GameObject::FindObjectsOfType<PlayerMoveController>()) {
        if (mover->IsOwePlayer()) own = mover;
    }
    ASSERT_TRUE(own);

    bool inStopRange = false;
    const Vector3 start = own->transform().GetPosition();
    // A short walk, so that the listener has to follow a moving player and not just start at its
    // position.
    ASSERT_TRUE(own->GotoTarget(start + Vector3(0, 0, -3), true, inStopRange));
    RunFor(0.5);
    EXPECT_FALSE(AudioManager::CameraModuleMode);
    EXPECT_GT(Vector3::Distance(own->transform().GetPosition(), start), 0.5);
    EXPECT_THAT(ear(), IsWithin(own->transform().GetPosition(), 0.1));

    RunLuaRoutine("Stages.End() Stages.Wait()");
    EXPECT_TRUE(AudioManager::CameraModuleMode);
    const Vector3 before = ear();
    // After the town the two setters swap roles: the player's is ignored and the camera's moves
    // the listener.
    AudioManager::SetAudioListenerPos({5, 5, 5});
    EXPECT_EQ(ear(), before) << "the player no longer moves it";
    AudioManager::SetAudioListenerPosCameraModule({1, 2, 3});
    EXPECT_EQ(ear(), Vector3(1, 2, 3));
}

TEST_F(Audio, AFadeLeavesItsRecycledSourceAloneAndStillFinishes) {
    const auto source = StartMusic(kTownMusic);
    RunLua("LuaHelper.GetAudioManager():FadeBGMTo(0, true, function() _G.finished = true end)");
    audio->StopBGM();
    // The stopped music's source is reused for the effect, so the running fade still knows a
    // source that now belongs to another sound.
    ASSERT_EQ(audio->Play(SoundType::SE, kFountain), source);
    const float volume = source->volume;
    RunFor(1.2);
    EXPECT_EQ(source->volume, volume);
    // The callback must run although the music it was fading is gone, as a script may be waiting
    // for it.
    RunLua("check(finished, true)");
}

TEST_F(Audio, WhatCannotPlayStaysSilent) {
    EXPECT_FALSE(audio->Play(SoundType::SE, 7));
    EXPECT_TRUE(log.Has("Can't play audio for id=7"));
    // An effect id asked for as a skill sound and music requested while the hook returns true are
    // both covered by the one silence check.
    audio->Play(SoundType::Skill, kFountain);
    UIHooks::Get().IsInReview = [] { return true; };
    audio->Play(SoundType::BGM, kTownMusic);
    EXPECT_LT(Listen(1), kSilence);

    audio->Play(SoundType::SE, kFountain);
    // Silences what is playing and refuses later requests, even for an id that worked before.
    audio->Clear();
    EXPECT_FALSE(audio->Play(SoundType::SE, kFountain));
    EXPECT_LT(Listen(0.3), kSilence);
}

TEST_F(Audio, AModelSpeaksTheLinesThatItHas) {
    RunLuaRoutine(R"(
        _G.doll = DollControl.CreateDollAsync("Ember", 100, "Pet", nil, Vector3.zero, Vector3.zero, DollTypeEnum.Npc,
            false, false, false, function() end)
        Yield(function() return doll.ActorCtrl end)
        check(doll.ActorCtrl:PlayVoice(VoiceType.Skill3), nil)
        check(doll.ActorCtrl:PlayVoice(VoiceType.Skill1).clip.name, "vo_ember_skill_01"))");
    EXPECT_TRUE(log.Has("找不到声音内容：Skill3"));
    EXPECT_GT(Listen(0.3), 0.05);
}

TEST_F(Audio, ControlsPlayTheirOwnSound) {
    // An empty PlaySoundID still has a sound of its own, while the toggle names one.
    const auto button = Make(R"({"Button": {}, "PlaySoundID": {}})")->GetComponent<Button>();
    const auto toggle = Make(R"({"Toggle": {}, "PlaySoundID": {"soundID": 202}})")->GetComponent<Toggle>();
    EXPECT_LT(Listen(0.1), kSilence);
    button->Clicked.Fire();
    EXPECT_GT(Listen(1), 0.05);
    // Fired with false, so the toggle has to sound when it is switched off as well.
    toggle->ValueChanged.Fire(false);
    EXPECT_GT(Listen(1), 0.05);
}

}  // namespace
