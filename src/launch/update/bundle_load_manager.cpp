#include "launch/update/bundle_load_manager.h"

#include "core/bundles/asset_bundle_module.h"
#include "launch/update/resource_update_module.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "services/my_component_ctrl.h"

using namespace engine;

namespace {

const RegisterComponent<BundleLoadManager> kBundleLoadManagerType("BundleLoadManager");

std::string_view AfterLastSlash(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

/// A start that no update screen has prepared runs from the package as it is.
void UsePackageUnlessDecided() {
    if (ResourceUpdateModule::GetClientVersionType() != ClientVersionNewType::None) return;
    ResourceUpdateModule::SetClientVersionType(ClientVersionNewType::SPathNew);
    ResourceUpdateModule::LoadSPathABManifestFile();
}

}  // namespace

Ref<BundleLoadManager> BundleLoadManager::m_instance;
const ClassState BundleLoadManager::kClassState(m_instance);

Ref<BundleLoadManager> BundleLoadManager::GetInst(const Ref<GameObject>& parent) {
    if (!m_instance)
        m_instance = MyComponentCtrl::Attach<BundleLoadManager>("_BundleLoadManager", true, parent, true, true);
    return m_instance;
}

void BundleLoadManager::ABLoadMgrInit(std::function<void()> onReady) {
    StartRoutine(Initialize(std::move(onReady)));
}

std::string BundleLoadManager::RealDownloadUrl() const {
    const std::string& url = Single<UpdateState>().Url;
    return url.empty() ? ResourceUpdateModule::SPath_Url() : url;
}

Routine BundleLoadManager::Initialize(std::function<void()> onReady) {
    UsePackageUnlessDecided();
    AssetBundleModule::SetSourceAssetBundleURL(RealDownloadUrl());
    AssetBundleModule::Initialize();
    const Ref<AssetBundleModule> module = AssetBundleModule::GetInst();
    co_await WaitUntil([&] { return static_cast<bool>(module->GetAssetBundleManifestObject()); });

    const auto isPreloaded = std::make_shared<bool>(false);
    const RoutineHandle preload = module->StartRoutine(module->PreloadOnStart([isPreloaded] { *isPreloaded = true; }));
    co_await WaitFor(preload);
    if (!*isPreloaded) co_return;  // the bundle module was reset meanwhile

    if (onReady) onReady();
    Log::Info("[BundleLoad]Initialize finish.");
}

Ref<GameObject> BundleLoadManager::InstantiateObject(const Ref<GameObject>& prefab, std::string name,
                                                     const Ref<Transform>& parent) {
    const Ref<GameObject> object = prefab ? Instantiate(*prefab, parent) : nullptr;
    if (!object) return nullptr;
    object->SetName(std::move(name));
    object->transform().SetLocalScale(Vector3::One());
    object->transform().SetLocalPosition(Vector3::Zero());
    object->transform().SetLocalRotation(Quaternion::Identity());
    return object;
}

std::string BundleLoadManager::FullABNameToShortABName(std::string_view fullName) {
    return ReplaceAll(AfterLastSlash(fullName), BundleNames::kSuffix, "");
}

std::string BundleLoadManager::FullAssetNameToShortAssetName(std::string_view fullName) {
    const std::string_view fileName = AfterLastSlash(fullName);
    return std::string(fileName.substr(0, fileName.rfind('.')));
}
