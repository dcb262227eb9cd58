#pragma once

#include <filesystem>
#include <string>

#include "platform/os/signatures.h"

/// The packed sample, which the build puts beside the programs' folder.
namespace SampleGame {

std::filesystem::path Package();
std::filesystem::path Mirror();
/// The mirror as a "file://" address that ends in "/".
std::string MirrorUrl();
/// The key that the build made to sign the sample's mirror, which the sample's package trusts.
engine::SigningKey SigningKey();

/// The seconds of game time within which the client must be up.
inline constexpr double kStartUpSeconds = 120;

}  // namespace SampleGame
