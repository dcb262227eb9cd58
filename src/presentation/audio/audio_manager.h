#pragma once

#include <deque>
#include <optional>
#include <set>
#include <unordered_map>

#include "core/framework/manager.h"
#include "core/timers/timer_mgr.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio/audio_config.h"

namespace engine {
class AudioListener;
class Scene;
class Tween;
}  // namespace engine

enum class SoundType { BGM, SE, Skill };

inline EnumNames NamesOf(SoundType) {
    return {{"BGM", SoundType::BGM}, {"SE", SoundType::SE}, {"Skill", SoundType::Skill}};
}

/// Plays every sound of the game: one piece of music at a time, effects, skill sounds and voices. It also owns the one
/// listener. Sources are recycled, so whoever keeps one beyond the call should keep its `Sound` instead.
class AudioManager : public Manager {
    struct PlayingInfo;

public:
    using SourceRef = Ref<engine::AudioSource>;
    using Ducking = std::optional<AudioConfig::VolumeCtrl>;
    using Done = std::function<void()>;

    /// One use of a source.
    class Sound {
    public:
        /// None once this sound has ended, whatever its source plays by then.
        SourceRef GetSource() const;

    private:
        friend class AudioManager;
        std::weak_ptr<PlayingInfo> m_Info;
    };

    /// The one that the facade holds; none before the start-up.
    static Ref<AudioManager> GetInst();
    /// Plays a configured effect, if there is a manager.
    static void PlayEffect(int id);

    /// Reads "client/AudioConfig". Until then, and after `Clear`, nothing plays by id.
    void Init();
    void Clear();

    /// The source may be back in the cache already, as when that music is playing or the clip is missing.
    SourceRef Play(SoundType type, int id);
    /// With a `maxDistance` above 0 the sound fades out evenly towards that distance.
    SourceRef Play(SoundType type, int id, Vector3 position, float maxDistance);
    /// A clip that is handed in is never the music.
    SourceRef Play(SoundType type, const Ref<engine::AudioClip>& clip, Vector3 position, bool loop,
                   const Ducking& ducking = {});
    /// What the source plays now; an ended sound when it is none or not in use.
    Sound SoundOf(const SourceRef& source) const;

    void Stop(SourceRef source);
    /// Also cancels music that is still loading.
    void StopBGM();
    /// Fades the music to a share of its usual volume. A later fade cancels this one, and its `onFinish` too.
    void FadeBGMTo(float factor, bool fadeIn, Done onFinish = {});

    float GetBgmVolume() const { return BgmVolume; }
    float GetSEVolume() const { return SEVolume; }
    void SetBgmVolume(float volume);
    void SetSEVolume(float volume);
    /// For skill sounds and voices that start later, on top of the effects' volume.
    float SkillVolume = 0;

    /// Whether the listener follows the camera or the player. Each of the two setters works in its own mode only.
    static bool CameraModuleMode;
    static void SetAudioListenerPosCameraModule(Vector3 position);
    static void SetAudioListenerPos(Vector3 position);

private:
    /// It lasts for one sound, which is how late callbacks tell their sound from the source's next one.
    struct PlayingInfo {
        int Id = 0;
        AudioConfig::ClipUnit Clip;
        SourceRef Source;
        SoundType Type = SoundType::SE;
        GameBase::TimerPtr Timer;
    };
    using InfoPtr = std::shared_ptr<PlayingInfo>;

    void OnFrame() override;
    void ReadConfigs();

    InfoPtr GetEmptyPlayInfo();
    SourceRef TakeSource();
    InfoPtr FindInfo(const SourceRef& source) const;
    Ref<engine::AudioClip> GetAudioClip(const std::string& path);
    /// The clip of an effect of the table's row `id`. One that is missing is logged once.
    Ref<engine::AudioClip> GetEffectClip(int id, const std::string& path);
    void BeginEffect(const InfoPtr& info, const Ducking& ducking);
    void _Play(const InfoPtr& info, int times);

    void RequestMusic(const InfoPtr& info);
    void BeginMusic(const InfoPtr& info, const Ref<engine::AudioClip>& clip);
    void DropMusicThatCannotArrive();
    void CtrlBGM(const Ducking& control);
    std::shared_ptr<engine::Tween> FadeVolume(const InfoPtr& info, float to, float seconds);
    static void ReleaseMusic(const std::string& clipPath);

    void CreateListener();
    void OnSceneLoaded(const Ref<engine::Scene>& scene);
    void DisableOtherListeners();

    static Ref<engine::AudioListener> m_kListener;
    static const engine::ClassState kClassState;

    GameBase::TimerMgr m_Timer;
    std::unordered_map<int, AudioConfig> m_Configs;
    bool m_bIsInited = false;
    float BgmVolume = 0;
    float SEVolume = 0;

    Ref<GameObject> m_AudioSourceRoot;
    std::vector<InfoPtr> m_ActiveSrcs;
    std::deque<SourceRef> m_CacheSrc;
    std::unordered_map<std::string, Ref<engine::AudioClip>> m_CacheClips;
    std::set<std::pair<int, std::string>> m_ToldMissingClips;  // rows and clips

    SourceRef m_CurBGM;
    SourceRef m_LoadingBGM;
    std::shared_ptr<engine::Tween> m_OpeningFade;
    std::shared_ptr<engine::Tween> _bgmFadeTween;
    GameBase::TimerPtr _resetTimer;

    ScopedConnection m_SceneLoaded;
    Ref<engine::Scene> m_lastLoadedScene;
    bool m_bTryRemoveAL = false;
};
