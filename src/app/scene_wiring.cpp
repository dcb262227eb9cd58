/*
 * Connects device quality, the camera module and the scene scheduler to the launch, host and
 * bundle hooks.
 */
#include "app/scene_wiring.h"

#include "core/bundles/bundle_hooks.h"
#include "core/host_wiring.h"
#include "launch/launch_hooks.h"
#include "world/cameras/camera_module.h"
#include "world/quality/device_tool.h"
#include "world/scenes/scene_scheduler_native.h"

void WireScenes() {
    LaunchHooks::Get().SetResolutionLevel = DeviceTool::ResolutionLevel;
    HostWiring& host = HostWiring::Get();
    host.KeepResolution = DeviceTool::KeepResolution;
    // Find runs at the time of the reset, by when the camera module must have been registered.
    host.ResetCameraModule = [] { CameraModule::Find()->ResetModule(); };

    BundleHooks& bundles = Single<BundleHooks>();
    // Only the level High counts; every other level answers false.
    bundles.hasHighMemory = [] { return DeviceTool::MemoryLevel() == DeviceLevel::High; };
    bundles.isCleaningUp = SceneSchedulerNative::IsGCInThisLoading;
}
