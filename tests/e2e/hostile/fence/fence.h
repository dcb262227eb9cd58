#pragma once

#include <filesystem>

/// Keeps a run that calls everything with anything from harming the machine. Once it is up, the process changes files
/// only below one folder, starts no program, connects only to loopback and looks up no host name.
namespace Fence {

/// For good, and before any thread starts. `folder` also becomes the home, the temporary and the working folder.
/// False when the kernel cannot confine the process; nothing hostile may run then.
[[nodiscard]] bool Raise(const std::filesystem::path& folder);
bool IsUp();

}  // namespace Fence
