/*
 * Converts Lua values to JSON and back. Reading recurses through ToJson, which sends tables and
 * lists to the array or object form and leaves other values to ReadAny. Writing recurses through
 * PushNested, which builds new tables on the Lua stack. Both directions start at depth 0 and run
 * CheckNesting at every level.
 */
#include "platform/script/machine/box.h"

namespace engine::script {
namespace {

// Also what stops a table that contains itself.
constexpr int kDeepestNesting = 100;

void CheckNesting(lua_State* lua, int depth) {
    // Lua promises LUA_MINSTACK free slots only on entry to a C function, so each level of the
    // recursion asks for its own. Depth 100 still passes, 101 throws.
    if (depth > kDeepestNesting || !lua_checkstack(lua, LUA_MINSTACK)) {
        throw ScriptError("a JSON value is nested too deeply");
    }
}

Json ToJson(lua_State* lua, int index, int depth);

bool IsArray(lua_State* lua, int index) {
    const size_t length = lua_objlen(lua, index);
    // An empty table becomes an object, while an empty List skips this test and becomes an array.
    // With length 2, a key of 5 is enough to make the table an object.
    bool isArray = length > 0;
    ForEachPair(lua, index, [&](int key, int) {
        const auto position = ToInteger32(lua, key);
        isArray = isArray && position && *position >= 1 && static_cast<size_t>(*position) <= length;
    });
    return isArray;
}

Json ToJsonArray(lua_State* lua, int index, int depth) {
    Json array = Json::array();
    ForEachElement(lua, index, [&](int element) { array.push_back(ToJson(lua, element, depth + 1)); });
    return array;
}

/// Sorted by key, so that one table always gives one text.
Json ToJsonObject(lua_State* lua, int index, int depth) {
    std::map<std::string, Json> members;
    ForEachPair(lua, index, [&](int key, int value) {
        if (!lua_isstring(lua, key)) throw ScriptError("a JSON key cannot be a {0}", DescribeValue(lua, key));
        members[std::string(ReadString(lua, key))] = ToJson(lua, value, depth + 1);
    });
    return members;
}

Json ToJson(lua_State* lua, int index, int depth) {
    CheckNesting(lua, depth);
    if (lua_istable(lua, index)) {
        return IsArray(lua, index) ? ToJsonArray(lua, index, depth) : ToJsonObject(lua, index, depth);
    }
    if (ToRecord(lua, index, typeid(List))) return ToJsonArray(lua, index, depth);
    // lua_touserdata also gives null for values that are no userdata, so the type test has to come
    // with it.
    const bool isCjsonNull = lua_islightuserdata(lua, index) && !lua_touserdata(lua, index);
    return isCjsonNull ? Json() : ReadAny(lua, index).ToJson();
}

void PushNested(lua_State* lua, const Json& value, int depth) {
    CheckNesting(lua, depth);
    if (value.is_boolean()) return PushBoolean(lua, value.get<bool>());
    // Must precede is_number, which is true for integers too and would round large ones to a
    // double. Unsigned values also come here: 18446744073709551615 is passed as -1 with the flag
    // set.
    if (value.is_number_integer()) return PushInteger64(lua, value.get<std::int64_t>(), value.is_number_unsigned());
    if (value.is_number()) return PushNumber(lua, value.get<double>());
    if (value.is_string()) return PushString(lua, value.get_ref<const std::string&>());
    if (!value.is_structured()) return PushNil(lua);

    PushNewTable(lua);
    int position = 0;
    for (auto member = value.begin(); member != value.end(); ++member) {
        value.is_array() ? PushNumber(lua, ++position) : PushString(lua, member.key());
        PushNested(lua, *member, depth + 1);
        StorePair(lua);
    }
}

}  // namespace

Json NumberToJson(double number) {
    // Whole numbers are written without a fraction: 3.0 becomes the integer 3, while 2.5 truncates
    // to 2, compares unequal and stays a double.
    const auto integer = TruncateToInteger64(number);
    return integer && static_cast<double>(*integer) == number ? Json(*integer) : Json(number);
}

Json ReadJson(lua_State* lua, int index) {
    return ToJson(lua, index, 0);
}

void PushJson(lua_State* lua, const Json& document) {
    PushNested(lua, document, 0);
}

}  // namespace engine::script
