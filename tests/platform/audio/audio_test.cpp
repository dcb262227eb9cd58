#include <sndfile.h>

#include <sstream>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/base/error.h"
#include "platform/base/single.h"
#include "platform/os/files.h"
#include "platform/scene/time.h"
#include "support/engine/engine_test.h"
#include "support/engine/temp_folder.h"

using namespace engine;

namespace {

constexpr int kRate = AudioDevice::kMixRate;

class AudioTest : public EngineTest {
protected:
    struct Channels {
        std::vector<float> left;
        std::vector<float> right;
    };

    /// Plays one second of samples that rise evenly from `first` to `last`.
    static Ref<AudioSource> PlayRamp(int first, int last) {
        SoundData data;
        for (int i = 0; i < kRate; ++i) data.samples.push_back(first + (last - first) * i / kRate);
        const auto source = GameObject::Create()->AddComponent<AudioSource>();
        source->SetClip(CreateAsset<AudioClip>(std::move(data)));
        source->Play();
        return source;
    }

    Channels Record(int frames) {
        Channels heard;
        const ScopedConnection tap = Single<AudioDevice>().Mixed.Connect([&](std::span<const float> samples) {
            for (size_t i = 0; i < samples.size(); ++i) (i % 2 == 0 ? heard.left : heard.right).push_back(samples[i]);
        });
        Step(frames);
        return heard;
    }

    /// The mixer glides to a new gain, so the level is that of the last sample.
    float Level() { return Record(2).left.back(); }
};

TEST_F(AudioTest, ASpatialSourceFallsOffLinearlyAndIsHeardFromItsSide) {
    const auto listener = GameObject::Create()->AddComponent<AudioListener>();
    listener->transform().SetPosition({100, 0, 0});
    const auto source = PlayRamp(16000, 16000);
    source->spatialBlend = 1;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->minDistance = 0;
    source->maxDistance = 20;
    source->transform().SetPosition({100, 0, 0.01F});
    const float full = Level();
    ASSERT_GT(full, 0.1F);

    for (const auto& [distance, share] : {std::pair(5.0F, 0.75F), {10, 0.5F}, {18, 0.1F}, {25, 0}}) {
        source->transform().SetPosition({100, 0, distance});
        EXPECT_NEAR(Level() / full, share, 0.005) << distance;
    }

    source->transform().SetPosition({100, 0, 5});
    source->volume = 0.5F;
    AudioListener::SetVolume(0.5F);
    EXPECT_NEAR(Level() / full, 0.75 / 4, 0.005);

    listener->transform().SetEulerAngles({0, -90, 0});
    const Channels heard = Record(2);
    EXPECT_GT(heard.right.back(), 3 * std::abs(heard.left.back()));
}

TEST_F(AudioTest, PausingResumesAtTheSameSample) {
    const auto unbroken = PlayRamp(0, 30000);
    Step(11);
    const std::vector<float> expected = Record(1).left;
    unbroken->Stop();

    const auto source = PlayRamp(0, 30000);
    Step(10);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(Record(5).left, testing::Each(0.0F));
    source->UnPause();
    Step();  // the mixer fades in, to avoid a click
    EXPECT_THAT(Record(1).left, testing::Pointwise(testing::FloatNear(1e-6F), expected));
}

TEST_F(AudioTest, SourcesEndOnUnscaledTimeEvenBeyondTheMixersVoices) {
    Time::SetTimeScale(0);
    const auto looping = PlayRamp(0, 100);
    looping->loop = true;
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 300; ++i) {
        sources.push_back(Make("{}")->AddComponent<AudioSource>());
        sources.back()->SetClip(looping->GetClip());
        sources.back()->pitch = 2;
        sources.back()->Play();
    }
    const auto playing = [&] {
        return std::ranges::count_if(sources, [](auto& source) { return source->IsPlaying(); });
    };

    Step(28);
    EXPECT_EQ(playing(), 300);
    Step(4);
    EXPECT_EQ(playing(), 0);
    Step(58);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_NEAR(looping->GetTime(), 0.5, 0.02);
}

TEST_F(AudioTest, LosingTheClipOrTheObjectEndsTheSound) {
    const auto first = PlayRamp(9000, 9000);
    const auto second = PlayRamp(9000, 9000);
    EXPECT_GT(Level(), 0.1F);
    DestroyImmediate(first->GetClip());
    DestroyImmediate(second->gameObject());
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(Level(), 0);
}

// Without a sound card the only word of it is the log's own line: the sound libraries print nothing of their own.
TEST_F(AudioTest, SoundsKeepTheirTimeWhetherOrNotThereAreSpeakers) {
    const auto source = PlayRamp(0, 0);
    Step(30);
    testing::internal::CaptureStderr();
    const bool hasSpeakers = Single<AudioDevice>().OpenSpeakers();
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(hasSpeakers, log.Has("runs silent"));
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_THAT(line, testing::MatchesRegex("[0-9:.]+ .*")) << "not a line of the log";
    }
    Step();
    EXPECT_NEAR(source->GetTime(), 0.5, 0.2);
}

TEST_F(AudioTest, ALoudStereoOggDecodesWithoutWrappingAround) {
    std::vector<float> wave;
    for (int i = 0; i < kRate; ++i) wave.insert(wave.end(), {1.1F * std::sin(i * 0.05F), 0});
    const TempFolder folder;
    SF_INFO format = {.samplerate = kRate, .channels = 2, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* encoder = sf_open((folder / "tone.ogg").c_str(), SFM_WRITE, &format);
    sf_write_float(encoder, wave.data(), std::ssize(wave));
    sf_close(encoder);

    const SoundData sound = SoundData::Decode(Files::Read(folder / "tone.ogg"), "tone.ogg");
    EXPECT_EQ(sound.channels, 2);
    ASSERT_EQ(sound.samples.size(), wave.size());
    for (size_t i = 0; i < wave.size(); ++i) ASSERT_NEAR(sound.samples[i] / 32768.0, wave[i], 0.3) << i;
}

TEST_F(AudioTest, ABrokenFileIsNamed) {
    for (const std::string_view file : {"", "RIFF\x24\x01\x01\x01WAVEfmt ", "OggS and then nothing"}) {
        EXPECT_THAT([&] { SoundData::Decode(AsBytes(file), "bell.wav"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr("bell.wav")));
    }
}

}  // namespace
