/*
 * Turns a table row into an AudioConfig, changing whole milliseconds to seconds and whole percents
 * to shares, and later draws one of its clips at random.
 */
#include "presentation/audio/audio_config.h"

#include "platform/scene/common.h"
#include "services/tables/config_row.h"

using engine::Json;

namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr int kFullPercent = 100;

float Seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / kMillisecondsPerSecond;
}

// Dividing by a float keeps the fraction: 80 percent gives 0.8, where integer division would give
// 0.
float Share(int percent) {
    return static_cast<float>(percent) / kFullPercent;
}

AudioConfig::ClipUnit ReadClip(const Json& element) {
    if (!element.contains("path")) throw Error("an element of \"content\" has no \"path\"");
    return {
        .ClipPath = element["path"].get<std::string>(),
        .Volume = Share(ConfigRow::ToInt(element.value("volume", Json(kFullPercent)))),
        .PlayTimes = ConfigRow::ToInt(element.value("times", Json(1))),
    };
}

}  // namespace

AudioConfig AudioConfig::FromRow(const ConfigRow& row) {
    AudioConfig config;
    config.Priority = row.GetInt("priority");
    config.FadeinTime = Seconds(row.GetInt("ctrl_fadein"));
    config.FadeoutTime = Seconds(row.GetInt("ctrl_fadeout"));
    config.BgmCtrl = {Share(row.GetInt("ctrl_bgm")), Seconds(row.GetInt("ctrl_time"))};
    // With no list here the config stays without clips, which GetPlayInfo reports as null. One
    // element without a path makes the whole row fail.
    if (const auto content = row.GetList("content")) {
        for (const Json& element : *content) config.m_Clips.push_back(ReadClip(element));
    }
    return config;
}

const AudioConfig::ClipUnit* AudioConfig::GetPlayInfo() const {
    // An empty list must leave first, as there is no index to draw. The pointer returned below
    // lives only as long as m_Clips is unchanged.
    if (m_Clips.empty()) return nullptr;
    return &m_Clips[Random::Range(0, static_cast<int>(m_Clips.size()))];
}
