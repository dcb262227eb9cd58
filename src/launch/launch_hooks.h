#pragma once

#include "platform/base/single.h"
#include "platform/script/callback.h"

/// What the launch needs from the channel SDK and the login side. The application fills it; a hook that is left empty
/// does nothing and gives 0 or false. The return to the launcher is `HostWiring::JumpToCheckUpdate`.
struct LaunchHooks {
    static LaunchHooks& Get() { return engine::Single<LaunchHooks>(); }

    /// Gets the channel tag and the build's version.
    engine::Action<std::string, std::string> StartCrashAgent;
    engine::Action<> InitSDK;
    engine::Callback<int()> GetSdkChannelId;

    // The SDK's store-review check: whether there is one, whether it has answered, and its answer.
    engine::Callback<bool()> NeedCheckReview;
    engine::Callback<bool()> ReceivedCheckReview;
    engine::Callback<bool()> IsReview;

    /// Applies a resolution tier.
    engine::Action<int> SetResolutionLevel;

    engine::Callback<bool()> HasLoginManager;
    engine::Action<> ShowLoginPanel;
    /// Closes the link to the servers.
    engine::Action<> CloseNet;
};
