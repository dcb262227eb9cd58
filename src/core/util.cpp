/*
 * Gives native code and scripts short calls to the script engine, the device state, the clock, the
 * standard folders and files. The functions keep no state of their own and leave the work to the
 * platform and launch services.
 */
#include "core/util.h"

#include "core/lua/lua_manager.h"
#include "launch/files/md5_job.h"
#include "launch/update/asset_bundle_md5.h"
#include "platform/assets/resources.h"
#include "platform/os/clocks.h"
#include "platform/os/crypto.h"
#include "platform/os/device.h"
#include "platform/os/files.h"
#include "platform/os/roots.h"

using namespace engine;

namespace OrvoFramework {

// Joins the two names into one, so "Game" and "Start" become "Game.Start". The result is also none
// while there is no script manager.
std::optional<LuaValues> Util::CallMethodWith(std::string_view module, std::string_view func, const LuaValues& args) {
    const Ref<LuaManager> lua = LuaManager::GetInst();
    if (!lua) return std::nullopt;
    return lua->CallFunction(std::string(module) + "." + std::string(func), args);
}

void Util::ClearMemory() {
    Resources::UnloadUnused();
    if (const auto lua = LuaManager::GetInst()) lua->LuaGC();
}

std::string Util::GetVersionCodeOrBuildNumber() {
    return std::to_string(Device::Get().versionCode);
}

// Every state except NotReachable counts, so this can be true while IsWifi is false.
bool Util::NetAvailable() {
    return Device::Get().reachability != NetworkReachability::NotReachable;
}

bool Util::IsWifi() {
    return Device::Get().reachability == NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::int64_t Util::GetTime() {
    return Clocks::EpochMilliseconds();
}

std::string Util::DataPath() {
    return Roots::Product().string() + "/";
}

std::string Util::GetRelativePath() {
    return "file:///" + DataPath();
}

std::string Util::AppContentPath() {
    return Roots::Package().string() + "/";
}

std::string Util::GetFileText(const std::string& path) {
    return Files::ReadText(path);
}

std::string Util::md5file(const std::string& file, std::int64_t& size) {
    size = AssetBundleMD5::GetFileSize(file);
    return MD5Job::GenerateFileMD5Cached(file);
}

void Util::CheckAndDeleteAllFilesInDir(const std::string& path) {
    for (const auto& file : Files::List(path)) Files::Delete(file);
}

}  // namespace OrvoFramework
