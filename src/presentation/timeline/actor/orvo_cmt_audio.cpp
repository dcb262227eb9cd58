#include "platform/audio/audio_clip.h"
#include "presentation/audio/audio_manager.h"
#include "presentation/timeline/orvo_cmt_base.h"

using namespace engine;

namespace {

using AudioPosType = CmtTarget;

enum class AudioTimeScaleState { TRUE, FALSE };

EnumNames NamesOf(AudioTimeScaleState) {
    return {{"TRUE", AudioTimeScaleState::TRUE}, {"FALSE", AudioTimeScaleState::FALSE}};
}

/// Plays a clip, or one of the actor's voices. Unless it loops or the stop is forced, it plays on to its end.
class OrvoCmtAudio : public OrvoCmtBase {
public:
    static void Describe(Fields<OrvoCmtAudio>& fields) {
        fields.Include<OrvoCmtBase>()
            .Add("PosType", &OrvoCmtAudio::PosType)
            .Add("Audio", &OrvoCmtAudio::Audio)
            .Add("Voice", &OrvoCmtAudio::Voice)
            .Add("RandomVoice", &OrvoCmtAudio::RandomVoice)
            .Add("IsLoop", &OrvoCmtAudio::IsLoop)
            .Add("TimeScaleState", &OrvoCmtAudio::TimeScaleState);
    }

private:
    void OnInit() override { _audioMgr = AudioManager::GetInst(); }

    void OnPlay() override {
        if (!_audioMgr) return;
        const Ref<AudioSource> source = StartSound(Character(PosType).GetActorPosition());
        _audioSrc = _audioMgr->SoundOf(source);
        if (source && TimeScaleState == AudioTimeScaleState::TRUE) source->pitch = Time::GetTimeScale();
    }

    Ref<AudioSource> StartSound(Vector3 position) const {
        if (Voice == VoiceType::None)
            return Audio ? _audioMgr->Play(SoundType::Skill, Audio, position, IsLoop) : nullptr;
        if (RandomVoice == VoiceType::None) return Actor().PlayVoice(Voice, position, IsLoop);
        return Actor().RandomPlayVoice(Voice, RandomVoice, position, IsLoop);
    }

    void OnPauseChanged(bool paused) override {
        if (const Ref<AudioSource> source = _audioSrc.GetSource()) paused ? source->Pause() : source->UnPause();
    }

    void OnStop(bool force) override {
        const Ref<AudioSource> source = std::exchange(_audioSrc, {}).GetSource();
        // Nobody would resume a paused one.
        if (source && (IsLoop || force || IsPause())) _audioMgr->Stop(source);
    }

    AudioPosType PosType = AudioPosType::SELF;
    Ref<AudioClip> Audio;  // when there is no voice
    VoiceType Voice = VoiceType::None;
    VoiceType RandomVoice = VoiceType::None;
    bool IsLoop = false;
    AudioTimeScaleState TimeScaleState = AudioTimeScaleState::FALSE;  // whether the pitch follows the time scale

    Ref<AudioManager> _audioMgr;
    AudioManager::Sound _audioSrc;
};

const RegisterComponent<OrvoCmtAudio> kType("OrvoCmtAudio");

}  // namespace
