/*
 * Prepares a new machine: it installs native helpers, runs the built-in Lua scripts that take
 * them, and binds the basic libraries and types. InstallBuiltins sets the order, with the helpers
 * first, then the bindings, then the scripts that follow Module::Install. Script files and
 * built-in sources both go through Compile, which turns a syntax error into a ScriptError. The
 * bound functions get no machine argument, so they find theirs through the running thread.
 */
#include "platform/script/machine/builtins.h"

#include "platform/base/strings.h"
#include "platform/script/machine/box.h"
#include "platform/script/machine/guard.h"
#include "platform/script/machine/native_stack.h"

namespace engine::script {
namespace {

/// What the value is, as the errors of native members name it, for the members that are written in Lua.
int DescribeForScripts(lua_State* lua) {
    // Leaves exactly one value: extra arguments are dropped and a missing one becomes nil.
    lua_settop(lua, 1);
    PushString(lua, DescribeValue(lua, 1));
    return 1;
}

int CheckNativeStackForScripts(lua_State* lua) {
    CheckNativeStack(lua);
    return 0;
}

int GuardAgain(lua_State* lua) {
    // Guards the main thread, even when the caller is a coroutine.
    StartGuarding(Machine::Of(lua).MainThread());
    return 0;
}

/// The userdata of the object that the last direct call gave back (binder/direct.h).
int PushDirectObject(lua_State* lua) {
    // The exchange clears the pending object, so a second call cannot push it again.
    PushObject(lua, std::exchange(directObject, nullptr));
    return 1;
}

// The empty last entry ends the list for luaL_register.
constexpr luaL_Reg kBoxFunctions[] = {
    {"release", ReleaseBox}, {"compare", CompareBoxes}, {"toText", BoxToString}, {"refresh", RefreshBox}, {}};

void InstallHelpers(const std::shared_ptr<Machine>& machine) {
    const StackScope scope(machine);
    lua_State* lua = scope.State();
    lua_newtable(lua);
    // The same table is kept by this reference for the scripts below and stored in the Helpers
    // slot for native code, so functions added through either are seen by both.
    const LuaTable helpers(Reference::To(lua, -1));
    lua_pushcfunction(lua, DescribeForScripts);
    lua_setfield(lua, -2, "describeValue");
    lua_pushcfunction(lua, PushDirectObject);
    lua_setfield(lua, -2, "pushDirectObject");
    lua_pushcfunction(lua, CheckNativeStackForScripts);
    lua_setfield(lua, -2, "checkNativeStack");
    lua_pushcfunction(lua, GuardAgain);
    lua_setfield(lua, -2, "guardAgain");
    StoreSlot(lua, Slot::Helpers);
    lua_newtable(lua);
    // With a null name, luaL_register fills the table on top of the stack and creates no global.
    luaL_register(lua, nullptr, kBoxFunctions);
    const LuaTable boxes(Reference::To(lua, -1));

    RunBuiltinScript(machine, "helpers", {helpers});
    RunBuiltinScript(machine, "native_calls", {helpers});
    RunBuiltinScript(machine, "integers", {helpers});
    RunBuiltinScript(machine, "classes", {helpers, boxes});
    // The "direct" script gets the very tables that ReplaceWithBox writes to, so boxes made later
    // show up in them.
    PushSlot(lua, Slot::Boxes);
    const LuaTable ourUserdata(Reference::To(lua, -1));
    PushSlot(lua, Slot::Objects);
    RunBuiltinScript(machine, "direct", {helpers, ourUserdata, LuaTable(Reference::To(lua, -1))});
}

// None means only that the file could not be read; a file with a syntax error still throws from
// Compile.
std::optional<LuaFunction> TryLoadScriptFile(const std::shared_ptr<Machine>& machine, const std::string& fileName) {
    const auto content = machine->reader->ReadFile(fileName);
    if (!content) return std::nullopt;
    return Compile(machine, WithoutByteOrderMark(AsText(*content)), ScriptReader::WithExtension(fileName));
}

// Needs runningThread to be set, which TryCall does for the length of each call from a script.
std::shared_ptr<Machine> RunningMachine() {
    return Machine::Of(runningThread).shared_from_this();
}

/// The compiled script, or the text that says where it was looked for, as `require` expects of a loader.
LuaValue FindScript(const std::string& fileName) {
    const auto machine = RunningMachine();
    const auto script = TryLoadScriptFile(machine, fileName);
    return script ? LuaValue(*script) : LuaValue(machine->reader->FindFileError(fileName));
}

template <LogLevel kLevel>
void LogValue(const LuaValue& message) {
    // Strings are logged as they are, and any other value goes through the "toText" helper first.
    Log::Write(kLevel,
               message.IsString() ? message.AsString() : CallHelper(RunningMachine(), "toText", {message}).AsString());
}

void BindGlobals(Module& module) {
    // Reading the argument does the work: a name, a class table or a type is already resolved to a
    // ScriptType, which is passed on by pointer and not copied.
    module.Library("").Function("typeof", [](const ScriptType& type) { return &type; });
    module.Library("Debug")
        .Function("Log", LogValue<LogLevel::Info>)
        .Function("LogWarning", LogValue<LogLevel::Warning>)
        .Function("LogError", LogValue<LogLevel::Error>);
    // The conversion happens while the argument is read as a 64-bit integer, so the body only
    // hands it back.
    module.Library("int64").Function("new", [](std::int64_t value) { return value; });
    module.Library("uint64").Function("new", [](std::uint64_t value) { return value; });
    module.Library("Runtime.Scripts").Function("Find", FindScript);
}

void BindTypes(Module& module) {
    // Name is the last part of the path: "OrvoEngine.Object" gives "Object".
    module.Class<ScriptType>("Runtime.Type")
        .Property("FullName", [](const ScriptType& type) { return type.path; })
        .Property("Name", [](const ScriptType& type) { return Split(type.path, '.').back(); });
    // Asks for the class of the object itself, so a derived object reports its own type even when
    // the method is found on the base.
    module.Class<Object>("OrvoEngine.Object").Method("GetType", [](const Object& object) {
        return Machine::Of(runningThread).bindings.ClassOf(object).type.get();
    });
}

}  // namespace

// All bindings must be declared before Install. The profiler is only compiled here; "loading"
// receives it as a function and decides when it runs.
void InstallBuiltins(const std::shared_ptr<Machine>& machine) {
    InstallHelpers(machine);
    Module& module = machine->bindings;
    BindGlobals(module);
    BindTypes(module);
    BindLists(module);
    BindCallbackValues(module);
    module.Install();
    RunBuiltinScript(machine, "types", {});
    RunBuiltinScript(machine, "loading", {LoadBuiltinScript(machine, "profiler")});
}

LuaFunction Compile(const std::shared_ptr<Machine>& machine, std::string_view chunk, std::string_view chunkName) {
    const StackScope scope(machine);
    lua_State* lua = scope.State();
    // The "@" makes Lua print the name as it is.
    const std::string name = "@" + std::string(chunkName);
    // The length is passed along, so the chunk needs no terminating null. The chunk is only
    // compiled, not run.
    if (luaL_loadbuffer(lua, chunk.data(), chunk.size(), name.c_str()) != LUA_OK) {
        // The message is an argument and not the format, since it quotes script text that may
        // contain braces.
        throw ScriptError("{0}", lua_tostring(lua, -1));
    }
    return LuaFunction(Reference::To(lua, -1));
}

LuaFunction LoadScriptFile(const std::shared_ptr<Machine>& machine, const std::string& fileName) {
    if (const auto script = TryLoadScriptFile(machine, fileName)) return *script;
    throw ScriptError("cannot open {0}:{1}", fileName, machine->reader->FindFileError(fileName));
}

}  // namespace engine::script
