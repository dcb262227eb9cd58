/*
 * Connects scripts to the application, the device and the stored preferences. Values from Device
 * and Engine are read through small lambdas that fetch the instance at the time of use, so neither
 * has to exist when the bindings are registered.
 */
#include "binding/binding.h"
#include "platform/os/device.h"
#include "platform/os/preferences.h"
#include "platform/os/roots.h"
#include "platform/scene/engine.h"

using namespace engine;

namespace {

void BindApplication(script::Module& module) {
    // The two targetFrameRate entries together make one property that can be read and written:
    // StaticProperty supplies the getter and StaticWriteOnly the setter.
    module.Library("OrvoEngine.Application")
        .StaticProperty("dataPath", Roots::Package)
        .StaticProperty("persistentDataPath", Roots::Data)
        .StaticProperty("identifier", [] { return Device::Get().applicationIdentifier; })
        .StaticProperty("systemLanguage", [] { return Device::Get().systemLanguage; })
        .StaticProperty("internetReachability", [] { return Device::Get().reachability; })
        .StaticProperty("targetFrameRate", [] { return Engine::Get().GetTargetFrameRate(); })
        .StaticWriteOnly("targetFrameRate", [](int rate) { Engine::Get().SetTargetFrameRate(rate); })
        .Function("OpenURL", [](const std::string& url) { Device::Get().OpenUrl(url); })
        .Function("Quit", [] { Engine::Get().Quit(); });
    module.Enum<NetworkReachability>("OrvoEngine.NetworkReachability");
    // The camera bindings open this same path to add graphicsDeviceName, so the table is filled
    // from two places. The value of memoryMegabytes is passed on unscaled as systemMemorySize.
    module.Library("OrvoEngine.SystemInfo")
        .StaticProperty("deviceModel", [] { return Device::Get().model; })
        .StaticProperty("deviceUniqueIdentifier", [] { return Device::Get().uniqueIdentifier; })
        .StaticProperty("operatingSystem", [] { return Device::Get().operatingSystem; })
        .StaticProperty("processorCount", [] { return Device::Get().processorCount; })
        .StaticProperty("systemMemorySize", [] { return Device::Get().memoryMegabytes; });
}

void BindPreferences(script::Module& module) {
    // GetInt and GetFloat receive 0 when the last argument is left out. GetString is bound without
    // a default.
    module.Library("OrvoEngine.PlayerPrefs")
        .Function("GetString", Preferences::GetString)
        .Function("GetInt", Preferences::GetInt)
        .Defaults(0)
        .Function("GetFloat", Preferences::GetFloat)
        .Defaults(0)
        .Function("SetString", Preferences::SetString)
        .Function("SetInt", Preferences::SetInt)
        .Function("SetFloat", Preferences::SetFloat)
        .Function("HasKey", Preferences::HasKey)
        .Function("DeleteKey", Preferences::DeleteKey)
        .Function("DeleteAll", Preferences::DeleteAll);
}

const RegisterBinding kApplicationBinding(BindApplication);
const RegisterBinding kPreferencesBinding(BindPreferences);

}  // namespace
