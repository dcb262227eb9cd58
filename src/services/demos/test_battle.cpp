/*
 * Registers the trial battle's component and fills its field table from ForEachSetting's list.
 */
#include "services/demos/test_battle.h"

namespace {

const RegisterComponent<TestBattle> kTestBattleType("TestBattle");

}  // namespace

void TestBattle::Describe(Fields<TestBattle>& fields) {
    ForEachSetting([&](const char* name, auto member) { fields.Add(name, member); });
}
