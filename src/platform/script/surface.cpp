/*
 * Describes as JSON everything the bindings have placed in a Lua state. `DescribeSurface` walks
 * the placed tables, and the `Describe` overloads descend from member to accessor to parameter,
 * going deeper for list elements and callbacks. Optional parts are left out rather than written as
 * null, so a reader must test for their keys.
 */
#include "platform/script/surface.h"

#include "platform/script/lua_state.h"
#include "platform/script/machine/machine.h"

namespace engine {
namespace {

using namespace script;

// In the order of `Parameter::Kind`.
constexpr std::array kKindNames = {"Any",       "Rest",   "Boolean",  "Number", "Integer", "Integer64",
                                   "Character", "String", "Function", "Table",  "Math",    "Object",
                                   "Record",    "List",   "Callback", "Type"};

// Declared ahead because parameters and callback types describe each other: a callback may itself
// take a callback.
Json Describe(lua_State* lua, const CallbackType& type);

Json Describe(lua_State* lua, const Parameter& parameter) {
    // The kind is an index into `kKindNames`, so a new kind needs a name at the same position;
    // `at` throws for one past the end.
    Json description = {{"kind", kKindNames.at(static_cast<size_t>(parameter.kind))},
                        {"text", DescribeParameter(lua, parameter)},
                        {"acceptsNil", parameter.acceptsNil}};
    // The class is named only if the bindings know its type; otherwise the entry has no "class".
    const TableInfo* table = parameter.type ? Machine::Of(lua).bindings.FindClass(*parameter.type) : nullptr;
    if (table) description["class"] = table->path;
    if (parameter.element) description["element"] = Describe(lua, *parameter.element);
    if (parameter.callback) description["parameters"] = Describe(lua, *parameter.callback);
    return description;
}

Json Describe(lua_State* lua, const CallbackType& type) {
    Json parameters = Json::array();
    for (const Parameter* parameter : type.parameters) parameters.push_back(Describe(lua, *parameter));
    return parameters;
}

/// Null unless the overload is a callback constructor.
const CallbackType* CallbackMadeBy(const Overload& overload, const TableInfo& table) {
    // An overload makes a callback when its target is one of the callback types kept by the
    // member's table, which is why `TakeMembersOf` moves these along with the members.
    const auto found = std::ranges::find(table.callbackTypes, overload.Target<const CallbackType*>());
    return found == table.callbackTypes.end() ? nullptr : *found;
}

Json Describe(lua_State* lua, const Accessor& accessor) {
    Json forms = Json::array();
    for (const auto& [overload, defaults] : accessor.variants) {
        Json parameters = Json::array();
        for (const Parameter* parameter : overload.parameters) {
            parameters.push_back(Describe(lua, *parameter));
            // Defaults belong to the last parameters, and the size already counts the one just
            // added. With three parameters and one default, the second gives 2 + 1 > 3, false, and
            // the third 3 + 1 > 3, true.
            parameters.back()["hasDefault"] = parameters.size() + defaults.size() > overload.parameters.size();
        }
        forms.push_back({{"hasSelf", overload.hasSelf}, {"parameters", parameters}});
        const CallbackType* made = CallbackMadeBy(overload, *accessor.member->table);
        if (made) forms.back()["callback"] = Describe(lua, *made);
    }
    return forms;
}

Json Describe(lua_State* lua, const Member& member) {
    Json description = {{"name", member.name}};
    // Tests whether a constant was declared, not its value, so a constant of 0 is written too.
    if (member.constant) description["constant"] = NumberToJson(*member.constant);
    if (member.call) description["call"] = Describe(lua, member.call);
    if (member.get) description["get"] = Describe(lua, member.get);
    if (member.set) description["set"] = Describe(lua, member.set);
    return description;
}

const char* KindOf(const TableInfo& table) {
    // Enumerations are told apart first, whether or not they have a type; of the rest, a table
    // without a type is a library.
    if (table.isEnumeration) return "enumeration";
    if (!table.type) return "library";
    return table.IsObjectClass() ? "object" : "record";
}

}  // namespace

Json DescribeSurface(LuaState& state) {
    lua_State* lua = state.GetRawState();
    Json tables = Json::array();
    for (const auto& [path, table] : Machine::Of(lua).placedTables) {
        // The path is the place where the table stands, with the empty one written as "_G",
        // whereas "base" gives the path kept in the base table itself.
        Json description = {{"path", path.empty() ? "_G" : path}, {"kind", KindOf(*table)}, {"members", Json::array()}};
        if (table->base) description["base"] = table->base->path;
        for (const auto& member : table->members) description["members"].push_back(Describe(lua, *member));
        tables.push_back(std::move(description));
    }
    return tables;
}

}  // namespace engine
