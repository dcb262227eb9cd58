/*
 * Gives scripts access to the graphics settings of the device and to the component that adapts
 * resolution while running. DeviceTool is bound through static functions and properties alone, so
 * its settings are shared by the whole program. DynamicResolution mixes static entries with
 * methods and fields that belong to one component. Each of the two has its own Bind function and
 * registration object.
 */
#include "binding/binding.h"
#include "world/quality/device_tool.h"
#include "world/quality/dynamic_resolution.h"

namespace {

void BindDeviceTool(script::Module& module) {
    // PixelSize appears to scripts under another name, OrvoEngine.Resolution. Both members are
    // read-only, so a script cannot change a size by assigning to the object.
    module.Class<engine::PixelSize>("OrvoEngine.Resolution")
        .ReadOnly("width", &engine::PixelSize::width)
        .ReadOnly("height", &engine::PixelSize::height);
    // Only the type and its script name are given; the enumerators are not listed here.
    module.Enum<DeviceLevel>("DeviceLevel");
    // StaticProperty receives a function and not the address of a variable, so a script read runs
    // C++ code. No setter is passed with any of these properties; scripts change settings through
    // the functions above them.
    module.Class<DeviceTool>("DeviceTool")
        .Constructor<>()
        .Function("ApplyGraphicLevel", DeviceTool::ApplyGraphicLevel)
        .Function("ResolutionLevel", DeviceTool::ResolutionLevel)
        .Function("SetResolution", DeviceTool::SetResolution)
        .Function("KeepResolution", DeviceTool::KeepResolution)
        .Function("SetShaderLodLevel", DeviceTool::SetShaderLodLevel)
        .Function("SetAntiAliasing", DeviceTool::SetAntiAliasing)
        .Function("EnableAntiAliasing", DeviceTool::EnableAntiAliasing)
        .Function("SetGraphicsTier", DeviceTool::SetGraphicsTier)
        .Function("ApplyFPSLevel", DeviceTool::ApplyFPSLevel)
        .Function("PostProcessSwitch", DeviceTool::PostProcessSwitch)
        .Function("SetTextureQuality", DeviceTool::SetTextureQuality)
        .Function("SetLodBias", DeviceTool::SetLodBias)
        .StaticProperty("RelResolution", DeviceTool::RelResolution)
        .StaticProperty("RealWidth", DeviceTool::RealWidth)
        .StaticProperty("RealHeight", DeviceTool::RealHeight)
        .StaticProperty("RawResolution", DeviceTool::RawResolution)
        .StaticProperty("IsLowAndroidLevel", DeviceTool::IsLowAndroidLevel)
        .StaticProperty("MemoryLevel", DeviceTool::MemoryLevel)
        .StaticProperty("iOSGeneration", DeviceTool::iOSGeneration)
        .StaticProperty("DeviceModel", DeviceTool::DeviceModel)
        .StaticProperty("GPUName", DeviceTool::GPUName)
        .StaticProperty("eAALevel", DeviceTool::eAALevel);
}

void BindDynamicResolution(script::Module& module) {
    // The script name resized stands for IsResized, so a search for the C++ name does not find its
    // script uses. ScaleRatio is bound by address as a static field, which makes it one value for
    // all components, whereas each Field entry is stored per component. Fields are bound as plain
    // member pointers, so this layer adds no range check and no reaction to a write: the component
    // sees a new value when its own code next reads the field.
    module.Class<DynamicResolution, Component>("DynamicResolution")
        .Function("SetMaxSize", DynamicResolution::SetMaxSize)
        .StaticProperty("Inst", DynamicResolution::Inst)
        .StaticProperty("resized", DynamicResolution::IsResized)
        .StaticField("ScaleRatio", &DynamicResolution::ScaleRatio)
        .Method("SceneChange", &DynamicResolution::SceneChange)
        .Method("Stop", &DynamicResolution::Stop)
        .Method("Destroy", &DynamicResolution::Destroy)
        .Field("EnableText", &DynamicResolution::EnableText)
        .Field("DisableResolutionChangesAndEvaluation", &DynamicResolution::DisableResolutionChangesAndEvaluation)
        .Field("StartingRatioOverride", &DynamicResolution::StartingRatioOverride)
        .Field("StaticResolution", &DynamicResolution::StaticResolution)
        .Field("BasedOnSceneAvg", &DynamicResolution::BasedOnSceneAvg)
        .Field("InvokeRecursively", &DynamicResolution::InvokeRecursively)
        .Field("OnlyOnSceneChange", &DynamicResolution::OnlyOnSceneChange)
        .Field("InferiorFpsLimit", &DynamicResolution::InferiorFpsLimit)
        .Field("SuperiorFpsLimit", &DynamicResolution::SuperiorFpsLimit)
        .Field("PrintLog", &DynamicResolution::PrintLog)
        .Field("RegimePeriod", &DynamicResolution::RegimePeriod)
        .Field("AvgFpsStartPeriod", &DynamicResolution::AvgFpsStartPeriod)
        .Field("fpsMeasurePeriod", &DynamicResolution::fpsMeasurePeriod);
}

const RegisterBinding kDeviceToolBinding(BindDeviceTool);
const RegisterBinding kDynamicResolutionBinding(BindDynamicResolution);

}  // namespace
