#include "platform/audio/voice.h"

#include <AL/al.h>

namespace engine {

std::unique_ptr<Voice> Voice::Start(unsigned buffer, int firstFrame, const VoiceSettings& settings) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;

    std::unique_ptr<Voice> voice(new Voice(source));
    // `AudioSource` works the fall-off out itself, as the mixer would leave stereo clips at full volume.
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_SAMPLE_OFFSET, firstFrame);
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
}

Voice::~Voice() {
    alDeleteSources(1, &m_Source);
}

void Voice::Apply(const VoiceSettings& settings) {
    alSourcef(m_Source, AL_GAIN, settings.gain);
    alSourcef(m_Source, AL_PITCH, settings.pitch);
    alSourcei(m_Source, AL_LOOPING, settings.loop);
    // The mixer's listener looks along -Z.
    alSource3f(m_Source, AL_POSITION, settings.direction.x, settings.direction.y, -settings.direction.z);
}

bool Voice::HasEnded() const {
    ALint state = AL_STOPPED;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

int Voice::GetFrame() const {
    ALint frame = 0;
    alGetSourcei(m_Source, AL_SAMPLE_OFFSET, &frame);
    return frame;
}

}  // namespace engine
