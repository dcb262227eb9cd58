#pragma once

#include <filesystem>

#include "platform/audio/audio_device.h"
#include "platform/script/lua_state.h"
#include "support/engine/log_capture.h"
#include "support/tour/patched_servers.h"

/// What a script needs to play the game in a player's place: a finger, a keyboard, eyes and ears, and a hand on the
/// servers. The script sees it as the global `Harness`.
class TourHarness {
public:
    /// Empties the folder of its pictures. The engine must be running.
    TourHarness(PatchedServers& servers, std::filesystem::path pictures);

    void Bind(engine::LuaState& state);
    /// Throws when an error has been logged.
    void CheckLog() const;
    void SavePicture(const std::string& name);

private:
    void Hear(std::span<const float> samples);

    PatchedServers& m_Servers;
    std::filesystem::path m_Pictures;
    int m_PictureCount = 0;
    float m_Loudest = 0;
    LogCapture m_Log;
    engine::ScopedConnection m_Serving;
    engine::ScopedConnection m_Hearing;
};
