#pragma once

#include <filesystem>
#include <string>

/// The packed sample, which the build puts beside the programs' folder.
namespace SampleGame {

std::filesystem::path Package();
std::filesystem::path Mirror();
/// The mirror as a "file://" address that ends in "/".
std::string MirrorUrl();

/// The seconds of game time within which the client must be up.
inline constexpr double kStartUpSeconds = 120;

}  // namespace SampleGame
