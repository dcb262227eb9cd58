#include "platform/audio/audio_listener.h"

#include "platform/base/single.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

const RegisterComponent<AudioListener> kAudioListenerType("AudioListener");

struct Listeners {
    std::vector<AudioListener*> enabled;
    float volume = 1;
};

}  // namespace

Ref<AudioListener> AudioListener::GetCurrent() {
    const std::vector<AudioListener*>& enabled = Single<Listeners>().enabled;
    return enabled.empty() ? nullptr : enabled.back();
}

float AudioListener::GetVolume() {
    return Single<Listeners>().volume;
}

void AudioListener::SetVolume(float volume) {
    Single<Listeners>().volume = volume > 0 ? std::min(volume, 1.0F) : 0;
}

void AudioListener::OnEnabled() {
    Single<Listeners>().enabled.push_back(this);
}

void AudioListener::OnDisabled() {
    std::erase(Single<Listeners>().enabled, this);
}

}  // namespace engine
