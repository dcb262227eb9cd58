// The table, the sources and the effects. The music and the listener have a file each.
#include "presentation/audio/audio_manager.h"

#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/resource_manager.h"
#include "core/framework/app_facade.h"
#include "core/lua/lua_manager.h"
#include "services/tables/json_manager.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

const RegisterComponent<AudioManager> kAudioManagerType("AudioManager");

constexpr const char* kConfigName = "client/AudioConfig";
/// Seconds between a clip's end and its repeat or its source's return.
constexpr float kGapAfterClip = 0.15F;
constexpr float kFlatMaxDistance = 500;

// Above 0 the sound is fully spatial and fades linearly from distance 0 to the maximum. Otherwise
// it is flat, with a blend of 0, so its position does not affect how loud it is.
void _SetMaxDistance(AudioSource& source, float maxDistance) {
    const bool isPlaced = maxDistance > 0;
    source.minDistance = isPlaced ? 0 : 1;
    source.maxDistance = isPlaced ? maxDistance : kFlatMaxDistance;
    source.spatialBlend = isPlaced ? 1 : 0;
    source.rolloffMode = isPlaced ? AudioRolloffMode::Linear : AudioRolloffMode::Logarithmic;
}

// The native log can't tell which script asked for the sound, so the Lua stack is logged as well.
void WarnAboutId(int id) {
    Log::Warning("Can't play audio for id={0}", id);
    if (const auto scripts = LuaManager::GetInst()) scripts->DoString("Debug.LogWarning(debug.traceback())");
}

}  // namespace

// The lasting strong reference is the entry in m_ActiveSrcs. Once Stop erases it the weak pointer
// expires, even if the same source has been given to a new sound.
AudioManager::SourceRef AudioManager::Sound::GetSource() const {
    const auto info = m_Info.lock();
    return info ? info->Source : nullptr;
}

Ref<AudioManager> AudioManager::GetInst() {
    return AppFacade::Instance().GetManager<AudioManager>(ManagerName::AudioMgr);
}

void AudioManager::PlayEffect(int id) {
    if (const auto manager = GetInst()) manager->Play(SoundType::SE, id);
}

void AudioManager::Init() {
    ReadConfigs();
    CreateListener();
    m_bIsInited = true;
}

void AudioManager::ReadConfigs() {
    const auto bytes = ResourceManager::LoadConfigBytes(kConfigName);
    if (!bytes) throw Error("the table {0} is missing", kConfigName);

    for (const ConfigRow& row : JsonManager::ParseConfigRows(*bytes, kConfigName)) {
        const int id = row.GetInt("id");
        try {
            // The right side is evaluated first, so a row that throws leaves no empty entry
            // behind. It is logged and the next rows still load. Of two rows with one id the later
            // wins.
            m_Configs[id] = AudioConfig::FromRow(row);
        } catch (const std::exception& problem) {
            Log::Error("{0}, id {1}: {2}", kConfigName, id, problem.what());
        }
    }
}

void AudioManager::Clear() {
    m_bIsInited = false;
    m_Configs.clear();
    // Stop erases the entry it is given, so the list shrinks with each pass until it is empty.
    // Walking it with an iterator would break on that erasure.
    while (!m_ActiveSrcs.empty()) {
        if (const SourceRef source = m_ActiveSrcs.back()->Source) {
            Stop(source);
        } else {
            m_ActiveSrcs.pop_back();  // a script has destroyed it
        }
    }
    m_CacheClips.clear();
    m_ToldMissingClips.clear();
}

// Unscaled time keeps repeats, returns to the cache and the end of a music lowering on schedule
// while the game is paused or slowed.
void AudioManager::OnFrame() {
    m_Timer.OnUpdate(Time::GetUnscaledDeltaTime());

    if (m_LoadingBGM) DropMusicThatCannotArrive();

    if (std::exchange(m_bTryRemoveAL, false)) DisableOtherListeners();
}

AudioManager::SourceRef AudioManager::Play(SoundType type, int id) {
    if (!m_bIsInited) return nullptr;
    const auto config = m_Configs.find(id);
    const AudioConfig::ClipUnit* clip = config == m_Configs.end() ? nullptr : config->second.GetPlayInfo();
    // An unknown id and a row without clips end here alike.
    if (!clip) {
        WarnAboutId(id);
        return nullptr;
    }

    const InfoPtr info = GetEmptyPlayInfo();
    info->Id = id;
    info->Clip = *clip;
    info->Type = type;
    info->Source->loop = clip->PlayTimes <= 0;
    // The clip must be set before BeginEffect, because _Play stops a source that has none. Music
    // gets its clip in BeginMusic, once it has loaded.
    if (type == SoundType::SE) info->Source->SetClip(GetEffectClip(id, clip->ClipPath));

    if (type == SoundType::BGM) {
        RequestMusic(info);
    } else {
        BeginEffect(info, config->second.BgmCtrl);
    }
    return info->Source;
}

AudioManager::SourceRef AudioManager::Play(SoundType type, int id, Vector3 position, float maxDistance) {
    const SourceRef source = Play(type, id);
    if (!source) return nullptr;
    // Placing comes after the start because GetEmptyPlayInfo has just made the source flat and
    // centred. If the sound has already ended, the next user of the source resets these values
    // again.
    source->transform().SetPosition(position);
    _SetMaxDistance(*source, maxDistance);
    return source;
}

AudioManager::SourceRef AudioManager::Play(SoundType type, const Ref<AudioClip>& clip, Vector3 position, bool loop,
                                           const Ducking& ducking) {
    const InfoPtr info = GetEmptyPlayInfo();
    info->Type = type;
    // BeginEffect multiplies this by SEVolume: with SkillVolume 0.8 and SEVolume 0.5 a skill sound
    // plays at 0.4.
    info->Clip.Volume = type == SoundType::Skill ? SkillVolume : 1;
    info->Clip.PlayTimes = loop ? 0 : 1;
    info->Source->SetClip(clip);
    info->Source->loop = loop;
    info->Source->transform().SetPosition(position);
    BeginEffect(info, ducking);
    return info->Source;
}

AudioManager::Sound AudioManager::SoundOf(const SourceRef& source) const {
    Sound sound;
    sound.m_Info = FindInfo(source);
    return sound;
}

// The source is taken by value on purpose: callers pass m_CurBGM or m_LoadingBGM, which are set to
// null below, and a reference would turn null halfway through.
void AudioManager::Stop(SourceRef source) {
    if (!source) return;
    source->Stop();
    const InfoPtr info = FindInfo(source);
    // A source that is not in use ends here, so stopping one twice does not put it into the cache
    // twice.
    if (!info) return;

    if (info->Timer) info->Timer->Stop();
    if (source == m_LoadingBGM) m_LoadingBGM = nullptr;
    if (source == m_CurBGM) {
        m_CurBGM = nullptr;
        // Music holds a bundle that must be given back when it stops. Effect clips stay in
        // m_CacheClips until Clear.
        ReleaseMusic(info->Clip.ClipPath);
    }
    source->SetClip(nullptr);
    std::erase(m_ActiveSrcs, info);
    m_CacheSrc.push_back(source);
}

void AudioManager::SetSEVolume(float volume) {
    SEVolume = volume;
    for (const InfoPtr& info : m_ActiveSrcs) {
        // The current music follows BgmVolume instead. Music that is still loading may be touched
        // here, but BeginMusic sets its volume to 0 before it starts.
        if (info->Source && info->Source != m_CurBGM) info->Source->volume = info->Clip.Volume * volume;
    }
}

// A recycled source still carries the settings of its last sound, so pitch, loop, position and
// distance are reset here. The volume is left to BeginEffect and BeginMusic.
AudioManager::InfoPtr AudioManager::GetEmptyPlayInfo() {
    const SourceRef source = TakeSource();
    source->pitch = 1;
    source->loop = false;
    source->transform().SetLocalPosition({});
    _SetMaxDistance(*source, -1);

    const auto info = std::make_shared<PlayingInfo>();
    info->Source = source;
    m_ActiveSrcs.push_back(info);
    return info;
}

AudioManager::SourceRef AudioManager::TakeSource() {
    while (!m_CacheSrc.empty()) {
        const SourceRef cached = m_CacheSrc.front();
        m_CacheSrc.pop_front();
        // A cached source may have been destroyed since it was stopped. Such entries are dropped
        // until a live one turns up or a new one has to be made.
        if (cached) return cached;
    }
    if (!m_AudioSourceRoot) m_AudioSourceRoot = GameObject::Create("AudioSource", transform());
    return GameObject::Create("Sound", m_AudioSourceRoot->transform())->AddComponent<AudioSource>();
}

// Searches the sounds in use only, so a source that waits in the cache gives null.
AudioManager::InfoPtr AudioManager::FindInfo(const SourceRef& source) const {
    if (!source) return nullptr;
    const auto found = std::ranges::find(m_ActiveSrcs, source, &PlayingInfo::Source);
    return found == m_ActiveSrcs.end() ? nullptr : *found;
}

Ref<AudioClip> AudioManager::GetAudioClip(const std::string& path) {
    // A failed load leaves a null entry, which counts as not loaded, so the next call tries again.
    Ref<AudioClip>& clip = m_CacheClips[path];
    const auto bundles = AssetBundleModule::GetInst();
    if (!clip && bundles) clip = bundles->LoadSE(path);
    return clip;
}

Ref<AudioClip> AudioManager::GetEffectClip(int id, const std::string& path) {
    const Ref<AudioClip> clip = GetAudioClip(path);
    // A sound of every step would say it every step.
    if (!clip && m_ToldMissingClips.emplace(id, path).second) {
        Log::Warning(
            "[AudioManager]sound not loaded: {0}, of the row {1} of {2}; the bundle se holds no clip of that "
            "name",
            path, id, kConfigName);
    }
    return clip;
}

void AudioManager::BeginEffect(const InfoPtr& info, const Ducking& ducking) {
    // Keep this product the same as in SetSEVolume, or a sound would jump when the volume setting
    // changes.
    info->Source->volume = SEVolume * info->Clip.Volume;
    CtrlBGM(ducking);
    _Play(info, info->Clip.PlayTimes);
}

// Plays the clip once and lets a timer do the rest. With times 3 the timer calls back with 2, then
// 1, and after that last play stops the source, which returns it to the cache.
void AudioManager::_Play(const InfoPtr& info, int times) {
    const SourceRef source = info->Source;
    // A source that is still playing is left alone, and no further timer is set for it.
    if (!source || source->IsPlaying()) return;
    if (!source->GetClip()) {
        Stop(source);
        return;
    }

    source->Play();
    // Without a timer a looping sound goes on until someone calls Stop. The repeating itself comes
    // from the source's loop flag, which the callers set.
    if (times <= 0) return;
    // A clip of 2 seconds is followed up after 2.15.
    const float wait = source->GetClip()->GetLength() + kGapAfterClip;
    // The weak pointer lets the sound end before its timer. A strong one would keep the info alive
    // and make an ended sound look current to its Sound handles.
    info->Timer = m_Timer.Wait(wait, [this, sound = std::weak_ptr(info), times] {
        const InfoPtr playing = sound.lock();
        if (!playing) return;
        if (times > 1) {
            _Play(playing, times - 1);
        } else {
            Stop(playing->Source);
        }
    });
}
