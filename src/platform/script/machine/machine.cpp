/*
 * Owns the Lua state and the handles that native code keeps to its values. Fixed registry slots
 * hold the shared tables and the Machine pointer, so any thread of the state leads back to its
 * machine. A Reference holds its value through a registry entry and its machine weakly; when it
 * goes, the entry is only noted, and the next Reference made on that machine frees it. Close makes
 * handles unusable at once, while the state itself lives until the last owner lets go.
 */
#include "platform/script/machine/machine.h"

#include "platform/script/live_references.h"
#include "platform/script/machine/guard.h"
#include "platform/script/machine/math_values.h"

namespace engine::script {
namespace {

// Counts over all machines together.
int liveReferences = 0;

std::string RunningScriptStack() {
    if (!runningThread) return {};
    luaL_traceback(runningThread, runningThread, nullptr, 0);
    // Copied before the pop, after which the collector may free the Lua string.
    const std::string stack = lua_tostring(runningThread, -1);
    lua_pop(runningThread, 1);
    // With no script on the stack there is only the heading.
    return stack.find('\n') == std::string::npos ? "" : stack;
}

// Must run before the first luaL_ref, which hands out the index after the registry's array length.
// Filling 1 to 36 with false, which counts as a value where nil would not, keeps its references
// clear of the slots, and PushSlot reports false as unfilled.
void ReserveSlots(lua_State* lua) {
    for (int slot = 1; slot < static_cast<int>(Slot::End); ++slot) {
        lua_pushboolean(lua, false);
        lua_rawseti(lua, LUA_REGISTRYINDEX, slot);
    }
}

void StoreWeakTable(lua_State* lua, Slot slot, const char* mode = "v") {
    lua_newtable(lua);
    lua_newtable(lua);
    lua_pushstring(lua, mode);
    lua_setfield(lua, -2, "__mode");
    lua_setmetatable(lua, -2);
    StoreSlot(lua, slot);
}

}  // namespace

// Pushes a value even when it returns false, so the caller has to pop it either way.
bool PushSlot(lua_State* lua, Slot slot) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, static_cast<int>(slot));
    return lua_toboolean(lua, -1);
}

void StoreSlot(lua_State* lua, Slot slot) {
    lua_rawseti(lua, LUA_REGISTRYINDEX, static_cast<int>(slot));
}

Machine::Machine(std::shared_ptr<ScriptReader> scriptReader) : reader(std::move(scriptReader)), m_Lua(luaL_newstate()) {
    if (!m_Lua) throw ScriptError("there is no memory for a Lua state");
    ReserveSlots(m_Lua);
    lua_pushlightuserdata(m_Lua, this);
    StoreSlot(m_Lua, Slot::Machine);
    StoreWeakTable(m_Lua, Slot::Objects);
    StoreWeakTable(m_Lua, Slot::Records);
    StoreWeakTable(m_Lua, Slot::Boxes, "k");
    CreateMathSlots(m_Lua);
    luaL_openlibs(m_Lua);
    Log::SetScriptStackProvider(RunningScriptStack);
    StartGuarding(m_Lua);
}

Machine::~Machine() {
    // Lua finalisers may still run inside lua_close; the other members of the machine are
    // destroyed only after this body.
    m_IsClosed = true;
    StopGuarding(m_Lua);
    lua_close(m_Lua);
}

Machine& Machine::Of(lua_State* lua) {
    // Native code on the direct route runs without a script thread.
    if (!lua) throw ScriptError("no script is running here");
    PushSlot(lua, Slot::Machine);
    auto* machine = static_cast<Machine*>(lua_touserdata(lua, -1));
    lua_pop(lua, 1);
    return *machine;
}

void Machine::Close() {
    m_IsClosed = true;
    reader->Dispose();
}

lua_State* Machine::CallingThread() const {
    // The running thread may belong to another machine, whose stack must not be used for calls
    // here.
    return runningThread && &Of(runningThread) == this ? runningThread : m_Lua;
}

void Machine::ReleaseDropped(lua_State* lua) {
    // The list is taken out first, so a handle dropped meanwhile goes into a fresh one instead of
    // changing the one being walked.
    for (const int reference : std::exchange(m_Dropped, {})) luaL_unref(lua, LUA_REGISTRYINDEX, reference);
}

std::shared_ptr<const Reference> Reference::To(lua_State* lua, int index) {
    return std::make_shared<const Reference>(lua, index);
}

Reference::Reference(lua_State* lua, int index)
    : m_LuaType(lua_type(lua, index)), m_Identity(lua_topointer(lua, index)) {
    Machine& machine = Machine::Of(lua);
    // Leaves the stack as it was, so a relative index such as -1 still names the same value below.
    machine.ReleaseDropped(lua);
    m_Machine = machine.weak_from_this();
    lua_pushvalue(lua, index);
    // For nil, luaL_ref stores nothing and returns LUA_REFNIL, which lua_rawgeti later reads as
    // nil and luaL_unref ignores.
    m_Reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    ++liveReferences;
}

Reference::~Reference() {
    --liveReferences;
    if (const auto machine = m_Machine.lock()) machine->Drop(m_Reference);
}

bool Reference::IsAlive() const {
    const auto machine = m_Machine.lock();
    return machine && !machine->IsClosed();
}

std::shared_ptr<Machine> Reference::Lock() const {
    if (!IsAlive()) throw ScriptError("the script value has been released: its Lua state is closed");
    return m_Machine.lock();
}

void Reference::Push(lua_State* lua) const {
    if (m_Machine.lock().get() != &Machine::Of(lua)) return lua_pushnil(lua);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, m_Reference);
}

bool Reference::IsSameValue(const Reference& other) const {
    // Compares ownership rather than locked pointers, so it also works after the machine is gone.
    const bool isSameMachine = !m_Machine.owner_before(other.m_Machine) && !other.m_Machine.owner_before(m_Machine);
    return isSameMachine && m_Identity == other.m_Identity;
}

int CountLiveReferences() {
    return liveReferences;
}

void PushHelper(lua_State* lua, const char* name) {
    PushSlot(lua, Slot::Helpers);
    lua_getfield(lua, -1, name);
    // Puts the function where the helpers table was, for a net push of one value.
    lua_replace(lua, -2);
}

LuaValue CallHelper(std::shared_ptr<Machine> machine, const char* name, std::initializer_list<LuaValue> arguments) {
    ScriptCall call(std::move(machine));
    PushHelper(call.State(), name);
    for (const LuaValue& argument : arguments) PushAny(call.State(), argument);
    call.Run();
    return call.Result<LuaValue>();
}

}  // namespace engine::script
