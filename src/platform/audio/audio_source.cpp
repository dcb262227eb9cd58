#include "platform/audio/audio_source.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/base/single.h"
#include "platform/scene/component_type.h"
#include "platform/scene/transform.h"

namespace engine {
namespace {

const RegisterComponent<AudioSource> kAudioSourceType("AudioSource");

constexpr float kLowestPitch = 0.01F;
constexpr float kHighestPitch = 3;

/// Also makes not-a-number the lower bound.
float Limited(float value, float low, float high) {
    return value > low ? std::min(value, high) : low;
}

Vector3 InListenerSpace(Vector3 position) {
    const Ref<AudioListener> listener = AudioListener::GetCurrent();
    if (!listener) return position;
    return listener->transform().InverseTransformDirection(position - listener->transform().GetPosition());
}

}  // namespace

EnumNames NamesOf(AudioRolloffMode) {
    return {{"Logarithmic", AudioRolloffMode::Logarithmic}, {"Linear", AudioRolloffMode::Linear}};
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_Clip)
        .Add("volume", &AudioSource::volume)
        .Add("pitch", &AudioSource::pitch)
        .Add("loop", &AudioSource::loop)
        .Add("mute", &AudioSource::mute)
        .Add("playOnEnable", &AudioSource::playOnEnable)
        .Add("spatialBlend", &AudioSource::spatialBlend)
        .Add("minDistance", &AudioSource::minDistance)
        .Add("maxDistance", &AudioSource::maxDistance)
        .Add("rolloffMode", &AudioSource::rolloffMode);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (clip != m_Clip) Stop();
    m_Clip = std::move(clip);
}

void AudioSource::Play() {
    if (IsPlaying()) Stop();
    if (!m_Clip || m_Clip->GetFrameCount() == 0 || !IsActiveAndEnabled()) return;
    // The voice starts with the frame's mix, so the caller may still place the source and set its volume.
    m_State = State::Playing;
    Single<AudioDevice>().Add(*this);
}

void AudioSource::Stop() {
    Silence(State::Stopped);
    m_Frame = 0;
}

void AudioSource::Pause() {
    if (IsPlaying()) Silence(State::Paused);
}

void AudioSource::UnPause() {
    if (m_State == State::Paused) Play();
}

float AudioSource::GetTime() const {
    return m_Clip ? static_cast<float>(m_Frame / m_Clip->GetFrequency()) : 0;
}

void AudioSource::SetTime(float seconds) {
    if (!m_Clip) return;
    m_Voice.reset();
    m_Frame = Limited(seconds * m_Clip->GetFrequency(), 0, m_Clip->GetFrameCount() - 1);
}

void AudioSource::OnEnabled() {
    if (playOnEnable) Play();
}

void AudioSource::RefreshVoice() {
    if (m_Voice) return m_Voice->Apply(ComputeSettings());
    m_Voice = Single<AudioDevice>().StartVoice(*m_Clip, static_cast<int>(m_Frame), ComputeSettings());
}

void AudioSource::Advance(double seconds) {
    if (m_Voice) {
        if (m_Voice->HasEnded()) return Stop();
        m_Frame = m_Voice->GetFrame();
        return;
    }
    m_Frame += seconds * UsablePitch() * m_Clip->GetFrequency();
    if (m_Frame >= m_Clip->GetFrameCount() && !loop) return Stop();
    m_Frame = std::fmod(m_Frame, m_Clip->GetFrameCount());
}

void AudioSource::ReleaseVoice() {
    if (m_Voice && !m_Voice->HasEnded()) m_Frame = m_Voice->GetFrame();
    m_Voice.reset();
}

void AudioSource::Silence(State state) {
    ReleaseVoice();
    if (IsPlaying()) Single<AudioDevice>().Remove(*this);
    m_State = state;
}

VoiceSettings AudioSource::ComputeSettings() const {
    const float loudness = mute ? 0 : Limited(volume, 0, 1) * AudioListener::GetVolume();
    VoiceSettings settings = {.gain = loudness, .pitch = UsablePitch(), .loop = loop};
    if (const float blend = Limited(spatialBlend, 0, 1); blend > 0) {
        const Vector3 offset = InListenerSpace(transform().GetPosition());
        settings.gain *= Mathf::Lerp(1, Limited(Attenuation(offset.Magnitude()), 0, 1), blend);
        settings.direction = Vector3::Lerp(Vector3::Forward(), offset.Normalized(), blend);
    }
    return settings;
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) return 1;
    if (rolloffMode == AudioRolloffMode::Logarithmic) return minDistance / std::min(distance, maxDistance);
    return distance >= maxDistance ? 0 : Mathf::InverseLerp(maxDistance, minDistance, distance);
}

float AudioSource::UsablePitch() const {
    return Limited(pitch, kLowestPitch, kHighestPitch);
}

}  // namespace engine
