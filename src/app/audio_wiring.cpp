/*
 * Connects the interface, cameras and characters to AudioManager by storing functions in their
 * hooks. The sound hooks look the manager up when they are called, so they can be wired before it
 * exists. Characters get their voices as a plain Component from InitVoices and hand it back to
 * PlayVoice. The listener is shared: a character hook takes it from the camera, and a camera hook
 * gives it back.
 */
#include "app/audio_wiring.h"

#include "core/ui/ui_hooks.h"
#include "presentation/audio/audio_ctrl.h"
#include "world/cameras/camera_hooks.h"
#include "world/characters/character_hooks.h"

using engine::AudioSource;

namespace {

Ref<AudioSource> PlaySoundAt(int id, Vector3 position, float maxDistance) {
    const auto audio = AudioManager::GetInst();
    return audio ? audio->Play(SoundType::SE, id, position, maxDistance) : nullptr;
}

void StopSound(const Ref<AudioSource>& source) {
    if (const auto audio = AudioManager::GetInst()) audio->Stop(source);
}

// Returns null for a model without an AudioCtrl, so the caller must check before asking for a
// voice.
Ref<Component> InitVoices(GameObject& model) {
    const auto voices = model.GetComponent<AudioCtrl>();
    if (voices) voices->InitAudio();
    return voices;
}

Ref<AudioSource> PlayVoice(Component& voices, const VoiceRequest& request) {
    AudioManager::Ducking ducking;
    if (request.volumeCtrl) ducking = AudioConfig::VolumeCtrl();
    // The cast throws std::bad_cast for a component of another type; pass what InitVoices
    // returned.
    return dynamic_cast<AudioCtrl&>(voices).Play(request.voice, request.position, request.loop, ducking,
                                                 request.hideWarning);
}

void HoldListenerAt(Vector3 position) {
    // The mode goes off first here and comes back on last in ReturnListenerToCamera, so both set
    // the position while it is off.
    AudioManager::CameraModuleMode = false;
    AudioManager::SetAudioListenerPos(position);
}

void ReturnListenerToCamera() {
    AudioManager::SetAudioListenerPos(Vector3::Zero());
    AudioManager::CameraModuleMode = true;
}

}  // namespace

void WireAudio() {
    UIHooks::Get().PlaySoundEffect = AudioManager::PlayEffect;

    CameraHooks& cameras = CameraHooks::Get();
    cameras.SetAudioListenerPosCameraModule = AudioManager::SetAudioListenerPosCameraModule;
    cameras.ReturnListenerToCamera = ReturnListenerToCamera;
    cameras.PlaySoundAt = PlaySoundAt;
    cameras.StopSound = StopSound;

    CharacterHooks& characters = Single<CharacterHooks>();
    characters.initVoices = InitVoices;
    characters.playVoice = PlayVoice;
    characters.holdListenerAt = HoldListenerAt;
}
