/*
 * Opens Lua and checks that the log shows two rounds of binding and that the tables were bound in
 * LuaBinder's order.
 */
#include "binding/lua_binder.h"

#include "platform/script/binder.h"
#include "support/script/script_test.h"

namespace {

using LuaBinding = ScriptTest;

TEST_F(LuaBinding, RunsOnceOnEveryStateAndInTheFixedOrder) {
    OpenLua();
    EXPECT_EQ(log.Count("Register lua type cost time: "), 2);

    const auto order = LuaBinder::TableOrder();
    std::vector<std::ptrdiff_t> places;
    for (const std::string& path : Lua().GetBindings().ListTables()) {
        // Tables that the fixed order does not name are passed over; the places of the others may
        // have gaps but must rise.
        const auto place = std::ranges::find(order, path);
        if (place != order.end()) places.push_back(place - order.begin());
    }
    EXPECT_FALSE(places.empty());
    EXPECT_TRUE(std::ranges::is_sorted(places));
}

}  // namespace
