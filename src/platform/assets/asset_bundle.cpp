#include "platform/assets/asset_bundle.h"

#include <algorithm>

#include "platform/assets/asset_type.h"
#include "platform/assets/builtin_files.h"
#include "platform/assets/object_files.h"
#include "platform/assets/open_bundles.h"
#include "platform/base/single.h"
#include "platform/base/strings.h"
#include "platform/scene/routines/waits.h"

namespace engine {
namespace {

template <class Source>
std::shared_ptr<AssetBundle> Open(Source source, std::string_view description) {
    try {
        auto bundle = std::make_shared<AssetBundle>(ZipReader(std::move(source)));
        Single<OpenBundles>().Add(bundle);
        return bundle;
    } catch (const Error& error) {
        Log::Error("cannot open the bundle {0}: {1}", description, error.what());
        return nullptr;
    }
}

template <class Request>
Routine FinishNextFrame(std::weak_ptr<Request> pending, std::function<void(Request&)> work) {
    co_await NextFrame();
    if (const auto request = pending.lock()) {
        work(*request);
        request->Finish();
    }
}

template <class Request>
std::shared_ptr<Request> StartRequest(std::function<void(Request&)> work) {
    const auto request = std::make_shared<Request>();
    StartDetachedRoutine(FinishNextFrame<Request>(request, std::move(work)));
    return request;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& file) {
    return Open(file, file.native());
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(Bytes bytes) {
    return Open(std::move(bytes), "in memory");
}

std::shared_ptr<BundleRequest> AssetBundle::LoadFromFileAsync(std::filesystem::path file) {
    return StartRequest<BundleRequest>([file](BundleRequest& request) { request.bundle = LoadFromFile(file); });
}

std::shared_ptr<BundleRequest> AssetBundle::LoadFromMemoryAsync(Bytes bytes) {
    return StartRequest<BundleRequest>([bytes = std::move(bytes)](BundleRequest& request) mutable {
        request.bundle = LoadFromMemory(std::move(bytes));
    });
}

AssetBundle::AssetBundle(ZipReader archive)
    : m_Archive(std::move(archive)),
      m_IndexText(m_Archive->Read(BundleIndex::kEntryName)),
      m_Index(BundleIndex::Parse(AsText(m_IndexText))),
      m_Name(m_Index.name) {}

const BundleIndex::Item* AssetBundle::FindItem(const std::vector<BundleIndex::Item>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return EqualsIgnoreCase(item.name, name); });
    return found == items.end() ? nullptr : &*found;
}

std::vector<NamedAsset> AssetBundle::TryLoadFile(std::string_view path, ObjectKind kind) {
    const AssetType* type = AssetType::Of(path);
    if (type && !type->CanGive(kind)) return {};
    try {
        std::vector<NamedAsset> assets = LoadFile(std::string(path));
        std::erase_if(assets, [&](const NamedAsset& asset) { return !kind.accepts(*asset.object); });
        return assets;
    } catch (const ContentError& error) {
        Log::Error(error.what());
        return {};
    }
}

Ref<Object> AssetBundle::LoadAsset(std::string_view name, ObjectKind kind) {
    for (const BundleIndex::Item& item : m_Index.assets) {
        // A file's main asset answers to the file's whole name too, as a model is placed by "Tree.glb".
        const bool isFileName =
            EqualsIgnoreCase(item.path, name) && EqualsIgnoreCase(item.name, AssetType::WithoutSuffix(item.path));
        if (!isFileName && !EqualsIgnoreCase(item.name, name)) continue;
        for (const NamedAsset& asset : TryLoadFile(item.path, kind)) {
            if (EqualsIgnoreCase(asset.name, item.name)) return asset.object;
        }
    }
    return nullptr;
}

std::vector<Ref<Object>> AssetBundle::LoadAllAssets(ObjectKind kind) {
    std::vector<Ref<Object>> assets;
    for (const std::string& path : ListFiles()) {
        for (const NamedAsset& asset : TryLoadFile(path, kind)) assets.push_back(asset.object);
    }
    return assets;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string name, ObjectKind kind) {
    return StartRequest<AssetRequest>([self = shared_from_this(), name, kind](AssetRequest& request) {
        if (const Ref<Object> asset = self->LoadAsset(name, kind)) request.assets = {asset};
    });
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAllAssetsAsync(ObjectKind kind) {
    return StartRequest<AssetRequest>(
        [self = shared_from_this(), kind](AssetRequest& request) { request.assets = self->LoadAllAssets(kind); });
}

std::vector<Ref<GameObject>> AssetBundle::ReadScene(std::string_view name) {
    const BundleIndex::Item* scene = FindItem(m_Index.scenes, name);
    if (!scene) throw ContentError("{0} holds no scene {1}", m_Name, name);
    const std::string path(scene->path);
    AssetFile file(*this, path, ReadForLoader(path));
    return ReadSceneRoots(file);
}

void AssetBundle::Unload(bool destroyLoadedAssets) {
    m_Index = {};
    m_Archive.reset();
    ReleaseAssets(destroyLoadedAssets);
    if (OpenBundles* open = ExistingSingle<OpenBundles>()) open->Remove(*this);
}

std::vector<std::string> AssetBundle::ListFiles() const {
    std::vector<std::string> paths;
    for (const BundleIndex::Item& item : m_Index.assets) {
        if (paths.empty() || paths.back() != item.path) paths.emplace_back(item.path);
    }
    return paths;
}

std::string AssetBundle::SourceOf(const std::string& path) const {
    return m_Name + ":" + path;
}

std::optional<Bytes> AssetBundle::ReadFile(const std::string& path, AssetFile::Purpose) {
    const auto entry = m_Archive ? m_Archive->Find(path) : std::nullopt;
    return entry ? std::optional(m_Archive->Read(*entry)) : std::nullopt;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::BundlesInReach() {
    OpenBundles& open = Single<OpenBundles>();
    std::vector<std::shared_ptr<AssetBundle>> bundles = {shared_from_this()};
    for (const std::string_view dependency : m_Index.dependencies) bundles.push_back(open.FindAnyVariant(dependency));
    bundles.push_back(open.Packaged());
    std::erase(bundles, nullptr);
    return bundles;
}

Ref<Object> AssetBundle::Resolve(const AssetReference& reference, const AssetFile& referrer) {
    for (const auto& bundle : BundlesInReach()) {
        if (!reference.Allows(bundle->GetName())) continue;
        const std::vector<Match> matches = bundle->FindMatches(reference, referrer);
        if (!matches.empty()) return bundle->LoadMatch(matches.front(), reference);
    }
    const Ref<Object> builtIn = Single<BuiltinFiles>().TryResolve(reference, referrer);
    if (!builtIn) Log::Warning("{0}: no open bundle holds the {1}", referrer.GetSource(), reference.Describe());
    return builtIn;
}

}  // namespace engine
