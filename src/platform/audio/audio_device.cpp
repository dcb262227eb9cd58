#include "platform/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cstdlib>

#include "platform/audio/audio_source.h"
#include "platform/scene/time.h"

namespace engine {
namespace {

constexpr int kMaxVoices = 128;
// After a long stall, sounds skip no more than this.
constexpr double kLongestMixSeconds = 10;

constexpr ALCint kSpeakerAttributes[] = {ALC_MONO_SOURCES, kMaxVoices, ALC_STEREO_SOURCES, 0, 0};
// clang-format off
constexpr ALCint kMemoryAttributes[] = {
    ALC_MONO_SOURCES, kMaxVoices,
    ALC_STEREO_SOURCES, 0,
    ALC_FREQUENCY, AudioDevice::kMixRate,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
    ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
    ALC_HRTF_SOFT, ALC_FALSE,
    0};
// clang-format on

// The sound libraries' own log, read once, when the first device opens.
constexpr const char* kOpenAlLogLevel = "ALSOFT_LOGLEVEL";
constexpr const char* kOpenAlNoLog = "0";

void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

// Without a sound card both libraries print a line for every device they try, before OpenSpeakers says in one line
// that the game runs silent. Whoever set OpenAL's log level wants to hear them, so that keeps both talking; once set
// here, the level tells that ALSA is quiet already.
void QuietenSoundLibraries() {
    if (std::getenv(kOpenAlLogLevel)) return;
    setenv(kOpenAlLogLevel, kOpenAlNoLog, /*overwrite=*/0);
    snd_lib_error_set_handler(IgnoreAlsaMessage);
}

}  // namespace

/// An open device and its context. Either may be missing.
struct AudioDevice::Output {
    enum class Kind { Memory, Speakers };

    explicit Output(Kind kind) : kind(kind) {
        QuietenSoundLibraries();
        device = kind == Kind::Memory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
        if (device) context = alcCreateContext(device, kind == Kind::Memory ? kMemoryAttributes : kSpeakerAttributes);
    }
    ~Output() {
        if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    Kind kind;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

AudioDevice::AudioDevice() : m_Output(std::make_unique<Output>(Output::Kind::Memory)) {
    alcMakeContextCurrent(m_Output->context);
}

AudioDevice::~AudioDevice() {
    ReleaseVoicesAndBuffers();
}

bool AudioDevice::OpenSpeakers() {
    auto speakers = std::make_unique<Output>(Output::Kind::Speakers);
    if (!speakers->context) {
        Log::Warning("no sound device could be opened; the game runs silent");
        return false;
    }
    ReleaseVoicesAndBuffers();
    m_Output = std::move(speakers);
    alcMakeContextCurrent(m_Output->context);
    return true;
}

void AudioDevice::Add(AudioSource& source) {
    if (std::ranges::count(m_Playing, &source) == 0) m_Playing.push_back(&source);
}

void AudioDevice::Remove(AudioSource& source) {
    std::erase(m_Playing, &source);
}

std::unique_ptr<Voice> AudioDevice::StartVoice(const AudioClip& clip, int firstFrame, const VoiceSettings& settings) {
    if (!m_Output->context) return nullptr;
    ALuint& buffer = m_Buffers[clip.GetInstanceID()];
    if (buffer == 0) {
        const std::span samples(clip.GetData().samples);
        const ALenum format = clip.GetChannels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip.GetFrequency());
    }
    return Voice::Start(buffer, firstFrame, settings);
}

void AudioDevice::Forget(const AudioClip& clip) {
    for (AudioSource* source : std::vector(m_Playing)) {
        if (source->GetClip() == &clip) source->Stop();
    }
    if (auto entry = m_Buffers.extract(clip.GetInstanceID())) alDeleteBuffers(1, &entry.mapped());
}

void AudioDevice::Update() {
    if (Engine::Get().IsPaused()) return;
    const double seconds = std::min<double>(Time::GetUnscaledDeltaTime(), kLongestMixSeconds);
    for (AudioSource* source : m_Playing) source->RefreshVoice();
    if (m_Output->kind == Output::Kind::Memory && m_Output->context) MixIntoMemory(seconds);
    for (AudioSource* source : std::vector(m_Playing)) source->Advance(seconds);
}

void AudioDevice::MixIntoMemory(double seconds) {
    if (m_Playing.empty() && Mixed.IsEmpty()) return;
    m_UnmixedFrames += seconds * kMixRate;
    const int frames = Mathf::TruncateToInt(m_UnmixedFrames);
    if (frames == 0) return;
    m_UnmixedFrames -= frames;
    m_Mix.resize(frames * kMixChannels);
    alcRenderSamplesSOFT(m_Output->device, m_Mix.data(), frames);
    Mixed.Fire(m_Mix);
}

void AudioDevice::SetPaused(bool paused) {
    if (m_Output->kind != Output::Kind::Speakers) return;
    paused ? alcDevicePauseSOFT(m_Output->device) : alcDeviceResumeSOFT(m_Output->device);
}

void AudioDevice::ReleaseVoicesAndBuffers() {
    for (AudioSource* source : m_Playing) source->ReleaseVoice();
    for (const auto& [clip, buffer] : std::exchange(m_Buffers, {})) alDeleteBuffers(1, &buffer);
}

}  // namespace engine
