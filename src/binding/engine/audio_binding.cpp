/*
 * Binds audio clips, the listener and the sources that play clips. Settings of a source are plain
 * fields, while its clip and playing time go through accessors.
 */
#include "binding/binding.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"

using namespace engine;

namespace {

void BindAudio(script::Module& module) {
    module.Enum<AudioRolloffMode>("OrvoEngine.AudioRolloffMode");
    module.Class<AudioClip, Asset>("OrvoEngine.AudioClip")
        .Property("length", &AudioClip::GetLength)
        .Property("channels", &AudioClip::GetChannels)
        .Property("frequency", &AudioClip::GetFrequency);
    // Volume is static, so it is one value for the whole program and is reached through the class,
    // not through a listener.
    module.Class<AudioListener, Component>("OrvoEngine.AudioListener")
        .StaticProperty("volume", AudioListener::GetVolume, AudioListener::SetVolume);
    // Assigning clip or time runs a setter of AudioSource. Assigning volume, pitch or the other
    // fields stores the value and runs no method, so a source has to read them itself to notice a
    // change.
    module.Class<AudioSource, Component>("OrvoEngine.AudioSource")
        .Property("clip", &AudioSource::GetClip, &AudioSource::SetClip)
        .Property("time", &AudioSource::GetTime, &AudioSource::SetTime)
        .Property("isPlaying", &AudioSource::IsPlaying)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("rolloffMode", &AudioSource::rolloffMode)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

const RegisterBinding kAudioBinding(BindAudio);

}  // namespace
