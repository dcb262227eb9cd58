/*
 * Wraps engine objects and native records in tagged userdata and reads them back with their class
 * and lifetime checked. Pushing looks in a cache first, by instance ID for objects and by address
 * for records, so one target normally keeps one box and its identity in scripts. Reading goes
 * through ToBox, then walks the class tables towards the wanted base. A box can outlive its
 * target, so the readers check that it is alive before giving out a pointer.
 */
#include "platform/script/machine/box.h"

#include "platform/scene/component_type.h"
#include "platform/script/machine/installer.h"

namespace engine::script {
namespace {

// The address of this constant marks a box; its value is never looked at.
constexpr char kBoxTag = 0;

// The index must be absolute: the metatable is pushed before lua_setmetatable uses the index, so
// -1 would then mean the metatable itself.
void SetClass(lua_State* lua, int index, Box& box, TableInfo& table) {
    box.table = &table;
    PushMetatable(lua, table);
    lua_setmetatable(lua, index);
}

/// Pushes the value that `cache` holds under `key`, and gives its box if it has one.
Box* PushCached(lua_State* lua, Slot cache, double key) {
    PushSlot(lua, cache);
    lua_pushnumber(lua, key);
    lua_rawget(lua, -2);
    // Moves the value into the cache table's place, so exactly one value is left whether or not
    // the key was found.
    lua_replace(lua, -2);
    return ToBox(lua, -1);
}

/// Puts a new box in place of the value on top of the stack, and into the cache.
void ReplaceWithBox(lua_State* lua, Slot cache, double key, const Box& content) {
    lua_pop(lua, 1);
    // Lua owns this memory and frees it without running the C++ destructor, so ReleaseBox has to
    // let go of the lifetime.
    Box* box = new (lua_newuserdata(lua, sizeof(Box))) Box(content);
    const int index = lua_gettop(lua);
    SetClass(lua, index, *box, *content.table);
    // The box itself is the key here. InstallHelpers gives this table to the "direct" script as
    // the set of our userdata.
    PushSlot(lua, Slot::Boxes);
    lua_pushvalue(lua, index);
    lua_pushboolean(lua, true);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
    PushSlot(lua, cache);
    lua_pushnumber(lua, key);
    lua_pushvalue(lua, index);
    lua_rawset(lua, -3);
    lua_pop(lua, 1);
}

// Life is checked first, since everything below reads from the target. An object called Hero is
// shown as its name followed by its class path in parentheses.
std::string DescribeBox(const Box& box) {
    if (!box.IsAlive()) return "null";
    if (const Object* object = box.GetObject()) return Format("{0} ({1})", object->GetName(), box.table->path);
    if (box.table->info == &typeid(ScriptType)) return static_cast<const ScriptType*>(box.record)->path;
    return box.table->path;
}

}  // namespace

const ComponentType* ToNamedComponentType(lua_State* lua, int index) {
    return lua_type(lua, index) == LUA_TSTRING ? ComponentType::Find(ReadString(lua, index)) : nullptr;
}

// The size is compared before the tag is read, because userdata of another library may be too
// small to hold a tag. Light userdata has length 0 and fails there too.
Box* ToBox(lua_State* lua, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    return box && lua_objlen(lua, index) == sizeof(Box) && box->tag == &kBoxTag ? box : nullptr;
}

void* ToRecord(lua_State* lua, int index, const std::type_info& type) {
    const Box* box = ToBox(lua, index);
    if (!box || !box->record || !box->lifetime.IsAlive()) return nullptr;
    void* record = box->record;
    for (const TableInfo* table = box->table; table->info != &type; table = table->base) {
        if (!table->base) return nullptr;
        // A base may lie at another offset inside the derived class, so the pointer is adjusted at
        // each step and not merely reinterpreted.
        record = table->toBase(record);
    }
    return record;
}

// Works on the bare userdata memory without a Lua state, so it cannot check the size as ToBox
// does. The payload must point to memory that is large enough for a box.
Object* DirectObject(const void* payload, const Parameter& parameter) {
    const auto* box = static_cast<const Box*>(payload);
    Object* object = box->tag == &kBoxTag ? box->GetObject() : nullptr;
    return object && (box->table->IsA(*parameter.type) || parameter.accepts(*object)) ? object : nullptr;
}

// Same walk as ToRecord, but from the userdata memory; the caller must pass a payload that is
// large enough for a box.
void* DirectRecord(const void* payload, const std::type_info& type) {
    const auto* box = static_cast<const Box*>(payload);
    if (box->tag != &kBoxTag || !box->record || !box->lifetime.IsAlive()) return nullptr;
    void* record = box->record;
    for (const TableInfo* table = box->table; table->info != &type; table = table->base) {
        if (!table->base) return nullptr;
        record = table->toBase(record);
    }
    return record;
}

// Null is a valid result: it is given when no suitable live object is found but FitOf still lets
// the value pass for this parameter. Only a value with no fit throws.
Object* ReadObject(lua_State* lua, int index, const Parameter& parameter) {
    const Box* box = ToBox(lua, index);
    Object* object = box ? box->GetObject() : nullptr;
    // The class table may not know about the match, so the parameter's own test of the object is
    // the second chance.
    if (object && (box->table->IsA(*parameter.type) || parameter.accepts(*object))) return object;
    if (FitOf(lua, index, parameter) == Fit::None) throw ArgumentError(lua, index, parameter);
    return nullptr;
}

void PushObject(lua_State* lua, const Object* object) {
    const Ref<Object> handle = const_cast<Object*>(object);
    if (!handle) return lua_pushnil(lua);

    const double key = handle->GetInstanceID();
    // The cached box may have lost its object, so it is reused only if it still leads to this very
    // one.
    if (const Box* box = PushCached(lua, Slot::Objects, key); box && box->GetObject() == handle.Get()) return;
    TableInfo& table = Machine::Of(lua).bindings.ClassOf(*handle);
    ReplaceWithBox(lua, Slot::Objects, key, {&kBoxTag, &table, nullptr, {nullptr, handle}});
}

void* ReadRecord(lua_State* lua, int index, const Parameter& parameter) {
    void* record = ToRecord(lua, index, *parameter.type);
    if (!record) throw ArgumentError(lua, index, parameter);
    return record;
}

void PushRecord(lua_State* lua, const NativeRecord& record) {
    if (!record.declared.pointer || !record.lifetime.IsAlive()) return lua_pushnil(lua);

    Module& bindings = Machine::Of(lua).bindings;
    const TableInfo* actual = bindings.FindClass(*record.actual.type);
    // Prefers the actual class, so scripts see the derived members, but only if it is registered
    // and derives from the declared one. Pointer and type are taken as a pair, as the two pointers
    // may differ.
    const auto [pointer, type] = actual && actual->IsA(*record.declared.type) ? record.actual : record.declared;
    TableInfo& table = bindings.GetClass(*type);

    const auto key = static_cast<double>(reinterpret_cast<std::uintptr_t>(pointer));
    // An address alone does not identify a record: a struct and its first member share one, and
    // freed memory can be used again. Hence the checks of class and life; a box that fails them is
    // replaced in the cache.
    if (const Box* box = PushCached(lua, Slot::Records, key); box && box->table == &table && box->IsAlive()) return;
    ReplaceWithBox(lua, Slot::Records, key, {&kBoxTag, &table, pointer, record.lifetime});
}

// Index 0 stands for no owner and gives an empty lifetime, as does a value that is not a box.
Lifetime LifetimeOf(lua_State* lua, int index) {
    const Box* box = index == 0 ? nullptr : ToBox(lua, index);
    return box ? box->lifetime : Lifetime();
}

// A record inside an engine object lives only as long as that object, so no shared owner can keep
// it and the request is refused.
std::shared_ptr<const void> SharedOwnerOf(lua_State* lua, int index) {
    const Lifetime lifetime = LifetimeOf(lua, index);
    if (lifetime.object)
        throw ScriptError("this {0} is a part of an object and cannot be kept", DescribeValue(lua, index));
    return lifetime.owner;
}

// Accepts a type's name, a class table with "classPath" in its metatable, or a boxed type. The
// nested call gets a string at an absolute index, so it goes no deeper than one level.
const ScriptType* ToType(lua_State* lua, int index) {
    if (lua_type(lua, index) == LUA_TSTRING) return Machine::Of(lua).bindings.FindType(ReadString(lua, index));
    if (!lua_istable(lua, index)) return static_cast<const ScriptType*>(ToRecord(lua, index, typeid(ScriptType)));

    if (!luaL_getmetafield(lua, index, "classPath")) return nullptr;
    const ScriptType* type = lua_type(lua, -1) == LUA_TSTRING ? ToType(lua, lua_gettop(lua)) : nullptr;
    lua_pop(lua, 1);
    return type;
}

const ScriptType* ReadType(lua_State* lua, int index, const Parameter& parameter) {
    const ScriptType* type = ToType(lua, index);
    if (!type) throw ArgumentError(lua, index, parameter);
    return type;
}

// A type without a class table yields a null record, which PushRecord turns into nil.
void PushType(lua_State* lua, const std::type_info& type) {
    const TableInfo* table = Machine::Of(lua).bindings.FindClass(type);
    PushRecord(lua, NativeRecord(table ? table->type : nullptr));
}

// Component names are tried first, so a component without a script table can still be named by a
// string.
ObjectKind Stack<ObjectKind>::Read(lua_State* lua, int index) {
    if (const ComponentType* named = ToNamedComponentType(lua, index)) return named->GetKind();
    const ScriptType& type = Stack<ScriptType>::Read(lua, index);
    if (!type.accepts) throw ScriptError("{0} is not a class of engine objects", type.path);
    return {type.info, type.accepts, Machine::Of(lua).bindings.GetClass(*type.info).IsA(typeid(Component))};
}

const ComponentType& Stack<ComponentType>::Read(lua_State* lua, int index) {
    if (const ComponentType* named = ToNamedComponentType(lua, index)) return *named;
    const ScriptType& type = Stack<ScriptType>::Read(lua, index);
    const ComponentType* component = ComponentType::Find(*type.info);
    if (!component) throw ScriptError("{0} is not a component type", type.path);
    return *component;
}

int ReleaseBox(lua_State* lua) {
    // The box is emptied, not destroyed: a finalizer of a script may still reach it.
    if (Box* box = ToBox(lua, 1)) {
        box->record = nullptr;
        // The lifetime is moved out before it is destroyed, so if that destroys the record and
        // leads back to this box, the box is already empty.
        std::exchange(box->lifetime, {});
    }
    return 0;
}

// Dead boxes and values that are not boxes all have a null target, so a destroyed object equals
// nil. Two live targets must also be related by class, or a struct would equal its first member at
// the same address.
int CompareBoxes(lua_State* lua) {
    const Box* first = ToBox(lua, 1);
    const Box* second = ToBox(lua, 2);
    const auto targetOf = [](const Box* box) -> const void* {
        if (!box || !box->IsAlive()) return nullptr;
        return box->record ? box->record : box->GetObject();
    };
    const bool isSameKind = !targetOf(first) || !targetOf(second) || first->table->IsA(*second->table->info) ||
                            second->table->IsA(*first->table->info);
    lua_pushboolean(lua, isSameKind && targetOf(first) == targetOf(second));
    return 1;
}

int BoxToString(lua_State* lua) {
    const Box* box = ToBox(lua, 1);
    PushString(lua, box ? DescribeBox(*box) : "null");
    return 1;
}

// Changes the metatable of the existing box, so script variables and table keys that hold it stay
// valid.
int RefreshBox(lua_State* lua) {
    Box* box = ToBox(lua, 1);
    const Object* object = box ? box->GetObject() : nullptr;
    TableInfo* current = object ? &Machine::Of(lua).bindings.ClassOf(*object) : nullptr;
    const bool hasChanged = current && current != box->table;
    if (hasChanged) SetClass(lua, 1, *box, *current);
    lua_pushboolean(lua, hasChanged);
    return 1;
}

}  // namespace engine::script
