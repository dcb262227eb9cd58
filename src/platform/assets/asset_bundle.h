#pragma once

#include <filesystem>
#include <memory>

#include "platform/assets/asset_store.h"
#include "platform/assets/bundle_index.h"
#include "platform/os/zip_archive.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/game_object.h"

namespace engine {

class AssetBundle;

/// A bundle being opened. Dropping the request gives the work up.
struct BundleRequest : AsyncOperation {
    std::shared_ptr<AssetBundle> bundle;  // none when it failed
};

/// Assets being loaded. Dropping the request gives the work up.
struct AssetRequest : AsyncOperation {
    std::vector<Ref<Object>> assets;  // empty when there are none
};

/// An open bundle. While it is open, its scenes load by name and other bundles' references to it resolve. Names
/// ignore case, and repeated loads give the same object. What is damaged is logged and gives none; what is missing
/// just gives none. Letting go of the bundle is `Unload(false)`.
class AssetBundle final : public AssetStore, public std::enable_shared_from_this<AssetBundle> {
public:
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file);
    static std::shared_ptr<AssetBundle> LoadFromMemory(Bytes bytes);
    static std::shared_ptr<BundleRequest> LoadFromFileAsync(std::filesystem::path file);
    static std::shared_ptr<BundleRequest> LoadFromMemoryAsync(Bytes bytes);

    /// Throws on damage; the functions above are the ones to use.
    explicit AssetBundle(ZipReader archive);

    /// The full name that it was packed under, whatever its file is called.
    const std::string& GetName() const { return m_Name; }
    bool HasScenes() const { return !m_Index.scenes.empty(); }
    bool HasScene(std::string_view name) const { return FindItem(m_Index.scenes, name); }
    bool Contains(std::string_view name) const { return FindItem(m_Index.assets, name); }

    /// Among assets of one name, a template comes first. The asset named like its file answers to the file's whole
    /// name too: a model to "Tree.glb".
    Ref<Object> LoadAsset(std::string_view name, ObjectKind kind = ObjectKind::Of<Object>());
    std::vector<Ref<Object>> LoadAllAssets(ObjectKind kind = ObjectKind::Of<Object>());
    template <class T>
    Ref<T> LoadAsset(std::string_view name) {
        return LoadAsset(name, ObjectKind::Of<T>()).template As<T>();
    }
    std::shared_ptr<AssetRequest> LoadAssetAsync(std::string name, ObjectKind kind = ObjectKind::Of<Object>());
    std::shared_ptr<AssetRequest> LoadAllAssetsAsync(ObjectKind kind = ObjectKind::Of<Object>());

    /// The roots of a scene, as fresh templates. Throws.
    std::vector<Ref<GameObject>> ReadScene(std::string_view name);

    /// Closes the bundle, which then holds nothing. Copies of its templates survive either way.
    void Unload(bool destroyLoadedAssets);

    std::string SourceOf(const std::string& path) const override;
    std::optional<Bytes> ReadFile(const std::string& path, AssetFile::Purpose purpose) override;
    Ref<Object> Resolve(const AssetReference& reference, const AssetFile& referrer) override;

private:
    static const BundleIndex::Item* FindItem(const std::vector<BundleIndex::Item>& items, std::string_view name);

    std::vector<std::string> ListFiles() const override;
    std::vector<NamedAsset> TryLoadFile(std::string_view path, ObjectKind kind);
    std::vector<std::shared_ptr<AssetBundle>> BundlesInReach();

    std::optional<ZipReader> m_Archive;
    Bytes m_IndexText;
    BundleIndex m_Index;
    std::string m_Name;
};

}  // namespace engine
