/*
 * Joins the launch settings to the layers that ask for them, and gives the launch a way to start
 * the crash agent. The settings are read inside lambdas at each call, so a value that changes
 * after wiring is still seen.
 */
#include "app/launch_wiring.h"

#include "core/bundles/bundle_hooks.h"
#include "core/host_wiring.h"
#include "core/ui/ui_hooks.h"
#include "launch/config/debug_config.h"
#include "launch/config/web_config.h"
#include "launch/launch_hooks.h"
#include "launch/update/resource_update_module.h"
#include "platform/phone/phone.h"

using namespace engine;

namespace {

constexpr const char* kCrashAgentApplicationId = "0a1b2c3d4e";

void StartCrashAgent(const std::string& channel, const std::string& version) {
    // The phone must have a crash agent by now, since the pointer is followed unchecked. The agent
    // is started with its settings before its exception handler is enabled.
    CrashAgent& agent = *Phone::Get().crashAgent;
    agent.Start({.applicationId = kCrashAgentApplicationId, .channel = channel, .version = version, .user = "unknown"});
    agent.EnableExceptionHandler();
}

}  // namespace

void WireLaunch() {
    HostWiring::Get().ShowsGmView = [] { return DebugConfig::Instance()->gm_view_flag; };
    Single<BundleHooks>().getConfigType = [] { return WebConfig::Instance()->config_type; };
    // PrepareWaitingOverlay in the panel wiring calls this hook, so it must be filled before that
    // runs.
    UIHooks::Get().IsInReview = [] { return ResourceUpdateModule::ReviewMode; };
    LaunchHooks::Get().StartCrashAgent = StartCrashAgent;
}
