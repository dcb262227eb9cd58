/*
 * Lets the host and the launch drive login, the channel SDK and the network link without depending
 * on them. Instances and review flags are looked up at each call, so wiring can come before the
 * login manager exists.
 */
#include "app/login_wiring.h"

#include "core/host_wiring.h"
#include "launch/launch_hooks.h"
#include "net/link/net.h"
#include "net/login/login_manager.h"
#include "net/login/login_record.h"
#include "net/sdk/channel/sdk_manager.h"

void WireLogin() {
    HostWiring& host = HostWiring::Get();
    host.CheckChannelAccount = SDKManager::FollowAccountChanges;
    host.ResetLoginRecords = LoginRecord::ResetRecord;
    host.JumpToCheckUpdate = [] {
        // Does nothing while there is no login manager.
        if (const auto login = LoginManager::Instance()) login->JumpToCheckUpdate();
    };

    using Review = SDKManager::ThirdReviewMode;
    LaunchHooks& launch = LaunchHooks::Get();
    launch.InitSDK = [] { SDKManager::Instance().InitSDK(); };
    launch.GetSdkChannelId = SDKManager::ChannelId;
    // The three review flags are wrapped in lambdas so that callers see their current values, not
    // those at wiring.
    launch.NeedCheckReview = [] { return Review::needCheckReview; };
    launch.ReceivedCheckReview = [] { return Review::receivedCheckReview; };
    launch.IsReview = [] { return Review::isReview; };
    launch.HasLoginManager = [] { return static_cast<bool>(LoginManager::Instance()); };
    // Needs a login manager, so callers ask HasLoginManager first.
    launch.ShowLoginPanel = [] { LoginManager::Instance()->ShowLoginPanel(); };
    launch.CloseNet = [] { Net::Instance()->Close(); };
}
