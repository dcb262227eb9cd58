/*
 * Tracks open bundles through weak pointers, so being listed here keeps none of them open, and
 * finds the latest one that fits a name or a scene. The packaged bundle is apart: it is opened on
 * demand and held by a strong pointer until ForgetPackaged. Constructing OpenBundles also gives
 * the scene manager a source that asks it for scenes.
 */
#include "platform/assets/open_bundles.h"

#include "platform/assets/bundle_names.h"
#include "platform/base/single.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"
#include "platform/scene/scene_manager.h"

namespace engine {
namespace {

class BundleScenes final : public SceneSource {
public:
    bool HasScene(const std::string& name) const override {
        return Single<OpenBundles>().FindWithScene(name) != nullptr;
    }

    std::vector<Ref<GameObject>> ReadScene(const std::string& name) override {
        const auto bundle = Single<OpenBundles>().FindWithScene(name);
        // HasScene may have been true earlier, but the bundle is looked up afresh and can have
        // gone since.
        if (!bundle) throw ContentError("the scene {0} is neither packaged nor in an open bundle", name);
        return bundle->ReadScene(name);
    }
};

}  // namespace

OpenBundles::OpenBundles() {
    Scenes().SetSource(std::make_shared<BundleScenes>());
}

void OpenBundles::Add(const std::shared_ptr<AssetBundle>& bundle) {
    std::erase_if(m_Bundles, [](const auto& known) { return known.expired(); });
    m_Bundles.push_back(bundle);
}

void OpenBundles::Remove(const AssetBundle& bundle) {
    std::erase_if(m_Bundles, [&](const auto& known) { return known.lock().get() == &bundle; });
}

int OpenBundles::Count() const {
    return static_cast<int>(std::ranges::count_if(m_Bundles, [](const auto& known) { return !known.expired(); }));
}

std::shared_ptr<AssetBundle> OpenBundles::FindLatest(const std::function<bool(const AssetBundle&)>& fits) const {
    // Add appends, so going backwards meets the bundle opened last first. The lock keeps it alive
    // while it is tested and returned.
    for (auto known = m_Bundles.rbegin(); known != m_Bundles.rend(); ++known) {
        if (auto bundle = known->lock(); bundle && fits(*bundle)) return bundle;
    }
    return nullptr;
}

std::shared_ptr<AssetBundle> OpenBundles::FindAnyVariant(std::string_view name) const {
    const std::string_view stem = BundleNames::Stem(name);
    // Both sides are cut to the stem, so a request for "ui/main.orvo3d.en" is also met by an open
    // "ui/main.orvo3d".
    return FindLatest([&](const AssetBundle& bundle) { return BundleNames::Stem(bundle.GetName()) == stem; });
}

std::shared_ptr<AssetBundle> OpenBundles::FindWithScene(std::string_view scene) {
    const auto packaged = Packaged();
    // The packaged bundle is passed over here and asked last, so that any other open bundle with
    // the scene goes before it, whatever the order of opening.
    const auto other =
        FindLatest([&](const AssetBundle& open) { return &open != packaged.get() && open.HasScene(scene); });
    if (other) return other;
    return packaged && packaged->HasScene(scene) ? packaged : nullptr;
}

std::shared_ptr<AssetBundle> OpenBundles::Packaged() {
    // An empty optional means not yet tried, while a null pointer inside it means that there is no
    // file, so the disk is not asked again. If opening throws, the optional stays empty and the
    // next call tries once more.
    if (!m_Packaged) {
        const std::filesystem::path file = Roots::Package() / kPackagedFileName;
        m_Packaged = Files::Exists(file) ? AssetBundle::LoadFromFile(file) : nullptr;
    }
    return *m_Packaged;
}

}  // namespace engine
