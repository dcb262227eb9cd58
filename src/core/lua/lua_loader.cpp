/*
 * Finds the bytes of a script by name: server scripts are refused first, then the resource manager
 * is asked, then the bundles added by hand. With `beZip` off, the base class reads the file
 * instead and the added bundles play no part.
 */
#include "core/lua/lua_loader.h"

#include "core/app_const.h"
#include "core/bundles/resource_manager.h"
#include "core/util.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/base/strings.h"
#include "platform/os/files.h"
#include "platform/os/safe_path.h"

using namespace engine;

namespace OrvoFramework {
namespace {

constexpr std::string_view kServerSuffixes[] = {"_GS", "_GC", "_LS", "_C2S", "_S"};

bool IsServerScript(const std::string& fileName) {
    // Upper case makes the test ignore case: "login_gs" becomes "LOGIN_GS" and ends with "_GS".
    const std::string name = ToUpper(fileName);
    return std::ranges::any_of(kServerSuffixes, [&](std::string_view suffix) { return name.ends_with(suffix); });
}

}  // namespace

bool LuaLoader::is64 = false;
const ClassState kLuaLoaderState(LuaLoader::is64);

LuaLoader::LuaLoader() {
    is64 = sizeof(void*) == sizeof(std::uint64_t);
    beZip = true;
}

std::optional<Bytes> LuaLoader::ReadFile(const std::string& fileName) {
    if (IsServerScript(fileName)) throw ScriptError("can't read {0}: invalid client file", fileName);
    if (!beZip) return ScriptReader::ReadFile(fileName);
    const std::optional<Bytes> script = ResourceManager::LoadLuaFile(fileName);
    return script ? script : ReadFromAddedBundle(fileName);
}

void LuaLoader::AddBundle(const std::string& bundleName) {
    const std::string name = ToLower(bundleName);
    const auto file = PathInside(Util::DataPath(), name);
    const auto bundle = Files::Exists(file) ? AssetBundle::LoadFromMemory(Files::Read(file)) : nullptr;
    // The key is the lower-case name without "lua/" and the bundle extension, the form that
    // `ReadFromAddedBundle` looks up. A file that is missing or does not load leaves the map as it
    // was.
    if (bundle) m_AddedBundles[ReplaceAll(ReplaceAll(name, "lua/", ""), AppConst::ExtName, "")] = bundle;
}

std::optional<Bytes> LuaLoader::ReadFromAddedBundle(const std::string& fileName) const {
    // When `WithExtension` gives "UI/Main.lua", the parts are "lua", "UI" and "Main.lua": the key
    // becomes "lua_ui" and the asset "Main.lua.bytes", which keeps its case.
    std::vector<std::string> path = Split("lua/" + WithExtension(fileName), '/');
    const std::string assetName = path.back() + ".bytes";
    path.pop_back();
    const auto bundle = m_AddedBundles.find(ToLower(Join(path, "_")));
    const auto script = bundle == m_AddedBundles.end() ? nullptr : bundle->second->LoadAsset<TextAsset>(assetName);
    return script ? std::optional(script->GetBytes()) : std::nullopt;
}

}  // namespace OrvoFramework
