#pragma once

struct lua_State;

namespace google::protobuf {
class Message;
}

// Protocol-buffer messages as Lua tables. A repeated field is an array, a map a table, an enumeration a number.
namespace engine::script {

/// Sets the fields that the table at `index` holds. Throws on a key that is no field, or a value of the wrong kind.
void ReadMessage(lua_State* lua, int index, google::protobuf::Message& message);

/// Absent scalars have their defaults; absent messages and the other members of a oneof are nil.
void PushMessage(lua_State* lua, const google::protobuf::Message& message);

}  // namespace engine::script
