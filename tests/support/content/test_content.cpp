/*
 * Writes source files into a temporary folder, packs them, installs the result as the package and
 * opens bundles from the mirror. Pack has to come before Open, which looks up dependencies in the
 * packed manifest.
 */
#include "support/content/test_content.h"

#include "pack/packer.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/bundle_names.h"
#include "platform/assets/open_bundles.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

using namespace engine;

TestContent& TestContent::Write(std::string_view path, std::string_view text) {
    Files::WriteUnsynced(Source() / path, AsBytes(text));
    return *this;
}

TestContent& TestContent::Pack() {
    // Bundles of the earlier pack are let go before their files are replaced.
    m_Open.clear();
    pack::Pack({Source()}, m_Folder.Path(), Key());
    Roots::Set(Package(), Roots::Data());
    Single<OpenBundles>().ForgetPackaged();
    return *this;
}

const SigningKey& TestContent::Key() {
    // Made on first use and kept for the whole process, so separate contents share one key.
    static const SigningKey key = SigningKey::Generate();
    return key;
}

std::string TestContent::PackErrors() {
    try {
        Pack();
        return {};
    } catch (const ContentError& error) {
        return error.what();
    }
}

std::shared_ptr<AssetBundle> TestContent::Open(std::string_view name) {
    const std::vector<std::string> parts = Split(ToLower(name), '@');
    const std::string fullName = BundleNames::Full(parts[0], parts.size() > 1 ? parts[1] : "");

    const auto manifestBundle = AssetBundle::LoadFromFile(BundleFile(BundleNames::kPlatform));
    if (!manifestBundle) throw Error("the content is not packed");
    auto names =
        manifestBundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::kAssetName)->GetAllDependencies(fullName);
    // The names are a copy, so they outlive the manifest.
    manifestBundle->Unload(true);

    names.push_back(fullName);
    for (const std::string& needed : names) {
        // A failed load leaves null, which is tried again next time. Only the bundle asked for
        // throws when absent, not one it depends on.
        if (!m_Open[needed]) m_Open[needed] = AssetBundle::LoadFromFile(BundleFile(needed));
    }
    if (!m_Open[fullName]) throw Error("the content has no bundle {0}", fullName);
    return m_Open[fullName];
}

std::filesystem::path TestContent::BundleFile(std::string_view fullName) const {
    return Mirror() / BundleNames::kPlatform / fullName;
}
