#include "platform/assets/asset_type.h"
#include "platform/audio/audio_clip.h"

namespace engine {
namespace {

void LoadSound(AssetFile& file) {
    file.Add(CreateAsset<AudioClip>(SoundData::Decode(file.GetBytes(), file.GetSource())));
}

const RegisterAssetType<AudioClip> kSoundFiles({".wav", ".ogg"}, LoadSound);

}  // namespace
}  // namespace engine
