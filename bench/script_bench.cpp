/*
 * Times calls from Lua into C++, through the engine's binder and through bindings written by hand
 * with the Lua C API. Each case is a line of Lua that RunLoop wraps in a loop of 10,000 rounds.
 * RunThroughBinder and by_hand::Run set up globals of the same names, so one line can run against
 * either. The first four cases share RunByHand as their yardstick, while those in kCases are each
 * compared with the same line run by hand.
 */
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include "binding/binding.h"
#include "platform/scene/engine.h"
#include "platform/script/lua_state.h"

namespace engine {
namespace {

constexpr int kCallsPerLoop = 10'000;
constexpr const char* kCallBody = "obj:Method(1)";

struct Counter {
    void Method(int amount) { total += amount; }
    // The remainder keeps the result between 0 and 9999, however long the benchmark runs.
    int GetTotal() const { return total % kCallsPerLoop; }

    // Unsigned, so that it wraps around when it overflows, which is undefined for a signed number.
    unsigned total = 0;
};

class Tally : public Component, public Counter {};
// Adds no members, so a call on it has to find the method in the class it derives from.
class DerivedTally : public Tally {};

void RunLoop(benchmark::State& state, LuaState& lua, std::string_view body) {
    // Copies the globals into locals, so the loop does not look them up by name each round. A
    // global that a setup lacks becomes nil: by hand there is no OrvoEngine, so Vector3 is nil and
    // Transform falls back to the global of that name.
    const std::string chunk = Format(
        "local obj, transform, Vector3, sum = obj, transform, OrvoEngine and OrvoEngine.Vector3, 0\n"
        "local go, parent, v, Transform = go, parent, v, OrvoEngine and OrvoEngine.Transform or Transform\n"
        "for i = 1, {0} do {1} end\n"
        "return sum",
        kCallsPerLoop, body);
    // Compiled once, outside the timing.
    const LuaFunction loop = lua.Load(chunk, "loop");
    for (auto _ : state) loop.Call();
    // Counts single rounds, so the rate is per call and not per run of the loop.
    state.SetItemsProcessed(state.iterations() * kCallsPerLoop);
}

void RunThroughBinder(benchmark::State& state, std::string_view body) {
    // Declared before the Lua state and therefore destroyed after it.
    const Engine engine(std::make_shared<VirtualClock>());
    Log::SetConsoleLevel(LogLevel::Warning);
    LuaState lua;
    lua.GetBindings()
        .Class<Tally, Component>("Tally")
        .Method("Method", Direct(&Tally::Method))
        .Property("total", Direct(&Tally::GetTotal));
    lua.GetBindings().Class<DerivedTally, Tally>("DerivedTally");
    LuaBinder::Bind(lua);

    const auto object = GameObject::Create();
    const auto parent = GameObject::Create("Parent");
    object->transform().SetParent(parent->transform());
    lua.SetGlobal("obj", object->AddComponent<DerivedTally>());
    lua.SetGlobal("transform", object->transform());
    lua.SetGlobal("go", object);
    lua.SetGlobal("parent", parent->transform());
    lua.SetGlobal("v", Vector3(0, 0, 1));
    RunLoop(state, lua, body);
}

int CallMethodByHand(lua_State* lua) {
    // Raises a Lua error unless the first argument is a userdata with the Counter metatable.
    static_cast<Counter*>(luaL_checkudata(lua, 1, "Counter"))->Method(static_cast<int>(luaL_checkinteger(lua, 2)));
    return 0;
}

/// The yardstick of all the cases: one method bound with the Lua C API, with a table as `__index`.
void RunByHand(benchmark::State& state) {
    LuaState lua;
    lua_State* raw = lua.GetRawState();
    // The counter lives in memory that Lua owns. It needs no __gc, since its destructor does
    // nothing. From here the stack holds the userdata, then the metatable, then the method table;
    // each call below pops what it stores, and the last one leaves the stack empty.
    new (lua_newuserdata(raw, sizeof(Counter))) Counter;
    luaL_newmetatable(raw, "Counter");
    lua_newtable(raw);
    lua_pushcfunction(raw, CallMethodByHand);
    lua_setfield(raw, -2, "Method");
    lua_setfield(raw, -2, "__index");
    lua_setmetatable(raw, -2);
    lua_setglobal(raw, "obj");
    RunLoop(state, lua, kCallBody);
}

// The yardsticks of the cases below: the same members bound by hand with the Lua C API, each as a binding written
// for it would be. Self is a userdata that holds the object's pointer; an object out is the userdata kept for it in
// the registry; a vector is a table of its fields.
namespace by_hand {

constexpr const char* kTransform = "Transform";
constexpr const char* kGameObject = "GameObject";
constexpr const char* kVector3 = "Vector3";

Transform& CheckTransform(lua_State* lua, int index) {
    // Two dereferences, because the userdata holds a pointer to the object and not the object
    // itself.
    return **static_cast<Transform**>(luaL_checkudata(lua, index, kTransform));
}

GameObject& CheckGameObject(lua_State* lua, int index) {
    return **static_cast<GameObject**>(luaL_checkudata(lua, index, kGameObject));
}

float CheckFloat(lua_State* lua, int index) {
    return static_cast<float>(luaL_checknumber(lua, index));
}

Vector3 CheckVector3(lua_State* lua, int index) {
    luaL_checktype(lua, index, LUA_TTABLE);
    Vector3 vector;
    float* components[] = {&vector.x, &vector.y, &vector.z};
    const char* keys[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        lua_getfield(lua, index, keys[i]);
        *components[i] = CheckFloat(lua, -1);
        // Takes the field off again, so the stack is as high after each round as before it.
        lua_pop(lua, 1);
    }
    return vector;
}

void PushVector3(lua_State* lua, Vector3 vector) {
    // Makes room for the three named fields at once, so the table need not grow while they are
    // set.
    lua_createtable(lua, 0, 3);
    lua_pushnumber(lua, vector.x);
    lua_setfield(lua, -2, "x");
    lua_pushnumber(lua, vector.y);
    lua_setfield(lua, -2, "y");
    lua_pushnumber(lua, vector.z);
    lua_setfield(lua, -2, "z");
    luaL_getmetatable(lua, kVector3);
    lua_setmetatable(lua, -2);
}

/// The userdata of an object: one for each, kept in a table of the registry by the object's address.
template <class T>
void PushObject(lua_State* lua, T* object, const char* metatable) {
    // A null object becomes nil in Lua, which is how GetComponent answers when nothing is found.
    if (!object) return lua_pushnil(lua);
    // Reusing the userdata makes the same object compare equal in Lua and saves an allocation on
    // later pushes. The userdata holds a bare pointer and does not keep the object alive; in Run
    // the local references do that.
    lua_getfield(lua, LUA_REGISTRYINDEX, "objects");
    lua_pushlightuserdata(lua, object);
    lua_rawget(lua, -2);
    if (lua_isnil(lua, -1)) {
        lua_pop(lua, 1);
        *static_cast<T**>(lua_newuserdata(lua, sizeof(T*))) = object;
        luaL_getmetatable(lua, metatable);
        lua_setmetatable(lua, -2);
        lua_pushlightuserdata(lua, object);
        lua_pushvalue(lua, -2);
        // The stack is now the objects table, the userdata, the address and the userdata again, so
        // -4 is the table. This pops the last two.
        lua_rawset(lua, -4);
    }
    // Puts the userdata in the place of the objects table, so exactly one value is left for the
    // caller.
    lua_replace(lua, -2);
}

int Translate(lua_State* lua) {
    Transform& self = CheckTransform(lua, 1);
    // The two forms, told apart by the kind of the first argument.
    const Vector3 offset = lua_istable(lua, 2) ? CheckVector3(lua, 2)
                                               : Vector3(CheckFloat(lua, 2), CheckFloat(lua, 3), CheckFloat(lua, 4));
    self.Translate(offset);
    return 0;
}

int Rotate(lua_State* lua) {
    CheckTransform(lua, 1).Rotate({CheckFloat(lua, 2), CheckFloat(lua, 3), CheckFloat(lua, 4)});
    return 0;
}

int TransformPoint(lua_State* lua) {
    PushVector3(lua, CheckTransform(lua, 1).TransformPoint(CheckVector3(lua, 2)));
    return 1;
}

int SetParent(lua_State* lua) {
    CheckTransform(lua, 1).SetParent(&CheckTransform(lua, 2));
    return 0;
}

int GetComponent(lua_State* lua) {
    GameObject& self = CheckGameObject(lua, 1);
    luaL_checktype(lua, 2, LUA_TTABLE);
    luaL_getmetatable(lua, kTransform);
    lua_getfield(lua, -1, "class");
    // Compares by identity with the table that MakeClass stored in the metatable, so no other
    // table passes as the class. The error call does not return.
    if (!lua_rawequal(lua, 2, -1)) luaL_argerror(lua, 2, "Transform expected");
    const Ref<Component> found = self.FindComponent(ObjectKind::Of<Transform>());
    PushObject(lua, static_cast<Transform*>(found.Get()), kTransform);
    return 1;
}

int CompareTag(lua_State* lua) {
    lua_pushboolean(lua, CheckGameObject(lua, 1).GetTag() == luaL_checkstring(lua, 2));
    return 1;
}

/// `__index` of a class: its methods from the table in the upvalue, else a property by its name.
template <class T>
int Index(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, lua_upvalueindex(1));
    // A method is returned without a look at self; the method checks it when it is called.
    if (!lua_isnil(lua, -1)) return 1;
    T& self = **static_cast<T**>(luaL_checkudata(lua, 1, std::is_same_v<T, Transform> ? kTransform : kGameObject));
    const std::string_view key = luaL_checkstring(lua, 2);
    if constexpr (std::is_same_v<T, Transform>) {
        if (key == "childCount") {
            lua_pushinteger(lua, self.GetChildCount());
            return 1;
        }
    } else {
        if (key == "transform") {
            PushObject(lua, &self.transform(), kTransform);
            return 1;
        }
    }
    // Does not return. The key comes from luaL_checkstring, so it ends in a zero and can be
    // printed with %s.
    return luaL_error(lua, "%s does not exist", key.data());
}

// Registers the metatable under the class name, where luaL_checkudata and PushObject look for it,
// so it has to run before the first object of the class is pushed.
template <class T>
void MakeClass(lua_State* lua, const char* name, std::initializer_list<luaL_Reg> methods) {
    luaL_newmetatable(lua, name);
    lua_newtable(lua);
    for (const luaL_Reg& method : methods) {
        lua_pushcfunction(lua, method.func);
        lua_setfield(lua, -2, method.name);
    }
    // Pops the method table and keeps it as the closure's first upvalue, where Index reads it.
    lua_pushcclosure(lua, Index<T>, 1);
    lua_setfield(lua, -2, "__index");
    // What `typeof` gives for the class.
    lua_newtable(lua);
    // The global and the class field must be the same table, because GetComponent compares the two
    // by identity.
    lua_pushvalue(lua, -1);
    lua_setglobal(lua, name);
    lua_setfield(lua, -2, "class");
    lua_pop(lua, 1);
}

int TypeOf(lua_State* lua) {
    // Cuts or pads the stack to one value and returns it, so typeof(Transform) is the class table
    // itself.
    lua_settop(lua, 1);
    return 1;
}

void Run(benchmark::State& state, std::string_view body) {
    const Engine engine(std::make_shared<VirtualClock>());
    Log::SetConsoleLevel(LogLevel::Warning);
    LuaState lua;
    lua_State* raw = lua.GetRawState();
    lua_newtable(raw);
    // PushObject indexes this table, so it must exist before the first push.
    lua_setfield(raw, LUA_REGISTRYINDEX, "objects");
    luaL_newmetatable(raw, kVector3);
    lua_pop(raw, 1);
    MakeClass<Transform>(
        raw, kTransform,
        {{"Translate", Translate}, {"Rotate", Rotate}, {"TransformPoint", TransformPoint}, {"SetParent", SetParent}});
    MakeClass<GameObject>(raw, kGameObject, {{"GetComponent", GetComponent}, {"CompareTag", CompareTag}});
    lua_register(raw, "typeof", TypeOf);

    const auto object = GameObject::Create();
    const auto parent = GameObject::Create("Parent");
    object->transform().SetParent(parent->transform());
    PushObject(raw, object.Get(), kGameObject);
    // Setting a global pops the value, so a second copy is needed to give one object two names.
    lua_pushvalue(raw, -1);
    lua_setglobal(raw, "go");
    lua_setglobal(raw, "obj");
    PushObject(raw, &object->transform(), kTransform);
    lua_setglobal(raw, "transform");
    PushObject(raw, &parent->transform(), kTransform);
    lua_setglobal(raw, "parent");
    PushVector3(raw, Vector3(0, 0, 1));
    lua_setglobal(raw, "v");
    RunLoop(state, lua, body);
}

}  // namespace by_hand

void script_call(benchmark::State& state) {
    RunThroughBinder(state, kCallBody);
}
BENCHMARK(script_call);
BENCHMARK(RunByHand)->Name("script_call_baseline");

void script_get(benchmark::State& state) {
    // Nothing in this loop calls Method, so what is timed is the property read and the addition.
    RunThroughBinder(state, "sum = sum + obj.total");
}
BENCHMARK(script_get);
BENCHMARK(RunByHand)->Name("script_get_baseline");

void script_position(benchmark::State& state) {
    // The loop variable goes into the vector, so each round builds and assigns a different one.
    RunThroughBinder(state, "transform.localPosition = Vector3.New(i, 1, 2)");
}
BENCHMARK(script_position);
BENCHMARK(RunByHand)->Name("script_position_baseline");

void script_position_get(benchmark::State& state) {
    RunThroughBinder(state, "local p = transform.localPosition; sum = sum + p.x");
}
BENCHMARK(script_position_get);
BENCHMARK(RunByHand)->Name("script_position_get_baseline");

// Members that frames call most, each against the same member bound by hand.
const std::pair<const char*, const char*> kCases[] = {
    {"script_translate", "transform:Translate(0, 0, 1)"},
    {"script_translate_vector", "transform:Translate(v)"},
    {"script_rotate", "transform:Rotate(0, 1, 0)"},
    {"script_transform_point", "local p = transform:TransformPoint(v); sum = sum + p.x"},
    {"script_object_get", "local t = obj.transform"},
    {"script_object_set", "transform:SetParent(parent)"},
    {"script_get_component", "go:GetComponent(typeof(Transform))"},
    {"script_property", "sum = sum + transform.childCount"},
    {"script_general", "go:CompareTag('x')"},
};

// Registration happens while this constant is initialised, before main starts. The lambdas copy
// the pointer to the Lua line, which is a string literal and stays valid until the cases run.
const bool kCasesRegistered = [] {
    for (const auto& [name, body] : kCases) {
        benchmark::RegisterBenchmark(name, [body](benchmark::State& state) { RunThroughBinder(state, body); });
        benchmark::RegisterBenchmark((std::string(name) + "_baseline").c_str(),
                                     [body](benchmark::State& state) { by_hand::Run(state, body); });
    }
    return true;
}();

}  // namespace
}  // namespace engine
