#pragma once

#include "platform/script/machine/machine.h"

namespace engine::script {

/// The inside of the userdata that stands for an engine object or a record.
struct Box {
    /// Null for a record and for a destroyed object.
    Object* GetObject() const { return !record && lifetime.object ? lifetime.object->Get() : nullptr; }
    bool IsAlive() const { return record ? lifetime.IsAlive() : GetObject() != nullptr; }

    const void* tag;  // tells ours from the userdata of other libraries
    TableInfo* table;
    void* record;
    Lifetime lifetime;
};

/// Null for any other value.
Box* ToBox(lua_State* lua, int index);
/// Null unless the value is a live record of that class or of a derived one.
void* ToRecord(lua_State* lua, int index, const std::type_info& type);
const ScriptType* ToType(lua_State* lua, int index);
/// A component that scripts have no table for is still found by its name.
const ComponentType* ToNamedComponentType(lua_State* lua, int index);

// The metamethods that all boxes share.
int ReleaseBox(lua_State* lua);
int CompareBoxes(lua_State* lua);
int BoxToString(lua_State* lua);
/// Gives an object whose class has changed, as an upgraded transform's does, its new one. Returns whether it did.
int RefreshBox(lua_State* lua);

}  // namespace engine::script
