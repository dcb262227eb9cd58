// Start, reset and the choice of variants.
#include "core/bundles/asset_bundle_module.h"

#include <algorithm>

#include "core/bundles/asset_bundle_download.h"
#include "core/bundles/asset_bundle_log.h"
#include "launch/client.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "platform/scene/scene_manager.h"
#include "services/language/language_mgr.h"

using namespace engine;

namespace {

const RegisterComponent<AssetBundleModule> kAssetBundleModuleType("AssetBundleModule");

}  // namespace

std::string AssetBundleModule::BaseDownloadingURL;
AssetBundleReleaseMode AssetBundleModule::ReleaseMode = AssetBundleReleaseMode::IMMEDIATELY;
Ref<AssetBundleModule> AssetBundleModule::instance;
std::unordered_map<std::string, std::string> AssetBundleModule::abFileNameDict;
const ClassState AssetBundleModule::kClassState(BaseDownloadingURL, ReleaseMode, instance, abFileNameDict);

void AssetBundleModule::Initialize() {
    if (!instance) {
        instance = GameObject::Create("AssetBundleModule")->AddComponent<AssetBundleModule>();
        KeepAcrossScenes(instance->gameObject());
        Log::Info("[AssetBundleModule.Initialize]Initialize instance");
    }
    // The reset must come first: it empties the variant slots and the list of bundles with
    // variants, which the next two calls fill again. The language slot stays empty until
    // GetLanguageGameSetting runs.
    instance->AssetBundleModuleReset();
    instance->SetAssetBundleManifestObject(ResourceUpdateModule::GetMainBundleManifest());
    instance->ChooseVariants();

    const auto& hasHighMemory = Single<BundleHooks>().hasHighMemory;
    ReleaseMode =
        hasHighMemory && hasHighMemory() ? AssetBundleReleaseMode::DELAY : AssetBundleReleaseMode::IMMEDIATELY;

    if (!instance->AssetBundleManifestObject) {
        // A downloaded manifest is stored only while the server counts as newer.
        ResourceUpdateModule::ChangeClientVersion2ServerNew();
        // The variants are chosen by now; the manifest adds the candidates for them once its
        // bundle is open.
        instance->DownLoadAssetBundle(std::string(BundleNames::kPlatform),
                                      [](LoadedAB& bundle) { instance->OnLoadManifestAsset(bundle); });
    }
    instance->AssetBundleModuleFinish();
}

// A hook or client field that is not set leaves its slot empty, which FitOf never matches. The
// config variant is kept as given, while the review ones are lowered.
void AssetBundleModule::ChooseVariants() {
    const auto& getConfigType = Single<BundleHooks>().getConfigType;
    SetConfigVariantName(getConfigType ? getConfigType() : "");
    if (GetConfigVariantName().empty()) Log::Warning("[AssetBundleModule.Initialize]config type is empty");
    SetReviewUIVariantName(Client::ResourceClientInfo().ReviewUI.value_or(""));
    SetReviewArtVariantName(Client::ResourceClientInfo().ReviewArtContent.value_or(""));
}

void AssetBundleModule::OnLoadManifestAsset(LoadedAB& bundle) {
    SetAssetBundleManifestObject(
        bundle.GetAsset(std::string(AssetBundleManifest::kAssetName)).As<AssetBundleManifest>());
}

// With none, the variant list is empty too, and names not yet remembered are merely lowered by
// RemapVariantName.
void AssetBundleModule::SetAssetBundleManifestObject(const Ref<AssetBundleManifest>& manifest) {
    AssetBundleManifestObject = manifest;
    m_kbundlesWithVariant = manifest ? manifest->GetAllAssetBundlesWithVariant() : std::vector<std::string>();
}

void AssetBundleModule::SetSourceAssetBundleURL(std::string path) {
    if (path.starts_with('/')) path.insert(0, "file://");
    if (!path.ends_with('/')) path += '/';
    BaseDownloadingURL = Format("{0}{1}/", path, BundleNames::kPlatform);
}

void AssetBundleModule::AssetBundleModuleReset() {
    IsResetting = true;
    StopAllRoutines();
    // The list is swapped for an empty one before its entries are ended, so a change to the member
    // meanwhile cannot disturb the loop. The open bundles below are treated alike.
    for (const auto& [name, download] : std::exchange(m_DownLoadList, {})) download->Clear();
    m_AssetBundleLoadList.clear();
    for (const auto& [name, bundle] : std::exchange(m_LoadedAssetBundles, {})) {
        // Set even on bundles that were requested with their assets to survive.
        bundle->UnloadMode = true;
        bundle->Unload(true);
    }
    m_DelayRemoveList.clear();
    m_AssetLoadList.clear();

    // The manifest, the template map and abFileNameDict are left as they are. IsResetting stays
    // true until AssetBundleModuleFinish.
    m_ActiveVariants = {};
    m_kbundlesWithVariant.clear();
    m_BundleToVariant.clear();
    m_bIsError = false;
    m_resLoadFinishAction = nullptr;
    AssetBundleLog::write();
}

void AssetBundleModule::SetReviewUIVariantName(std::string_view variant) {
    m_ActiveVariants[kReviewUISlot] = ToLower(variant);
}

void AssetBundleModule::SetReviewArtVariantName(std::string_view variant) {
    m_ActiveVariants[kReviewArtSlot] = ToLower(variant);
}

void AssetBundleModule::GetLanguageGameSetting() {
    SetLanguageVariantName(LanguageMgr::Instance().Variant());
}

std::string AssetBundleModule::GetABFileName(std::string_view, const std::string& name, std::string_view _sExt) {
    const auto [entry, isNew] = abFileNameDict.try_emplace(name, name);
    // Only a new entry gets the extension: "ui" asked with ".x" gives "ui.x", and asked later with
    // ".y" still gives "ui.x".
    if (isNew) entry->second += _sExt;
    return entry->second;
}

/// Lower is better; `kSlotCount` when no slot holds the variant.
size_t AssetBundleModule::FitOf(std::string_view variant) const {
    // An empty variant would otherwise equal a slot that is not set and count as a fit.
    if (variant.empty()) return kSlotCount;
    return std::ranges::find(m_ActiveVariants, variant) - m_ActiveVariants.begin();
}

std::string AssetBundleModule::RemapVariantName(const std::string& assetBundleName) {
    if (const auto known = m_BundleToVariant.find(assetBundleName); known != m_BundleToVariant.end())
        return known->second;

    const std::string lower = ToLower(assetBundleName);
    // A name that ends with the suffix is a base name as a whole; otherwise the part after the
    // last dot is taken as a variant and cut off. Without a dot the whole name remains.
    const size_t baseLength = assetBundleName.ends_with(BundleNames::kSuffix) ? lower.size() : lower.rfind('.');
    const std::string_view baseName = std::string_view(lower).substr(0, baseLength);

    const std::string* best = nullptr;
    size_t bestFit = kSlotCount;
    for (const std::string& candidate : m_kbundlesWithVariant) {
        // The last dot must directly follow the base name. For "ui.ab", 5 characters long,
        // "ui.ab.en" passes with its dot at 5, but "ui.abc.en" has it at 6 and is skipped.
        if (!candidate.starts_with(baseName) || candidate.rfind('.') != baseName.size()) continue;
        const size_t fit = FitOf(std::string_view(candidate).substr(baseName.size() + 1));
        // The first candidate is taken whatever its fit, later ones only if strictly better. With
        // fits of 4, 2 and 2 the second one wins.
        if (best && fit >= bestFit) continue;
        best = &candidate;
        bestFit = fit;
    }
    // This result is not remembered, so a variant list set later still counts for the name.
    if (!best) return lower;

    if (bestFit == kSlotCount) {
        Log::Error(
            "[RemapVariantName]Ambigious asset bundle variant chosen because there was no matching active variant: {0}",
            *best);
    }
    // A remembered name keeps its variant until the next reset, even if a slot changes, so fill
    // the slots before asking for names that depend on them.
    return m_BundleToVariant[assetBundleName] = *best;
}

std::vector<std::string> AssetBundleModule::GetDirectDependencies(const std::string& _sAssetBundleName) {
    std::vector<std::string> names;
    // The load of the manifest's own bundle comes through here while there is no manifest yet.
    if (!AssetBundleManifestObject) return names;
    for (const std::string& dependency : AssetBundleManifestObject->GetDirectDependencies(_sAssetBundleName)) {
        if (!dependency.empty()) names.push_back(RemapVariantName(dependency));
    }
    return names;
}
