#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

inline EnumNames NamesOf(NetworkReachability) {
    using enum NetworkReachability;
    return {{"NotReachable", NotReachable},
            {"ReachableViaCarrierDataNetwork", ReachableViaCarrierDataNetwork},
            {"ReachableViaLocalAreaNetwork", ReachableViaLocalAreaNetwork}};
}

/// What is known of the machine and the installed application. It is read from the system on first use; the
/// application and tests may then change any of it until the engine shuts down.
struct Device {
    static Device& Get();
    Device();

    /// Shows a web address in the user's browser. Addresses come from servers, so any other is logged and refused
    /// (see `WhyNotWebAddress`).
    void OpenUrl(const std::string& url) const;

    std::string model;
    std::string operatingSystem;
    /// Stable for this machine, and of no use outside this application.
    std::string uniqueIdentifier;
    /// In English: "English", "ChineseSimplified", "ChineseTraditional", "Thai", ...; "Unknown" for the rest.
    std::string systemLanguage;
    int memoryMegabytes = 0;
    int processorCount = 1;
    int androidSdkVersion = 0;  // 0 on any other system
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    std::string applicationIdentifier = "org.orvo.client";
    int versionCode = 1;
    /// Asks the window to keep the screen awake.
    bool neverSleep = false;

    /// What `OpenUrl` hands an accepted address to.
    std::function<void(const std::string& url)> urlOpener;
};

/// The name of a locale's language, as `Device::systemLanguage` has it: "zh_TW.UTF-8" gives "ChineseTraditional".
std::string LanguageOfLocale(std::string_view locale);

/// The program's name and arguments.
std::vector<std::string> CommandLine();

/// The processor time that the calling thread has used.
double ThreadProcessorSeconds();

/// Asks for more of the processor for the calling thread. Without the right to that, nothing changes.
void RaiseThreadPriority();

}  // namespace engine
