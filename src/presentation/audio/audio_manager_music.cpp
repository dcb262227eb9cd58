// The music: loading it, fading it, and lowering it under other sounds.
#include "core/bundles/asset_bundle_module.h"
#include "core/ui/ui_hooks.h"
#include "platform/audio/audio_listener.h"
#include "platform/tween/tweens.h"
#include "presentation/audio/audio_manager.h"

using namespace engine;

namespace {

constexpr float kOpeningFadeSeconds = 1;

// Empties the field before stopping the tween, so the field never holds a stopped fade. An empty
// field is fine.
void StopFade(std::shared_ptr<Tween>& fade) {
    if (const auto running = std::exchange(fade, nullptr)) running->Stop();
}

}  // namespace

void AudioManager::RequestMusic(const InfoPtr& info) {
    if (UIHooks::Get().IsInReview()) return;

    const InfoPtr current = FindInfo(m_CurBGM);
    const auto bundles = AssetBundleModule::GetInst();
    // Asking again for the music that is playing just returns the new source to the cache, and the
    // music goes on without a restart.
    if (!bundles || (current && current->Id == info->Id)) {
        Stop(info->Source);
        return;
    }

    // This also ends an older request. Its info expires, so when its clip arrives late the
    // callback below finds nothing and merely releases the bundle.
    StopBGM();
    // Set before the load starts, so that even an answer given at once would find it and
    // BeginMusic could clear it.
    m_LoadingBGM = info->Source;
    const std::string path = info->Clip.ClipPath;
    bundles->LoadBGM(path, [self = Ref(this), request = std::weak_ptr(info), path](const Ref<AudioClip>& clip) {
        const InfoPtr wanted = request.lock();
        if (!self || !wanted || !wanted->Source) {
            ReleaseMusic(path);
            return;
        }
        self->BeginMusic(wanted, clip);
    });
}

// A bundle that does not open never answers, so the request is dropped once its load is no longer on its way.
void AudioManager::DropMusicThatCannotArrive() {
    const InfoPtr info = FindInfo(m_LoadingBGM);
    const auto bundles = AssetBundleModule::GetInst();
    if (info && bundles && bundles->IsLoadingBGM(info->Clip.ClipPath)) return;
    Log::Warning("[AudioManager]music not loaded: {0}", info ? info->Clip.ClipPath : "");
    Stop(m_LoadingBGM);
}

void AudioManager::BeginMusic(const InfoPtr& info, const Ref<AudioClip>& clip) {
    m_LoadingBGM = nullptr;
    // The source becomes the current music before the clip is checked, because Stop releases a
    // bundle only for m_CurBGM.
    m_CurBGM = info->Source;
    if (!clip) {
        Log::Warning("[AudioManager]music not loaded: {0}", info->Clip.ClipPath);
        Stop(m_CurBGM);  // which lets its bundle go
        return;
    }

    m_CurBGM->SetClip(clip);
    // Silent before the first sample, so the opening fade rises from 0. A clip volume of 0.8 and a
    // BgmVolume of 0.5 bring it to 0.4.
    m_CurBGM->volume = 0;
    _Play(info, info->Clip.PlayTimes);
    m_OpeningFade = FadeVolume(info, info->Clip.Volume * BgmVolume, kOpeningFadeSeconds);
}

void AudioManager::StopBGM() {
    Stop(m_CurBGM);
    Stop(m_LoadingBGM);
}

void AudioManager::ReleaseMusic(const std::string& clipPath) {
    if (const auto bundles = AssetBundleModule::GetInst()) bundles->ReleaseResource(clipPath, "", false);
}

void AudioManager::SetBgmVolume(float volume) {
    BgmVolume = volume;
    const InfoPtr music = FindInfo(m_CurBGM);
    // Without music the volume is only stored, and BeginMusic uses it for the next piece.
    if (!music) return;
    AudioListener::SetVolume(1);
    m_CurBGM->volume = music->Clip.Volume * volume;
}

void AudioManager::CtrlBGM(const Ducking& control) {
    if (!control || control->VolumeRate >= 1) return;
    // The newest lowering decides when the music returns. If one of 2 seconds is followed a second
    // later by one of 3, the old timer would raise the music at 2; stopped, it leaves that to the
    // new one at 4.
    if (_resetTimer) _resetTimer->Stop();
    FadeBGMTo(control->VolumeRate, false);
    // The time starts together with the fade-out, so it includes the fade.
    _resetTimer = m_Timer.Wait(control->CtrlTime, [this] {
        _resetTimer = nullptr;
        FadeBGMTo(1, true);
    });
}

void AudioManager::FadeBGMTo(float factor, bool fadeIn, Done onFinish) {
    const InfoPtr music = FindInfo(m_CurBGM);
    const auto config = music ? m_Configs.find(music->Id) : m_Configs.end();
    // Covers both no music and music whose row is gone. The callback still runs, so a caller
    // waiting for it is not left hanging.
    if (config == m_Configs.end()) {
        if (onFinish) onFinish();
        return;
    }

    // The opening fade and a later one write the same volume, so both must stop before another
    // starts.
    StopFade(m_OpeningFade);
    StopFade(_bgmFadeTween);
    const float seconds = fadeIn ? config->second.FadeinTime : config->second.FadeoutTime;
    // Counted from the clip's own volume and not from the present one, so repeated lowering does
    // not add up: 0.8 at factor 0.5 and BgmVolume 0.5 is 0.2 each time.
    const float target = music->Clip.Volume * factor * BgmVolume;
    if (seconds > 0) {
        _bgmFadeTween = FadeVolume(music, target, seconds);
        _bgmFadeTween->OnCompleted(std::move(onFinish));
    } else {
        m_CurBGM->volume = target;
        if (onFinish) onFinish();
    }
}

/// The fade runs to its end even when the sound does not, but then leaves the source alone.
std::shared_ptr<Tween> AudioManager::FadeVolume(const InfoPtr& info, float to, float seconds) {
    // The setter holds a Sound and not the source, which may play something else by the time the
    // fade ends.
    const auto setVolume = [sound = SoundOf(info->Source)](float volume) {
        if (const SourceRef source = sound.GetSource()) source->volume = volume;
    };
    const auto fade = Tweens::Value<float>(Ref(this), info->Source->volume, to, seconds, setVolume);
    fade->SetEase(Ease::Linear);
    return fade;
}
