/*
 * Finds a character's voice clips by their names. InitAudio must run before Play or GetClip can
 * find anything: it fills the dictionary from Clips and fetches the manager, through which Play
 * then starts the clip as a skill sound.
 */
#include "presentation/audio/audio_ctrl.h"

#include "platform/base/strings.h"

using namespace engine;

namespace {

const RegisterComponent<AudioCtrl> kAudioCtrlType("AudioCtrl");

constexpr std::string_view AudioPrefix = "vo_";
/// By `VoiceType`.
constexpr std::array<std::string_view, 16> VoiceSubfix = {
    "",          "_idle_01",  "_idle_02",  "_die",      "_evo_front", "_evo_after", "_skill_01", "_skill_02",
    "_skill_03", "_skill_04", "_skill_05", "_skill_06", "_skill_07",  "_skill_08",  "_skill_09", "_skill_10"};

// Strips the prefix and any line suffix: "vo_hero_skill_01" becomes "hero". The first entry of the
// table is empty, hence the start at the second.
std::string StemOf(std::string name) {
    if (name.starts_with(AudioPrefix)) name.erase(0, AudioPrefix.size());
    for (const std::string_view suffix : std::span(VoiceSubfix).subspan(1)) name = ReplaceAll(name, suffix, "");
    return name;
}

// The position in the table is the enum's value: "vo_hero_skill_01" with the stem "hero" matches
// entry 6. The bare "vo_hero" matches nothing and gives None.
VoiceType VoiceOf(const std::string& name, const std::string& stem) {
    for (size_t voice = 1; voice < VoiceSubfix.size(); ++voice) {
        if (name == Format("{0}{1}{2}", AudioPrefix, stem, VoiceSubfix[voice])) return static_cast<VoiceType>(voice);
    }
    return VoiceType::None;
}

}  // namespace

void AudioCtrl::InitAudio() {
    _audioMgr = AudioManager::GetInst();
    _nameDict.clear();

    std::string stem;
    for (const Ref<AudioClip>& clip : Clips) {
        if (!clip) continue;
        // The prefix and suffixes are in lower case, so names must be too before they are
        // compared.
        const std::string name = ToLower(clip->GetName());
        if (stem.empty()) stem = StemOf(name);
        const VoiceType voice = VoiceOf(name, stem);
        // A clip with another stem than the first one's yields None and is left out.
        if (voice != VoiceType::None) _nameDict.emplace(voice, clip);
    }
}

Ref<AudioClip> AudioCtrl::GetClip(VoiceType voice, bool hideLog) const {
    if (voice == VoiceType::None) return nullptr;
    if (const auto found = _nameDict.find(voice); found != _nameDict.end()) return found->second;
    if (!hideLog) Log::Warning("找不到声音内容：{0}", EnumToString(voice));
    return nullptr;
}

Ref<AudioSource> AudioCtrl::Play(VoiceType voice, Vector3 position, bool loop, const AudioManager::Ducking& ducking,
                                 bool hideLog) {
    const Ref<AudioClip> clip = GetClip(voice, hideLog);
    if (!clip || !_audioMgr) return nullptr;
    return _audioMgr->Play(SoundType::Skill, clip, position, loop, ducking);
}
