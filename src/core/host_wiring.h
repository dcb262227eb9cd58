#pragma once

#include "core/framework/command.h"
#include "platform/base/single.h"
#include "platform/script/callback.h"

namespace engine {
class LuaState;
}

namespace OrvoFramework {
class GameManager;
}

/// The steps of start-up, the frame and the reset that belong to other parts of the client. app/wiring.cpp fills them
/// in; one that is empty is skipped.
struct HostWiring {
    static HostWiring& Get() { return engine::Single<HostWiring>(); }

    // Starting.
    CommandType StartUpCommandType;
    engine::Action<OrvoFramework::GameManager&> RegisterGameModules;
    /// Creates the waiting overlay, forced silent in store-review mode.
    engine::Action<> PrepareWaitingOverlay;
    engine::Action<engine::LuaState&> BindScripts;
    /// The debug configuration's `gm_view_flag`.
    engine::Callback<bool()> ShowsGmView;

    // Running.
    /// Logs out if the channel SDK has reported a logout or another account. Runs each frame in the foreground.
    engine::Action<> CheckChannelAccount;
    /// Puts the scaled render resolution back after a pause.
    engine::Action<> KeepResolution;
    /// Returns to the launcher after a long pause.
    engine::Action<> JumpToCheckUpdate;

    // Resetting.
    engine::Action<> ResetCameraModule;
    engine::Action<> CloseFadeOverlay;
    engine::Action<> ClosePanels;
    engine::Action<> ResetLoginRecords;
};
