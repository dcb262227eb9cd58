#pragma once

#include <string>

/// Starts the client inside a running engine. `orvo-client`, `script-runner` and the tests all boot it this way.
namespace ClientApp {

inline constexpr const char* kLauncherScene = "Scenes_Launcher";

struct Options {
    /// In place of the file servers that the package names.
    std::string mirrorUrl;
};

/// Begins the start-up, which goes on over the next frames. Throws when there is no package to start from, and when
/// another client, in this process or another, is using the data folder.
void Start(const Options& options = {});

/// Whether the start-up is over and the client waits for the player.
bool IsReady();

}  // namespace ClientApp
