/*
 * Gives scripts access to native lists, and native code one way to walk either such a list or a
 * Lua table. A List refers to its vector through a table of operations that know the element type,
 * so elements travel as stack slots and are converted there. Each access asks CountOf first, which
 * throws once the owner of the vector is gone.
 */
#include "platform/script/machine/box.h"
#include "platform/script/machine/builtins.h"

namespace engine::script {
namespace {

int CountOf(const List& list) {
    if (!list.lifetime.IsAlive()) throw MissingReferenceError("the object that held this list has been destroyed");
    return static_cast<int>(list.operations->size(list.vector));
}

// The end is exclusive, so an empty list accepts no position.
void CheckPosition(int position, int end) {
    if (position < 0 || position >= end)
        throw ScriptError("index {0} is out of range: it must be below {1}", position, end);
}

void Get(const List& list, int position, StackSlot result) {
    CheckPosition(position, CountOf(list));
    list.operations->push(result.lua, list.vector, position);
}

// One position past the last is allowed and appends: a list of 3 accepts 0 to 3.
void Insert(const List& list, int position, StackSlot element) {
    CheckPosition(position, CountOf(list) + 1);
    list.operations->insert(element.lua, element.index, list.vector, position);
}

void Add(const List& list, StackSlot element) {
    Insert(list, CountOf(list), element);
}

void RemoveAt(const List& list, int position) {
    CheckPosition(position, CountOf(list));
    list.operations->erase(list.vector, position, 1);
}

/// Inserts first, so that a value of the wrong kind leaves the list as it was.
void Set(const List& list, int position, StackSlot element) {
    // Checked here because Insert would also accept the position just past the end. With a, b, c,
    // setting position 1 to x gives a, x, b, c and then a, x, c.
    CheckPosition(position, CountOf(list));
    Insert(list, position, element);
    RemoveAt(list, position + 1);
}

void Clear(const List& list) {
    list.operations->erase(list.vector, 0, CountOf(list));
}

}  // namespace

void ForEachElement(lua_State* lua, int index, const std::function<void(int element)>& visit) {
    const auto* list = static_cast<const List*>(ToRecord(lua, index, typeid(List)));
    const int top = lua_gettop(lua);
    const int length = list ? 0 : static_cast<int>(lua_objlen(lua, index));
    // A native list is counted again at every step, so a visitor may shorten it or destroy its
    // owner; a Lua table's length is read once. Positions start at 0, Lua keys at 1.
    for (int position = 0; position < (list ? CountOf(*list) : length); ++position) {
        list ? list->operations->push(lua, list->vector, position) : lua_rawgeti(lua, index, position + 1);
        visit(top + 1);
        // Drops the element and whatever the visitor left above it, so the next one lands at top +
        // 1 again.
        lua_settop(lua, top);
    }
}

void ReadElements(lua_State* lua, int index, const Parameter& parameter,
                  const std::function<void(int element)>& visit) {
    // Nil reads as an empty list: there are no visits and no error.
    if (IsNil(lua, index)) return;
    if (FitOf(lua, index, parameter) == Fit::None) throw ArgumentError(lua, index, parameter);
    ForEachElement(lua, index, visit);
}

void PushList(lua_State* lua, List list) {
    PushRecord(lua, NativeRecord(std::make_shared<List>(std::move(list))));
}

void BindLists(Module& module) {
    module.Class<List>("Runtime.Collections.List")
        .Property("Count", CountOf)
        .Property("Length", CountOf)
        .Method("Get", Get)
        .Method("Set", Set)
        .Method("Add", Add)
        .Method("Insert", Insert)
        .Method("RemoveAt", RemoveAt)
        .Method("Clear", Clear)
        .Editor()
        .CompleteWith("lists");
}

}  // namespace engine::script
