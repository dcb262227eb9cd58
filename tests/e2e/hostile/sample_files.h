#pragma once

#include "platform/assets/asset_bundle.h"

/// The bundle files of the sample's package.
std::vector<std::filesystem::path> ListSampleBundles();
std::vector<engine::ZipEntry> ReadEntries(const std::filesystem::path& bundle);

/// Holds all of them open, beside whatever the client has opened, so that every reference resolves.
struct OpenSampleBundles {
    OpenSampleBundles();

    std::map<std::string, std::shared_ptr<engine::AssetBundle>> byFile;
};
