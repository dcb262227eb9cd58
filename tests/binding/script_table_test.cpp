/*
 * Tables in JSON become Lua tables whose rows are found by id, and a read of an unknown column is
 * reported with the script line that made it. Both tests hand a table to Lua as a global, run a
 * chunk on it and then count the logged errors.
 */
#include "services/tables/script_table.h"

#include "support/script/script_test.h"

namespace {

using engine::LuaValue;
using ScriptTables = ScriptTest;

// The first row names the columns. The ids mix numbers with a text, and two cells are null, one in
// "name" and one in "lines".
constexpr const char* kTownNpc = R"([
    ["id", "name", "lines"],
    [1, "Old Rowan", ["Welcome!"]],
    [2, null, ["Apples!"]],
    ["guard", "Fern", null]
])";

TEST_F(ScriptTables, GiveTheRowsByIdWithoutTheirEmptyCells) {
    SetGlobal("npcs", ScriptTable::Make(Lua(), kTownNpc, "normal/TownNpc"));
    // rawget goes past any metatable, so it proves that the null cell was not stored at all.
    // ipairs visits the ids 1 and 2 but not "guard", hence 2, and row 1 holds its three filled
    // cells.
    RunLua(R"(
        check(npcs[1].name, "Old Rowan")
        check(npcs[1].lines[1], "Welcome!")
        check(npcs.guard.name, "Fern")
        check(rawget(npcs[2], "name"), nil)
        local count, cells = 0, 0
        for _ in ipairs(npcs) do count = count + 1 end
        for _ in pairs(npcs[1]) do cells = cells + 1 end
        check(count, 2)
        check(cells, 3)
    )");
    EXPECT_TRUE(ScriptTable::Make(Lua(), "[1, 2]", "normal/NoTable").IsNil());
    EXPECT_EQ(log.TakeErrors("normal/NoTable"), 1);
}

TEST_F(ScriptTables, NameAColumnThatTheTableLacksOnceForEachTableWithTheScriptsPlace) {
    SetGlobal("npcs", ScriptTable::Make(Lua(), kTownNpc, "normal/TownNpc"));
    SetGlobal("robots", ScriptTable::Make(Lua(), R"([["id", "name"], [1, "Bolt"]])", "normal/TownRobot"));
    Lua().DoString(R"(
        local name, lines = npcs[2].name, npcs.guard.lines  -- empty cells of columns that the table has
        for _, npc in ipairs(npcs) do
            local model = npc.model
        end
        local model, voice = npcs[1].model, npcs[1].voice
        local robotModel = robots[1].model
        assert(model == nil and name == nil and lines == nil)
    )",
                   "Town/TownNpcView");

    EXPECT_EQ(
        log.TakeErrors(R"(the table tables/normal/TownNpc.json has no column "model", read at Town/TownNpcView:4)"), 1);
    EXPECT_EQ(
        log.TakeErrors(R"(the table tables/normal/TownNpc.json has no column "voice", read at Town/TownNpcView:6)"), 1);
    EXPECT_EQ(
        log.TakeErrors(R"(the table tables/normal/TownRobot.json has no column "model", read at Town/TownNpcView:7)"),
        1);
    // The calls above took their messages out of the log, so a 0 here means that no repeat and no
    // empty cell was reported.
    EXPECT_EQ(log.TakeErrors("has no column"), 0);
}

}  // namespace
