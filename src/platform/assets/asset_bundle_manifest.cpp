#include "platform/assets/asset_bundle_manifest.h"

#include <algorithm>

#include "platform/assets/asset_type.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/format.h"

namespace engine {
namespace {

void LoadManifest(AssetFile& file) {
    const Ref<AssetBundleManifest> manifest = file.Add(CreateAsset<AssetBundleManifest>());
    FieldsOf<AssetBundleManifest>().Read(*manifest, file.ReadJson());
    for (const std::string& bundle : manifest->GetAllAssetBundles()) {
        if (std::ranges::count(manifest->GetAllDependencies(bundle), bundle)) {
            file.Fail(Format("{0} depends on itself", bundle));
        }
    }
}

const RegisterAssetType<AssetBundleManifest> kManifestFiles({std::string(AssetBundleManifest::kFileSuffix)},
                                                            LoadManifest);

}  // namespace

void AssetBundleManifest::Describe(Fields<AssetBundleManifest>& fields) {
    fields.Add("bundles", &AssetBundleManifest::m_Bundles);
}

AssetBundleManifest::Names AssetBundleManifest::GetAllAssetBundles() const {
    Names names;
    for (const auto& [name, dependencies] : m_Bundles) names.push_back(name);
    return names;
}

AssetBundleManifest::Names AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    Names names = GetAllAssetBundles();
    std::erase_if(names, std::not_fn(BundleNames::HasVariant));
    return names;
}

const AssetBundleManifest::Names& AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    static const Names kNone;
    const auto found = m_Bundles.find(bundle);
    return found == m_Bundles.end() ? kNone : found->second;
}

AssetBundleManifest::Names AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    Names all = GetDirectDependencies(bundle);
    for (size_t i = 0; i < all.size(); ++i) {
        for (const std::string& dependency : GetDirectDependencies(all[i])) {
            if (!std::ranges::count(all, dependency)) all.push_back(dependency);
        }
    }
    return all;
}

}  // namespace engine
