#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/scene/asset.h"

namespace engine {

/// 16-bit samples, the channels interleaved. A frame is one sample of each channel.
struct SoundData {
    /// Reads WAV or Ogg, mono or stereo. Throws `ContentError` naming `source`.
    static SoundData Decode(ByteView file, std::string_view source);

    std::vector<std::int16_t> samples;
    int channels = 1;
    int frequency = 44100;
};

/// A sound, wholly in memory.
class AudioClip : public Asset {
public:
    explicit AudioClip(SoundData data) : m_Data(std::move(data)) {}

    const SoundData& GetData() const { return m_Data; }
    int GetChannels() const { return m_Data.channels; }
    int GetFrequency() const { return m_Data.frequency; }
    int GetFrameCount() const { return static_cast<int>(m_Data.samples.size()) / m_Data.channels; }
    /// In seconds.
    float GetLength() const { return static_cast<float>(GetFrameCount()) / m_Data.frequency; }

private:
    void OnDestroy() override;

    SoundData m_Data;
};

}  // namespace engine
