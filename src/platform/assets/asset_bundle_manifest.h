#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/asset.h"
#include "platform/scene/fields/fields.h"

namespace engine {

/// Lists every bundle and what it depends on. All names are full names, in a stable order; an unknown bundle has no
/// dependencies.
class AssetBundleManifest : public Asset {
public:
    using Names = std::vector<std::string>;

    static constexpr std::string_view kAssetName = "AssetBundleManifest";
    static constexpr std::string_view kFileSuffix = ".manifest.json";

    static void Describe(Fields<AssetBundleManifest>& fields);

    Names GetAllAssetBundles() const;
    Names GetAllAssetBundlesWithVariant() const;
    const Names& GetDirectDependencies(std::string_view bundle) const;
    /// Also those of its dependencies, each once.
    Names GetAllDependencies(std::string_view bundle) const;

private:
    std::map<std::string, Names, std::less<>> m_Bundles;
};

}  // namespace engine
