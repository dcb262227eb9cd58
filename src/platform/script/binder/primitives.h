#pragma once

#include <functional>

#include "platform/script/binder/parameter.h"
#include "platform/script/delegate_factory.h"
#include "platform/script/script_type.h"

// The untyped reads and pushes under `Stack`. Indices are absolute; a read throws `ArgumentError`.
namespace engine::script {

/// The Lua thread whose script, or whose native call, is running; null outside scripts.
inline constinit thread_local lua_State* runningThread = nullptr;

/// Takes the signed and the unsigned 32-bit range, so that masks pass either way.
inline bool IsInteger32(double number) {
    return number >= -0x1p31 && number < 0x1p32;
}

bool IsNil(lua_State* lua, int index);
void PushNil(lua_State* lua);

bool ReadBoolean(lua_State* lua, int index);
void PushBoolean(lua_State* lua, bool value);

double ReadNumber(lua_State* lua, int index);
void PushNumber(lua_State* lua, double value);
/// For a component of a spread math value, which its script function has checked to be a number.
double ReadSpreadNumber(lua_State* lua, int index);
/// Truncates toward zero. Takes the signed and the unsigned 32-bit range, so that masks pass either way.
std::int64_t ReadInteger32(lua_State* lua, int index);
/// Takes a number, a 64-bit value or a decimal text. An unsigned value comes as its bits.
std::int64_t ReadInteger64(lua_State* lua, int index);
void PushInteger64(lua_State* lua, std::int64_t bits, bool isUnsigned);
/// Takes a code or a text of one unit.
char16_t ReadCharacter(lua_State* lua, int index);

/// Valid while the value stays on the stack. Nil reads as the empty text, a number as its text.
std::string_view ReadString(lua_State* lua, int index);
void PushString(lua_State* lua, std::string_view text);

LuaValue ReadAny(lua_State* lua, int index);
void PushAny(lua_State* lua, const LuaValue& value);
LuaValues ReadRest(lua_State* lua, int index);

Json ReadJson(lua_State* lua, int index);
void PushJson(lua_State* lua, const Json& document);

/// Null for nil.
std::shared_ptr<const Reference> ReadReference(lua_State* lua, int index, const Parameter& parameter);
void PushHandle(lua_State* lua, const LuaHandle& handle);

void ReadMath(lua_State* lua, int index, Shape shape, float* components);
void PushMath(lua_State* lua, Shape shape, const float* components);

/// Null, where the parameter accepts nil, for nil and for a destroyed object.
Object* ReadObject(lua_State* lua, int index, const Parameter& parameter);
void PushObject(lua_State* lua, const Object* object);

void* ReadRecord(lua_State* lua, int index, const Parameter& parameter);
/// What keeps the value at `index` valid; empty for index 0 and for a value that is not native.
Lifetime LifetimeOf(lua_State* lua, int index);
/// The owner to share the record at `index` with. Throws for a part of an engine object, which cannot be kept.
std::shared_ptr<const void> SharedOwnerOf(lua_State* lua, int index);
void PushRecord(lua_State* lua, const NativeRecord& record);

/// Takes what `typeof` gives, a class table, or a class name.
const ScriptType* ReadType(lua_State* lua, int index, const Parameter& parameter);
void PushType(lua_State* lua, const std::type_info& type);

CallbackList ReadCallback(lua_State* lua, int index, const Parameter& parameter);
void PushCallback(lua_State* lua, const CallbackType& type, const CallbackList& entries);

/// Visits a table's array part or a list, with each element in turn on the stack.
void ForEachElement(lua_State* lua, int index, const std::function<void(int element)>& visit);
/// As `ForEachElement`, after checking the value against the parameter. Nil has no elements.
void ReadElements(lua_State* lua, int index, const Parameter& parameter, const std::function<void(int element)>& visit);
/// Nil has no pairs.
void ForEachPair(lua_State* lua, int index, const std::function<void(int key, int value)>& visit);
void PushNewTable(lua_State* lua);
/// Pops a key and a value into the table below them.
void StorePair(lua_State* lua);

/// The operations of a list on one kind of vector. Positions have been checked.
struct ListOperations {
    size_t (*size)(const void* vector);
    void (*push)(lua_State* lua, const void* vector, size_t position);
    void (*insert)(lua_State* lua, int index, void* vector, size_t position);
    void (*erase)(void* vector, size_t position, size_t count);
};

/// A native vector as scripts hold it.
struct List {
    void* vector;
    const ListOperations* operations;
    Lifetime lifetime;
};

void PushList(lua_State* lua, List list);

}  // namespace engine::script
