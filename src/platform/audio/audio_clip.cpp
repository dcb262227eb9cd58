#include "platform/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>

#include "platform/audio/audio_device.h"
#include "platform/base/error.h"
#include "platform/base/math/mathf.h"
#include "platform/base/scope_exit.h"
#include "platform/base/single.h"

namespace engine {
namespace {

constexpr int kMaxChannels = 2;
constexpr size_t kMaxSamples = 128 << 20;
constexpr int kBlockSamples = 8192;

/// Lets the decoder read bytes in memory as a file.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int from, void* self) {
        const sf_count_t base = from == SEEK_SET ? 0 : (from == SEEK_CUR ? Tell(self) : Length(self));
        return Of(self).position = base + std::clamp(offset, -base, Length(self) - base);
    }

    static sf_count_t Read(void* target, sf_count_t wanted, void* self) {
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, Length(self) - Tell(self));
        std::copy_n(Of(self).bytes.begin() + Tell(self), count, static_cast<std::uint8_t*>(target));
        Of(self).position += count;
        return count;
    }

    ByteView bytes;
    sf_count_t position = 0;
};

/// Lossy formats overshoot full scale a little, which must clip and not wrap around.
std::int16_t ToSixteenBits(float sample) {
    constexpr float kFullScale = 32768;
    return static_cast<std::int16_t>(std::clamp(Mathf::RoundToInt(sample * kFullScale), INT16_MIN, INT16_MAX));
}

}  // namespace

SoundData SoundData::Decode(ByteView file, std::string_view source) {
    MemoryFile memory{file};
    SF_VIRTUAL_IO access = {MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info = {};
    SNDFILE* decoder = sf_open_virtual(&access, SFM_READ, &info, &memory);
    if (!decoder) throw ContentError("{0}: not a sound file: {1}", source, sf_strerror(nullptr));
    const ScopeExit close([decoder] { sf_close(decoder); });
    if (info.channels > kMaxChannels) throw ContentError("{0}: a sound must be mono or stereo", source);

    SoundData data = {.channels = info.channels, .frequency = info.samplerate};
    // The length that the file claims, so that a long sound is held once and not in a vector grown past it; a claim
    // past the longest sound taken reserves no more than that.
    constexpr auto kMostReserved = static_cast<sf_count_t>(kMaxSamples + kBlockSamples);
    const sf_count_t claimedFrames = std::clamp<sf_count_t>(info.frames, 0, kMostReserved);
    data.samples.reserve(std::min(claimedFrames * info.channels, kMostReserved));
    std::vector<float> block(kBlockSamples);
    while (const sf_count_t count = sf_read_float(decoder, block.data(), kBlockSamples)) {
        if (data.samples.size() > kMaxSamples) throw ContentError("{0}: the sound is too long", source);
        std::transform(block.begin(), block.begin() + count, std::back_inserter(data.samples), ToSixteenBits);
    }
    if (data.samples.empty()) throw ContentError("{0}: the sound has no samples", source);
    return data;
}

void AudioClip::OnDestroy() {
    if (AudioDevice* device = ExistingSingle<AudioDevice>()) device->Forget(*this);
}

}  // namespace engine
