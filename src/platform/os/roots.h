#pragma once

#include <filesystem>

/// The folders the client works in. All are absolute and end without a slash.
namespace engine::Roots {

/// The installed package, which is only read. By default "package" beside the program's own folder.
const std::filesystem::path& Package();
/// Writable data. By default "orvo" under XDG_DATA_HOME.
const std::filesystem::path& Data();
/// The product's own folder inside `Data`: downloads and caches.
std::filesystem::path Product();

/// Call it before the engine starts. An empty path takes the default. Throws `PathError` when one folder contains the
/// other, since clearing a cache could then reach the package.
void Set(const std::filesystem::path& package, const std::filesystem::path& data);

/// The folder of the running program.
std::filesystem::path Program();

}  // namespace engine::Roots
