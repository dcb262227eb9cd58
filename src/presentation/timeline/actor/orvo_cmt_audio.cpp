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
        const Ref<AudioSource> source = StartSound(Position());
        if (!source) return;
        if (TimeScaleState == AudioTimeScaleState::TRUE) source->pitch = Time::GetTimeScale();
        if (const Ref<AudioManager> owner = Manager()) _audioSrc = owner->SoundOf(source);
    }

    /// The origin for a place that is neither of the two characters.
    Vector3 Position() const {
        switch (PosType) {
            case AudioPosType::SELF: return Actor().GetActorPosition();
            case AudioPosType::TARGET: return Target().GetActorPosition();
        }
        return Vector3::Zero();
    }

    /// A voice comes from the actor, which has a manager of its own; only a clip needs this command's.
    Ref<AudioSource> StartSound(Vector3 position) const {
        if (Voice != VoiceType::None) {
            if (RandomVoice == VoiceType::None) return Actor().PlayVoice(Voice, position, IsLoop);
            return Actor().RandomPlayVoice(Voice, RandomVoice, position, IsLoop);
        }
        return _audioMgr && Audio ? _audioMgr->Play(SoundType::Skill, Audio, position, IsLoop) : nullptr;
    }

    /// The one whose source it is: a voice that played without this command's manager came from the facade's.
    Ref<AudioManager> Manager() const { return _audioMgr ? _audioMgr : AudioManager::GetInst(); }

    void OnPauseChanged(bool paused) override {
        if (const Ref<AudioSource> source = _audioSrc.GetSource()) paused ? source->Pause() : source->UnPause();
    }

    void OnStop(bool force) override {
        const Ref<AudioSource> source = std::exchange(_audioSrc, {}).GetSource();
        // Nobody would resume a paused one.
        const Ref<AudioManager> owner = Manager();
        if (source && owner && (IsLoop || force || IsPause())) owner->Stop(source);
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
