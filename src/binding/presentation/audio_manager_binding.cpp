/*
 * Gives scripts the audio manager, its sound types and a way to fetch the manager through
 * LuaHelper.
 */
#include "binding/binding.h"
#include "presentation/audio/audio_manager.h"

namespace {

// Has the finish callback as its last parameter, which is the one that the nullptr default in the
// binding fills when a script leaves it out.
void FadeBGMTo(AudioManager& audio, float factor, bool fadeIn, const engine::Action<>& onFinish) {
    audio.FadeBGMTo(factor, fadeIn, onFinish);
}

void BindAudioManager(script::Module& module) {
    module.Enum<SoundType>("SoundType");
    // Play is bound twice under one name, and Pick selects the C++ overload by its parameter
    // types. Defaults applies to the entry directly before it, so it must stay right after
    // FadeBGMTo.
    module.Class<AudioManager, Manager>("AudioManager")
        .Method("Init", &AudioManager::Init)
        .Method("Clear", &AudioManager::Clear)
        .Method("Play", Pick<SoundType, int>(&AudioManager::Play))
        .Method("Play", Pick<SoundType, int, Vector3, float>(&AudioManager::Play))
        .Method("Stop", &AudioManager::Stop)
        .Method("StopBGM", &AudioManager::StopBGM)
        .Method("FadeBGMTo", FadeBGMTo)
        .Defaults(nullptr)
        .Method("SetBgmVolume", &AudioManager::SetBgmVolume)
        .Method("SetSEVolume", &AudioManager::SetSEVolume)
        .Property("BgmVolume", &AudioManager::GetBgmVolume)
        .Property("SEVolume", &AudioManager::GetSEVolume)
        .Field("SkillVolume", &AudioManager::SkillVolume)
        .StaticField("CameraModuleMode", &AudioManager::CameraModuleMode);
    module.Library("OrvoFramework.LuaHelper").Function("GetAudioManager", AudioManager::GetInst);
}

const RegisterBinding kAudioManagerBinding(BindAudioManager);

}  // namespace
