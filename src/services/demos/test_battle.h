/*
 * Holds the values of a trial battle: two sides with a trainer and six id and level pairs, some
 * switches, and references to scene objects. ForEachSetting is the single list that pairs a name
 * with a member pointer, and Describe walks it to fill the field table. The values are plain
 * public data with defaults; nothing in the class acts on them.
 */
#pragma once

#include "platform/scene/common.h"

/// The settings of a trial battle, which scripts read and write.
class TestBattle : public Component {
public:
    /// Calls `visit(name, member)` for every setting, for the field table and for the binding.
    template <class Visit>
    static void ForEachSetting(Visit visit) {
        // The pointers have several types (bool, int, Ref and vector members), so `visit` must be
        // generic, as the `auto member` lambda in Describe is. A new member needs its own line
        // here, or the field table will not contain it. Renaming a member without its text leaves
        // the outside name as it was.
        visit("ShowGroup1", &TestBattle::ShowGroup1);
        visit("ShowGroup2", &TestBattle::ShowGroup2);
        // What is passed is an `int TestBattle::*`, not a value: it belongs to no object until it
        // is applied, as in `battle.*member`. That is why the list can be static and walked
        // without an instance.
        visit("SelfTrainerID", &TestBattle::SelfTrainerID);
        visit("SelfVorlinkId1", &TestBattle::SelfVorlinkId1);
        visit("SelfVorlinkLv1", &TestBattle::SelfVorlinkLv1);
        visit("SelfVorlinkId2", &TestBattle::SelfVorlinkId2);
        visit("SelfVorlinkLv2", &TestBattle::SelfVorlinkLv2);
        visit("SelfVorlinkId3", &TestBattle::SelfVorlinkId3);
        visit("SelfVorlinkLv3", &TestBattle::SelfVorlinkLv3);
        visit("SelfVorlinkId4", &TestBattle::SelfVorlinkId4);
        visit("SelfVorlinkLv4", &TestBattle::SelfVorlinkLv4);
        visit("SelfVorlinkId5", &TestBattle::SelfVorlinkId5);
        visit("SelfVorlinkLv5", &TestBattle::SelfVorlinkLv5);
        visit("SelfVorlinkId6", &TestBattle::SelfVorlinkId6);
        visit("SelfVorlinkLv6", &TestBattle::SelfVorlinkLv6);
        visit("EnemyTrainerID", &TestBattle::EnemyTrainerID);
        visit("EnemyVorlinkId1", &TestBattle::EnemyVorlinkId1);
        visit("EnemyVorlinkLv1", &TestBattle::EnemyVorlinkLv1);
        visit("EnemyVorlinkId2", &TestBattle::EnemyVorlinkId2);
        visit("EnemyVorlinkLv2", &TestBattle::EnemyVorlinkLv2);
        visit("EnemyVorlinkId3", &TestBattle::EnemyVorlinkId3);
        visit("EnemyVorlinkLv3", &TestBattle::EnemyVorlinkLv3);
        visit("EnemyVorlinkId4", &TestBattle::EnemyVorlinkId4);
        visit("EnemyVorlinkLv4", &TestBattle::EnemyVorlinkLv4);
        visit("EnemyVorlinkId5", &TestBattle::EnemyVorlinkId5);
        visit("EnemyVorlinkLv5", &TestBattle::EnemyVorlinkLv5);
        visit("EnemyVorlinkId6", &TestBattle::EnemyVorlinkId6);
        visit("EnemyVorlinkLv6", &TestBattle::EnemyVorlinkLv6);
        visit("NormalSkill", &TestBattle::NormalSkill);
        visit("BlowSkill", &TestBattle::BlowSkill);
        visit("MoreHP", &TestBattle::MoreHP);
        visit("ShowUI", &TestBattle::ShowUI);
        visit("ShowHP", &TestBattle::ShowHP);
        visit("Canvas", &TestBattle::Canvas);
        visit("HPPanel", &TestBattle::HPPanel);
        visit("HPS", &TestBattle::HPS);
    }

    static void Describe(Fields<TestBattle>& fields);

    bool ShowGroup1 = false;
    bool ShowGroup2 = false;

    int SelfTrainerID = 0;
    // Of this side's six pairs only the first starts with an id other than 0; the levels all start
    // at 1.
    int SelfVorlinkId1 = 101;
    int SelfVorlinkLv1 = 1;
    int SelfVorlinkId2 = 0;
    int SelfVorlinkLv2 = 1;
    int SelfVorlinkId3 = 0;
    int SelfVorlinkLv3 = 1;
    int SelfVorlinkId4 = 0;
    int SelfVorlinkLv4 = 1;
    int SelfVorlinkId5 = 0;
    int SelfVorlinkLv5 = 1;
    int SelfVorlinkId6 = 0;
    int SelfVorlinkLv6 = 1;

    // Mirrors the Self side, defaults included, so an untouched component has id 101 at level 1 on
    // both sides.
    int EnemyTrainerID = 0;
    int EnemyVorlinkId1 = 101;
    int EnemyVorlinkLv1 = 1;
    int EnemyVorlinkId2 = 0;
    int EnemyVorlinkLv2 = 1;
    int EnemyVorlinkId3 = 0;
    int EnemyVorlinkLv3 = 1;
    int EnemyVorlinkId4 = 0;
    int EnemyVorlinkLv4 = 1;
    int EnemyVorlinkId5 = 0;
    int EnemyVorlinkLv5 = 1;
    int EnemyVorlinkId6 = 0;
    int EnemyVorlinkLv6 = 1;

    bool NormalSkill = true;
    bool BlowSkill = true;
    int MoreHP = 1;
    bool ShowUI = false;
    bool ShowHP = false;
    Ref<GameObject> Canvas;
    Ref<GameObject> HPPanel;
    std::vector<Ref<Component>> HPS;  // the world's HP bars
};
