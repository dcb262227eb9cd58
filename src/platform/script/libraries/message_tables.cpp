/*
 * Copies between Lua tables and protocol-buffer messages by reflection, so no code is needed per
 * message type. Reading goes through `MessageWriter`, which walks the table, looks each key up in
 * the descriptor and starts a further writer for a nested message. The other direction starts at
 * `PushMessage`, which walks the descriptor's fields and comes back to itself through `PushValue`
 * and `PushRepeated`. Both work on the Lua stack and reserve slots at each level.
 */
#include "platform/script/libraries/message_tables.h"

#include <google/protobuf/message.h>

#include <lua.hpp>

#include "platform/script/binder/primitives.h"

namespace engine::script {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

// Also ends the walk of a table that contains itself.
constexpr int kDeepestNesting = 64;
// While a nested message is pushed, its parent level holds up to four slots below it: its own
// table, the field's name, the repeated field's table and the index or map key.
constexpr int kStackSlotsPerLevel = 8;

/// Fills one message from Lua values.
class MessageWriter {
public:
    MessageWriter(lua_State* lua, Message& message, int depth)
        : m_Lua(lua), m_Message(message), m_Reflection(*message.GetReflection()), m_Depth(depth) {
        // The outermost message has depth 0, so depth 64 still passes and 65 throws. A map entry
        // counts as a level of its own, so a message held in a map lies two levels below its
        // owner.
        if (depth > kDeepestNesting) throw ScriptError("{0} is nested too deeply", message.GetTypeName());
        luaL_checkstack(lua, kStackSlotsPerLevel, "message");
    }

    void WriteTable(int table) {
        const Descriptor& type = *m_Message.GetDescriptor();
        ForEachPair(m_Lua, table, [&](int key, int value) {
            // `lua_tostring` turns a number into a string in its stack slot, which can confuse a
            // table walk that goes on from that key. Hence it is used on string keys only.
            const std::string name = lua_type(m_Lua, key) == LUA_TSTRING ? lua_tostring(m_Lua, key) : "";
            const Field* field = type.FindFieldByName(name);
            // Fields written before a failure stay in the message, so its content is partial once
            // this throws.
            if (!field) throw ScriptError("{0} has no field \"{1}\"", type.full_name(), name);
            WriteField(*field, value);
        });
    }

private:
    void WriteField(const Field& field, int value) {
        if (!field.is_repeated()) return WriteValue(field, value);
        Expect(lua_istable(m_Lua, value), field, "a table");
        // Elements are appended, so those that the message already holds stay in front.
        if (!field.is_map()) return ForEachElement(m_Lua, value, [&](int element) { WriteValue(field, element); });
        ForEachPair(m_Lua, value, [&](int key, int mapped) {
            // Reflection shows a map as repeated entry messages with a key field and a value
            // field. The table `{a = 1}` adds one entry, whose two fields are then written like
            // other singular ones.
            MessageWriter entry(m_Lua, *m_Reflection.AddMessage(&m_Message, &field), m_Depth + 1);
            entry.WriteValue(*field.message_type()->map_key(), key);
            entry.WriteValue(*field.message_type()->map_value(), mapped);
        });
    }

    void WriteValue(const Field& field, int value) {
        using R = Reflection;
        switch (field.cpp_type()) {
            case Field::CPPTYPE_INT32: return Store(field, &R::SetInt32, &R::AddInt32, Integer(field, value));
            case Field::CPPTYPE_UINT32: return Store(field, &R::SetUInt32, &R::AddUInt32, Integer(field, value));
            case Field::CPPTYPE_INT64: return Store(field, &R::SetInt64, &R::AddInt64, Integer(field, value));
            case Field::CPPTYPE_UINT64: return Store(field, &R::SetUInt64, &R::AddUInt64, Integer(field, value));
            case Field::CPPTYPE_FLOAT: return Store(field, &R::SetFloat, &R::AddFloat, Number(field, value));
            case Field::CPPTYPE_DOUBLE: return Store(field, &R::SetDouble, &R::AddDouble, Number(field, value));
            case Field::CPPTYPE_ENUM: return Store(field, &R::SetEnumValue, &R::AddEnumValue, EnumValue(field, value));
            case Field::CPPTYPE_BOOL:
                Expect(lua_isboolean(m_Lua, value), field, "a boolean");
                return Store(field, &R::SetBool, &R::AddBool, lua_toboolean(m_Lua, value));
            case Field::CPPTYPE_STRING:
                Expect(lua_type(m_Lua, value) == LUA_TSTRING, field, "a string");
                return Store(field, &R::SetString, &R::AddString, ReadString(m_Lua, value));
            case Field::CPPTYPE_MESSAGE:
                Expect(lua_istable(m_Lua, value), field, "a table");
                // Either call creates the nested message at once, so even an empty table marks a
                // singular field as present.
                Message* nested = field.is_repeated() ? m_Reflection.AddMessage(&m_Message, &field)
                                                      : m_Reflection.MutableMessage(&m_Message, &field);
                return MessageWriter(m_Lua, *nested, m_Depth + 1).WriteTable(value);
        }
    }

    template <class T>
    using Setter = void (Reflection::*)(Message*, const Field*, T) const;

    // `T` is deduced from the two setters, and the cast brings the value to it. Integers arrive as
    // `std::int64_t`, so a -1 for a `uint64` field is stored as 18446744073709551615.
    template <class T, class Value>
    void Store(const Field& field, Setter<T> set, Setter<T> add, Value value) {
        (m_Reflection.*(field.is_repeated() ? add : set))(&m_Message, &field, static_cast<T>(value));
    }

    std::int64_t Integer(const Field& field, int value) const {
        const bool isWide = field.cpp_type() == Field::CPPTYPE_INT64 || field.cpp_type() == Field::CPPTYPE_UINT64;
        // The reader's own exception is replaced by one that names the field and its declared
        // type.
        try {
            return isWide ? ReadInteger64(m_Lua, value) : ReadInteger32(m_Lua, value);
        } catch (const std::exception&) {
            throw ScriptError("{0} takes an integer of type {1}", field.full_name(), field.type_name());
        }
    }

    double Number(const Field& field, int value) const {
        Expect(lua_type(m_Lua, value) == LUA_TNUMBER, field, "a number");
        return lua_tonumber(m_Lua, value);
    }

    int EnumValue(const Field& field, int value) const {
        // An enumeration may be given by name or by number. A string is only looked up as a name,
        // so "1" is not taken for the number 1.
        if (lua_type(m_Lua, value) != LUA_TSTRING) return static_cast<int>(Integer(field, value));
        const auto* named = field.enum_type()->FindValueByName(lua_tostring(m_Lua, value));
        Expect(named != nullptr, field, "a value of " + field.enum_type()->full_name());
        return named->number();
    }

    static void Expect(bool holds, const Field& field, std::string_view expected) {
        if (!holds) throw ScriptError("{0} takes {1}", field.full_name(), expected);
    }

    lua_State* m_Lua;
    Message& m_Message;
    const Reflection& m_Reflection;
    int m_Depth;
};

/// `position` counts only in a repeated field.
void PushValue(lua_State* lua, const Message& message, const Field& field, int position = 0) {
    using R = Reflection;
    const Reflection& reflection = *message.GetReflection();
    // Takes both getters and calls the one that fits the field, since reflection does not allow a
    // singular getter on a repeated field or the reverse.
    const auto get = [&](auto single, auto repeated) {
        return field.is_repeated() ? (reflection.*repeated)(message, &field, position)
                                   : (reflection.*single)(message, &field);
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return PushNumber(lua, get(&R::GetInt32, &R::GetRepeatedInt32));
        case Field::CPPTYPE_UINT32: return PushNumber(lua, get(&R::GetUInt32, &R::GetRepeatedUInt32));
        case Field::CPPTYPE_INT64: return PushInteger64(lua, get(&R::GetInt64, &R::GetRepeatedInt64), false);
        case Field::CPPTYPE_UINT64: return PushInteger64(lua, get(&R::GetUInt64, &R::GetRepeatedUInt64), true);
        case Field::CPPTYPE_FLOAT: return PushNumber(lua, get(&R::GetFloat, &R::GetRepeatedFloat));
        case Field::CPPTYPE_DOUBLE: return PushNumber(lua, get(&R::GetDouble, &R::GetRepeatedDouble));
        // Read by number, so a value that has no name in the enumeration can still reach the
        // script.
        case Field::CPPTYPE_ENUM: return PushNumber(lua, get(&R::GetEnumValue, &R::GetRepeatedEnumValue));
        case Field::CPPTYPE_BOOL: return PushBoolean(lua, get(&R::GetBool, &R::GetRepeatedBool));
        case Field::CPPTYPE_STRING: return PushString(lua, get(&R::GetString, &R::GetRepeatedString));
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(lua, field.is_repeated() ? reflection.GetRepeatedMessage(message, &field, position)
                                                        : reflection.GetMessage(message, &field));
    }
}

void PushRepeated(lua_State* lua, const Message& message, const Field& field) {
    const Reflection& reflection = *message.GetReflection();
    PushNewTable(lua);
    for (int position = 0; position < reflection.FieldSize(message, &field); ++position) {
        if (field.is_map()) {
            const Message& entry = reflection.GetRepeatedMessage(message, &field, position);
            // The key and the value are singular fields of the entry, so `position` keeps its
            // default here.
            PushValue(lua, entry, *field.message_type()->map_key());
            PushValue(lua, entry, *field.message_type()->map_value());
        } else {
            PushNumber(lua, position + 1);
            PushValue(lua, message, field, position);
        }
        StorePair(lua);
    }
}

}  // namespace

void ReadMessage(lua_State* lua, int index, Message& message) {
    MessageWriter(lua, message, 0).WriteTable(index);
}

void PushMessage(lua_State* lua, const Message& message) {
    luaL_checkstack(lua, kStackSlotsPerLevel, "message");
    const Descriptor& type = *message.GetDescriptor();
    PushNewTable(lua);
    for (int i = 0; i < type.field_count(); ++i) {
        const Field& field = *type.field(i);
        // An unset `int32` outside a oneof comes out as 0, but inside a oneof it is left out, so
        // that a script can tell which member is set.
        const bool hasNoDefault = field.cpp_type() == Field::CPPTYPE_MESSAGE || field.containing_oneof();
        // `HasField` must not be asked about a repeated field, so that test comes first. A
        // repeated field without elements still becomes an empty table.
        if (!field.is_repeated() && hasNoDefault && !message.GetReflection()->HasField(message, &field)) continue;
        PushString(lua, field.name());
        field.is_repeated() ? PushRepeated(lua, message, field) : PushValue(lua, message, field);
        StorePair(lua);
    }
}

}  // namespace engine::script
