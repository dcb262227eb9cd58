#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/audio/voice.h"
#include "platform/scene/engine.h"
#include "platform/scene/ref.h"

namespace engine {

class AudioClip;
class AudioSource;

/// The mixer, as `Single<AudioDevice>()`. Until `OpenSpeakers` succeeds it mixes into memory, one frame's unscaled
/// time at each frame, so sounds keep their timing without a device and on a virtual clock.
class AudioDevice {
public:
    static constexpr int kMixRate = 44100;
    static constexpr int kMixChannels = 2;

    AudioDevice();
    ~AudioDevice();

    /// Turns to the system's sound device. Without one it warns, returns false and stays silent.
    bool OpenSpeakers();
    /// What each frame mixed into memory, left and right interleaved.
    Signal<std::span<const float>> Mixed;

    /// A source is listed while it plays.
    void Add(AudioSource& source);
    void Remove(AudioSource& source);
    /// None when the mixer has no voice left.
    std::unique_ptr<Voice> StartVoice(const AudioClip& clip, int firstFrame, const VoiceSettings& settings);
    /// Stops the sources that play the clip, and frees the mixer's copy of it.
    void Forget(const AudioClip& clip);

private:
    struct Output;

    void Update();
    void MixIntoMemory(double seconds);
    void SetPaused(bool paused);
    void ReleaseVoicesAndBuffers();

    std::unique_ptr<Output> m_Output;
    std::vector<AudioSource*> m_Playing;
    std::map<int, unsigned> m_Buffers;  // by the clip's instance id
    std::vector<float> m_Mix;
    double m_UnmixedFrames = 0;
    ScopedConnection m_Update = Engine::On(Phase::Render).Connect([this] { Update(); });
    ScopedConnection m_Pause = Engine::Get().PauseChanged.Connect([this](bool paused) { SetPaused(paused); });
};

}  // namespace engine
