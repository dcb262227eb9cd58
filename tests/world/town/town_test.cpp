/*
 * Drives the sample client's town with taps and walks, and gathers what the town tells its Lua
 * callbacks. The constructor shows the town and registers callbacks that write to Lua globals;
 * `Arrive` then creates the own player, which `WalkTo` moves. `TakeReports` carries the collected
 * lines back to C++ and starts a new list.
 */
#include "world/town/town_test.h"

using namespace engine;

Vector3 TownClientTest::PositionOf(const std::string& name) {
    return Town().GetSceneObjPos(Town().SceneObjEnum(name)).second;
}

void TownClientTest::TapAt(Vector3 position) {
    RunFor(0.25);
    Click(Town().WorldToScreenPoint(position).XY());
}

// `report` looks up the global `reports` at each call, so it goes on working after `TakeReports`
// has put a new table there. The counts in `destinations` and `stays` are not reset with it.
TownTest::TownTest() {
    RunLuaRoutine(R"(
        Pools.Load("Ui_Arrow_02")
        Scenes.Show("Town")
        town = LuaHelper.GetGameTownSceneControl()
        reports, stays = {}, {}
        function report(...) table.insert(reports, table.concat({ ... }, " ")) end
        town:SetLoadModelOkFunc(function(id, kind) report("loaded", kind, id) end)
        town:SetClickObjCallbackLuaFunc({},
            function(_, kind, point, object, id) report("hit", kind, id) end,
            function() report("end") end,
            function(_, target) report("arrived", target.name) end,
            function(_, destination) destinations = (destinations or 0) + 1 end,
            function(_, kind, object, id) report("due", object.name) end,
            function(_, area) entered = area.name end,
            function(_, area) left = area.name end,
            function(_, area) stays[area.name] = (stays[area.name] or 0) + 1 end))");
}

void TownTest::Arrive(Vector3 position) {
    Town().CreateOwnPlayer("Hero", 100, 7, "Seven", position, false, true, 190);
    Town().CreatePet("Ember", 60, 7, position, true);
    Town().EnterTownWithNoAni();
    RunFor(0.5);
    EXPECT_TRUE(Town().GetOwnPlayerObj());
    // Drops what the setup itself has reported, so that a test reads only what follows.
    TakeReports();
}

void TownTest::WalkTo(Vector3 position) {
    EXPECT_TRUE(Town().OwnPlayerGoto(position));
    // Within half a unit counts as there, so the walk may still be ending when this returns.
    EXPECT_TRUE(RunUntil([&] { return Vector3::Distance(OwnPosition(), position) < 0.5F; }));
}

std::string TownTest::TakeReports() {
    return RunLua("local all = table.concat(reports, ', ') reports = {} return all").AsString();
}

std::vector<std::string> TownTest::DollNames() {
    std::vector<std::string> names;
    for (const auto& doll : GameObject::FindObjectsOfType<DollControl>()) names.push_back(doll->GetName());
    return names;
}
