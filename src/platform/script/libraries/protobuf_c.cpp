/*
 * Lets scripts register descriptor sets, then encode tables to bytes and decode bytes to tables by
 * the name of a message type. Each opening of the module creates one `MessageTypes` in a userdata,
 * which its functions share as their upvalue. A type must be registered before `encode` or
 * `decode` can name it. The functions may throw, and `LibraryFunction` turns the exceptions into
 * script errors.
 */
#include "platform/script/libraries/protobuf_c.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "platform/script/binder/primitives.h"
#include "platform/script/libraries/library_function.h"
#include "platform/script/libraries/message_tables.h"

namespace engine::script {
namespace {

namespace protobuf = google::protobuf;

/// The message types that one Lua state has registered.
class MessageTypes {
public:
    void Register(const std::string& descriptorSet) {
        protobuf::FileDescriptorSet files;
        if (!files.ParseFromString(descriptorSet)) throw ScriptError("protobuf_c.register: not a descriptor set");
        // Files are built in the order of the set, so a file must come after those it imports.
        // Files before a failing one stay registered.
        for (const protobuf::FileDescriptorProto& file : files.file()) {
            FirstError error;
            if (m_Pool.BuildFileCollectingErrors(file, &error)) continue;
            throw ScriptError("protobuf_c.register: {0}: {1}", file.name(), error.text);
        }
    }

    std::unique_ptr<protobuf::Message> Create(const std::string& typeName) {
        const protobuf::Descriptor* type = m_Pool.FindMessageTypeByName(typeName);
        if (!type) throw ScriptError("protobuf_c: no message type \"{0}\" is registered", typeName);
        return std::unique_ptr<protobuf::Message>(m_Factory.GetPrototype(type)->New());
    }

private:
    struct FirstError : protobuf::DescriptorPool::ErrorCollector {
        void AddError(const std::string&, const std::string&, const protobuf::Message*, ErrorLocation,
                      const std::string& message) override {
            if (text.empty()) text = message;
        }

        std::string text;
    };

    protobuf::DescriptorPool m_Pool;
    // Declared after the pool and so destroyed before it, because the factory's prototypes refer
    // to the pool's descriptors.
    protobuf::DynamicMessageFactory m_Factory{&m_Pool};
};

/// What the functions' upvalue holds. It is empty once collected, as another finaliser may still call them.
using TypesSlot = std::optional<MessageTypes>;

MessageTypes& TypesOf(lua_State* lua) {
    // `value()` throws on an empty slot, so a late call ends in a script error and does not reach
    // destroyed types.
    return static_cast<TypesSlot*>(lua_touserdata(lua, lua_upvalueindex(1)))->value();
}

int Collect(lua_State* lua) {
    static_cast<TypesSlot*>(lua_touserdata(lua, 1))->reset();
    return 0;
}

std::string CheckBytes(lua_State* lua, int index) {
    luaL_checktype(lua, index, LUA_TSTRING);
    return std::string(ReadString(lua, index));
}

int Register(lua_State* lua) {
    TypesOf(lua).Register(CheckBytes(lua, 1));
    return 0;
}

int Encode(lua_State* lua) {
    const auto message = TypesOf(lua).Create(CheckBytes(lua, 1));
    luaL_checktype(lua, 2, LUA_TTABLE);
    ReadMessage(lua, 2, *message);
    if (!message->IsInitialized()) {
        throw ScriptError("{0} lacks {1}", message->GetTypeName(), message->InitializationErrorString());
    }
    PushString(lua, message->SerializeAsString());
    return 1;
}

int Decode(lua_State* lua) {
    const auto message = TypesOf(lua).Create(CheckBytes(lua, 1));
    // The partial parse lets missing required fields pass, and `IsInitialized` then tests for
    // them. Unlike an unknown type name, bad bytes raise no error: the script gets nil and a text.
    if (message->ParsePartialFromString(CheckBytes(lua, 2)) && message->IsInitialized()) {
        PushMessage(lua, *message);
        return 1;
    }
    PushNil(lua);
    PushString(lua, "the bytes are not a " + message->GetTypeName());
    return 2;
}

constexpr luaL_Reg kFunctions[] = {
    {"register", LibraryFunction<Register>},
    {"encode", LibraryFunction<Encode>},
    {"decode", LibraryFunction<Decode>},
    {nullptr, nullptr},
};

}  // namespace

int OpenProtobufC(lua_State* lua) {
    lua_newtable(lua);
    // The slot is constructed before it gets its metatable, so `__gc` cannot meet raw memory.
    new (lua_newuserdata(lua, sizeof(TypesSlot))) TypesSlot(std::in_place);
    lua_newtable(lua);
    lua_pushcfunction(lua, Collect);
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
    // Takes the userdata off the stack as the shared upvalue, which leaves the module's table on
    // top as the result.
    luaL_setfuncs(lua, kFunctions, 1);
    return 1;
}

}  // namespace engine::script
