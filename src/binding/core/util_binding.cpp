/*
 * Publishes the functions of Util to scripts as the class OrvoFramework.Util. BindUtil makes the
 * class table and hands it to three helpers, which add names to it by theme. Plain functions are
 * bound by address, and overloaded ones go through Pick. Wrappers stand in where the C++ signature
 * does not suit a script, as with an out parameter. The constant at the end passes BindUtil to
 * RegisterBinding during static initialisation.
 */
#include "binding/binding.h"
#include "core/util.h"

using namespace engine;
using namespace OrvoFramework;

namespace {

// Trailing script arguments arrive as one Variadic and are forwarded unchanged. The optional
// result can hold no list at all, which differs from holding an empty one.
std::optional<LuaValues> CallMethod(std::string_view module, std::string_view func, const Variadic& args) {
    return Util::CallMethodWith(module, func, args);
}

std::pair<std::string, std::int64_t> DigestAndSize(const std::string& file) {
    // Starts at zero so that the pair has a defined second value even when md5file leaves it
    // unwritten.
    std::int64_t size = 0;
    // The call writes size through a reference, so it has to finish before the pair reads size.
    const std::string digest = Util::md5file(file, size);
    return {digest, size};
}

void BindApplicationHelpers(script::TableBuilder<Util> table) {
    // The name md5file leads to the wrapper above, so a script receives two results, the digest
    // and then the size.
    table.Function("CallMethod", CallMethod)
        .Function("md5file", DigestAndSize)
        .Function("GetTime", Util::GetTime)
        .Function("ClearMemory", Util::ClearMemory)
        .Function("GetRelativePath", Util::GetRelativePath)
        .Function("GetFileText", Util::GetFileText)
        .Function("AppContentPath", Util::AppContentPath)
        .Function("CheckRuntimeFile", Util::CheckRuntimeFile)
        .Function("CheckEnvironment", Util::CheckEnvironment)
        .Function("CheckAndDeleteAllFilesInDir", Util::CheckAndDeleteAllFilesInDir)
        .Function("GetVersionCodeOrBuildNumber", Util::GetVersionCodeOrBuildNumber)
        .StaticProperty("DataPath", Util::DataPath)
        .StaticProperty("NetAvailable", Util::NetAvailable)
        .StaticProperty("IsWifi", Util::IsWifi);
}

void BindTextHelpers(script::TableBuilder<Util> table) {
    // Random is overloaded, so its bare name would be ambiguous and Pick selects by parameter
    // types. Int, Float and Long take the raw value, and convert it inside ReadArgument, which is
    // told that it is argument 1.
    table.Function("Random", Pick<int, int>(&Util::Random))
        .Function("Random", Pick<float, float>(&Util::Random))
        .Function("Int",
                  [](const LuaValue& value) { return script::ReadArgument(1, [&] { return Util::Int(value); }); })
        .Function("Float",
                  [](const LuaValue& value) { return script::ReadArgument(1, [&] { return Util::Float(value); }); })
        .Function("Long",
                  [](const LuaValue& value) { return script::ReadArgument(1, [&] { return Util::Long(value); }); })
        .Function("Uid", Util::Uid)
        .Function("md5", Util::md5)
        .Function("VersionCompare", Util::VersionCompare)
        .Function("ConvertSecondToString", Util::ConvertSecondToString)
        .Function("ConvertSecondToFormatString", Util::ConvertSecondToFormatString)
        .Function("GetFileExtName", Util::GetFileExtName)
        .Function("EncryptBuff", Util::EncryptBuff)
        .Function("IsAbsoluteHttpPath", Util::IsAbsoluteHttpPath);
}

void BindTreeHelpers(script::TableBuilder<Util> table) {
    table.Function("Child", Pick<const Ref<GameObject>&, std::string_view>(&Util::Child))
        .Function("Child", Pick<const Ref<Transform>&, std::string_view>(&Util::Child))
        .Function("Peer", Pick<const Ref<GameObject>&, std::string_view>(&Util::Peer))
        .Function("Peer", Pick<const Ref<Transform>&, std::string_view>(&Util::Peer))
        .Function("GetOrAddComponent", Pick<const Ref<GameObject>&, const ComponentType&>(&Util::GetOrAddComponent))
        .Function("GetOrAddComponent", Pick<std::string_view, const ComponentType&>(&Util::GetOrAddComponent))
        .Function("ClearChild", Pick<const Ref<GameObject>&>(&Util::ClearChild))
        .Function("ClearChild", Pick<const Ref<Transform>&>(&Util::ClearChild))
        .Function("FindObjectInChildren", Util::FindObjectInChildren)
        .Function("FindInChildren", Util::FindInChildren)
        .Function("TouchObjectbyName", Util::TouchObjectbyName)
        .Function("SetLayer", Util::SetLayer)
        .Function("GetOrCreateObjByPath", Util::GetOrCreateObjByPath)
        .Function("GetGameObjectNodePath", Util::GetGameObjectNodePath)
        .Function("SetAllSubNodeComponentsState", Util::SetAllSubNodeComponentsState);
}

void BindUtil(script::Module& module) {
    // The helpers take the builder by value and return nothing, so their additions must land in
    // the table that the copies share.
    const auto table = module.Class<Util>("OrvoFramework.Util").Constructor<>();
    BindApplicationHelpers(table);
    BindTextHelpers(table);
    BindTreeHelpers(table);
}

const RegisterBinding kUtilBinding(BindUtil);

}  // namespace
