/*
 * Implements the script-facing helpers that need more than a one-line forward: type lookup,
 * callbacks with data, timer points and word filtering. Each call fetches the managers and
 * services again, so nothing goes stale when one of them is replaced. GetType tries the classes
 * bound to the running Lua state first and falls back to the host's component types.
 */
#include "binding/core/lua_helper.h"

#include "binding/binding.h"
#include "platform/base/strings.h"
#include "platform/os/device.h"
#include "platform/script/lua_state.h"
#include "services/word_filter/word_filter.h"

using namespace engine;

namespace OrvoFramework {
namespace {

// Turns a delay into an absolute frame. The sum is made in 64 bits so that two large ints cannot
// overflow, and a negative result is raised to 0: frame 100 with delay 30 gives 130, frame 10 with
// delay -50 gives 0. The game manager and the named timer module must already exist.
double RegisterTimePoint(const char* timerName, int logicFrame, int delay) {
    const std::int64_t point = std::max<std::int64_t>(0, static_cast<std::int64_t>(logicFrame) + delay);
    return static_cast<double>(GameManager::GetInst()->GetGameModule<ScriptTimer>(timerName)->Register(point));
}

// A path counts only if it is listed in LuaBinder's table order. Before the Lua manager has a
// state there are no bindings to search, and the answer is null.
const script::ScriptType* FindOwnBoundClass(const std::string& path) {
    const Ref<LuaManager> lua = LuaManager::GetInst();
    const bool isOwn = std::ranges::count(LuaBinder::TableOrder(), path) > 0;
    return isOwn && lua && lua->GetState() ? lua->GetState()->GetBindings().FindType(path) : nullptr;
}

// The lookup uses only the last part of the path, so the full name is compared afterwards:
// Other.LuaBehaviour finds LuaBehaviour but is refused, because its qualified name differs. Types
// inside namespace engine are recognised by their mangled prefix and refused too.
const ComponentType* FindOwnComponent(const std::string& path) {
    constexpr std::string_view kMangledEngineNamespace = "N6engine";
    const ComponentType* type = ComponentType::Find(Split(path, '.').back());
    if (!type || std::string_view(type->GetKind().type->name()).starts_with(kMangledEngineNamespace)) return nullptr;
    return type->GetKind().GetName() == ReplaceAll(path, ".", "::") ? type : nullptr;
}

}  // namespace

LuaValue LuaHelper::GetType(const std::string& classname) {
    if (const auto* bound = FindOwnBoundClass(classname)) return LuaValue::Of(script::NativeRecord(bound, {}));
    // A component without a table passes by its name.
    const ComponentType* component = FindOwnComponent(classname);
    return component ? LuaValue(component->GetName()) : LuaValue();
}

void LuaHelper::OnCallLuaFunc(const Bytes& data, const LuaFunction& func) {
    if (func) func.Call(data);
    Log::Warning("OnCallLuaFunc length:>>{0}", data.size());
}

void LuaHelper::OnJsonCallFunc(const std::string& data, const LuaFunction& func) {
    if (func) func.Call(data);
}

void LuaHelper::LuaTraceback() {
    if (const auto lua = GetLuaManager()) lua->DoString("Debug.LogError(debug.traceback())");
}

// Counts from GetLogicFrame, whereas the scalable variant counts from GetBattleLogicFrame. With
// the two at 500 and 200, a delay of 30 gives 530 here and 230 there.
double LuaHelper::RegisterNormalTimePoint(int time_delay) {
    return RegisterTimePoint(ModuleName::NormalTimer, GetGameManager()->GetLogicFrame(), time_delay);
}

double LuaHelper::RegisterScalableTimePoint(int time_delay) {
    return RegisterTimePoint(ModuleName::ScalableTimer, GetGameManager()->GetBattleLogicFrame(), time_delay);
}

void LuaHelper::RegesiterTimerCallBack(ScriptTimer::OnTime call_back) {
    ScriptTimer::RegisterOnTimeCallback(std::move(call_back));
}

bool LuaHelper::HasFilterWord(std::string_view text) {
    return WordFilter::Instance().HasFilterWord(text);
}

std::string LuaHelper::FilterWord(std::string_view text, char16_t mask) {
    return WordFilter::Instance().Filter(text, mask);
}

// A name must pass both checks: HasNontext has to find nothing, and no filtered word may occur in
// it.
bool LuaHelper::IsValidName(std::string_view text) {
    return !WordFilter::Instance().HasNontext(text) && !HasFilterWord(text);
}

std::string LuaHelper::GetSystemLanguageName() {
    return Device::Get().systemLanguage;
}

}  // namespace OrvoFramework
