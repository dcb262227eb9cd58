/*
 * The set of Lua tables and callback constructors is checked as a whole, using the description
 * that DescribeSurface gives of the live Lua state. One test compares it with the binder's list of
 * paths; the other walks it in Lua and tries out each callback constructor it finds. Both end in
 * exact counts, so adding or removing a table or callback type means changing the numbers here.
 */
#include "binding/lua_binder.h"
#include "platform/script/surface.h"
#include "support/script/script_test.h"

using namespace engine;

namespace {

using ScriptRegistry = ScriptTest;

TEST_F(ScriptRegistry, HoldsEveryTableOfTheGame) {
    // The transparent comparator lets find take the string_view paths without building a string
    // for each.
    std::map<std::string, std::string, std::less<>> kinds;
    for (const Json& table : DescribeSurface(Lua())) kinds[table["path"]] = table["kind"];

    int tables = 0;
    int enumerations = 0;
    for (const std::string_view path : LuaBinder::TableOrder()) {
        if (path.ends_with('.') || path == "ScriptProfiler") continue;  // the platform's
        const auto found = kinds.find(path);
        EXPECT_TRUE(found != kinds.end()) << path;
        ++tables;
        // EXPECT_TRUE does not stop the test, so the end iterator must be ruled out again before
        // it is read. The result adds 0 or 1.
        enumerations += found != kinds.end() && found->second == "enumeration";
    }
    EXPECT_EQ(tables, 161);
    EXPECT_EQ(enumerations, 13);
}

TEST_F(ScriptRegistry, EveryCallbackConstructorMakesACallbackThatCallsItsFunction) {
    SetGlobal("surface", LuaValue::FromJson(DescribeSurface(Lua())));
    // For each constructor, sample makes an argument to suit each described parameter, and record
    // notes what arrives. Some samples may be nil, so unpack gets explicit bounds and select("#")
    // counts the nils too. record returns 2.9, which must come out as 2 or as nothing, or true for
    // the names that give a boolean. With an owner, one more argument arrives and the owner is the
    // first. The pcall around try lets a failure carry the constructor's name.
    const LuaValue count = RunLua(R"(
        local function lookUp(path) return assert(loadstring("return " .. path))() end

        local plain = { Boolean = true, Number = 1.5, Integer = 3, Character = 65, String = "text", Any = 7, Table = {} }
        local function sample(parameter)
            if parameter.kind == "Math" then return OrvoEngine[parameter.text].one end
            if parameter.kind == "Record" and not parameter.acceptsNil then return lookUp(parameter.class).New() end
            if parameter.text == "GameObject" then return GameObject.New() end
            return plain[parameter.kind]
        end

        local function try(name, parameters)
            local construct, arguments, received, owner = lookUp(name), {}, nil, {}
            for i, parameter in ipairs(parameters) do arguments[i] = sample(parameter) end
            local givesBoolean = name:find("Predicate") or name:find("Func_bool") or name:find("ReleaseFunc")
            local function record(...)
                received = { count = select("#", ...), ... }
                return givesBoolean and true or 2.9
            end

            local result = construct(record)(unpack(arguments, 1, #parameters))
            assert(result == nil or result == true or result == 2, "its result")
            check(received.count, #parameters)
            for i = 1, #parameters do
                if arguments[i] ~= nil then check(received[i], arguments[i]) end
            end
            construct(record, owner)(unpack(arguments, 1, #parameters))
            assert(received[1] == owner and received.count == #parameters + 1, "its self")

            assert(rawequal(construct(nil), construct(nil)), "its shared no-op")
            assert(select(2, pcall(construct)):find("function expected, got no value"), "without a function")
            assert(select(2, pcall(construct, record, 1)):find("table expected, got number"), "with a wrong self")
        end

        local count = 0
        for _, described in ipairs(surface) do
            for _, member in ipairs(described.members) do
                local parameters = member.call and member.call[1].callback
                if parameters then
                    local name = described.path .. "." .. member.name
                    local works, problem = pcall(try, name, parameters)
                    assert(works, name .. ": " .. tostring(problem))
                    count = count + 1
                end
            end
        end
        return count
    )");
    // Without this count, a description that listed no callbacks would pass with nothing tried.
    EXPECT_EQ(count.AsInt(), 86);
}

}  // namespace
