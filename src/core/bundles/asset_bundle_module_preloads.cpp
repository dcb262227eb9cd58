// The bundles that stay open from start-up on.
#include <algorithm>

#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/resource_manager.h"
#include "platform/assets/bundle_names.h"
#include "platform/base/strings.h"
#include "services/tables/json_manager.h"

using namespace engine;

namespace {

constexpr const char* kTemplateTable = "client/PrefabDict";
constexpr const char* kTextTablesStem = "lua_config_string";
constexpr std::array kOtherTableStems = {"lua_config_client", "lua_config_normal", "lua_config_proto", "lua_config_ui"};

/// Counts the answers that a routine still waits for. They may come after the routine was stopped.
class Answers {
public:
    AssetBundleModule::Done ExpectOne() {
        ++*m_Missing;
        return [missing = m_Missing] { --*missing; };
    }
    Wait WaitForAll() const {
        return WaitUntil([this] { return *m_Missing == 0; });
    }

private:
    std::shared_ptr<int> m_Missing = std::make_shared<int>(0);
};

}  // namespace

Routine AssetBundleModule::PreloadOnStart(Done _kCallBack) {
    Answers answers;
    StartRoutine(PreloadLua(answers.ExpectOne()));
    PreloadShader(answers.ExpectOne());
    StartRoutine(PreloadConfig(answers.ExpectOne()));
    PreloadSE(answers.ExpectOne());
    co_await answers.WaitForAll();
    if (_kCallBack) _kCallBack();
}

Routine AssetBundleModule::PreloadLua(Done _kCallBack) {
    Answers answers;
    for (const std::string& name : AssetBundleManifestObject->GetAllAssetBundles()) {
        if (Contains(name, "lua") && !Contains(name, "lua_config")) PreloadResident(name, answers.ExpectOne());
    }
    co_await answers.WaitForAll();
    _kCallBack();
}

void AssetBundleModule::PreloadShader(Done _kCallBack) {
    PreloadResident(BundleNames::Full("shader"), std::move(_kCallBack));
}

void AssetBundleModule::PreloadSE(Done _kCallBack) {
    PreloadResident(BundleNames::Full("se"), std::move(_kCallBack));
}

Routine AssetBundleModule::PreloadConfig(Done _kCallBack) {
    for (const std::string stem : kOtherTableStems) co_await PreloadTables(stem);
    LoadPrefabDict();
    GetLanguageGameSetting();
    const std::string textTables = kTextTablesStem;
    co_await PreloadTables(textTables);
    _kCallBack();
}

Routine AssetBundleModule::PreloadTables(std::string stem) {
    Answers answers;
    PreloadResident(BundleNames::Full(stem), answers.ExpectOne());
    co_await answers.WaitForAll();
}

void AssetBundleModule::PreloadResident(const std::string& _sAssetBundleName, Done _kCallBack) {
    // A game without sound effects, shaders or tables of some folder has no such bundle, and starts all the same. That
    // is no fault: a read from the bundle that is not there reports itself.
    if (std::ranges::count(AssetBundleManifestObject->GetAllAssetBundles(), RemapVariantName(_sAssetBundleName)) == 0) {
        Log::Info("[PreloadOnStart]the game has no {0}", _sAssetBundleName);
        _kCallBack();
        return;
    }
    LoadAssetBundleAsync(_sAssetBundleName, {}, LoadedABType::RESIDENT,
                         [_kCallBack](const Ref<Object>&) { _kCallBack(); });
}

void AssetBundleModule::LoadPrefabDict() {
    const std::string text = OrvoFramework::ResourceManager::LoadConfig(kTemplateTable).value_or("");
    m_PrefabDict.clear();
    RunGuarded(kTemplateTable, [&] { JsonManager::Deserialize(text, kTemplateTable).get_to(m_PrefabDict); });
}
