/*
 * Checks the table that links the ids of town objects with their names and paths. Each test feeds
 * JSON text to the table as bytes and then looks at the count, the lookups and the errors logged.
 * Most read a good table first, so that rows left over from it would be noticed.
 */
#include "world/scenes/town/town_object_table.h"
#include "support/engine/engine_test.h"

using namespace engine;

namespace {

class TownObjectTableTest : public EngineTest {
protected:
    void Read(std::string_view json) { table.Read(Bytes(json.begin(), json.end())); }

    TownObjectTable table;
};

// The first row holds the headings and is not counted, so five objects remain.
constexpr std::string_view kGroups = R"([["id", "name"],
    [1, "PF_Born"], [2, "AF_Arena"], [3, "Npc_1"], [4, "Other_Door"], [5, "Other_Born0"]])";

TEST_F(TownObjectTableTest, EachGroupOfIdsLiesUnderItsNode) {
    // The part of the name before the underscore picks the node: PF_Born lies under PF_root, and
    // both Other_ names lie under Other_root.
    Read(kGroups);
    ASSERT_EQ(table.GetCount(), 5);
    EXPECT_EQ(table.PathOf(1), "PF_root/PF_Born");
    EXPECT_EQ(table.PathOf(2), "AF_root/AF_Arena");
    EXPECT_EQ(table.PathOf(3), "Npc_root/Npc_1");
    EXPECT_EQ(table.PathOf(5), "Other_root/Other_Born0");

    // An unknown name gives 0 and an unknown id gives an empty name; each logs one error.
    EXPECT_EQ(table.IdOf("Nowhere"), 0);
    EXPECT_EQ(log.TakeErrors("GetSceneObjEnum_s Error:Can't find key [Nowhere]"), 1);
    EXPECT_EQ(table.NameOf(99), "");
    EXPECT_EQ(log.TakeErrors("GetSceneObjEnum_i Error:Can't find key [99]"), 1);
}

TEST_F(TownObjectTableTest, AFaultyRowEndsTheTableAndKeepsTheRowsBefore) {
    struct Case {
        std::string_view json;
        int rowsKept;
        std::string_view error;
    };
    // A row is faulty if its id is no number, if its id or name was used before, or if its name is
    // empty. In the second case the third row repeats PF_Born, so two rows are kept.
    const Case cases[] = {
        {R"([["id", "name"], [1, "PF_Born"], ["two", "PF_Fish"], [3, "PF_Guild"]])", 1, "format error,id:two"},
        {R"([["id", "name"], [1, "PF_Born"], [2, "PF_Fish"], [3, "PF_Born"]])", 2, "format error,id:3"},
        {R"([["id", "name"], [1, "PF_Born"], [1, "PF_Fish"]])", 1, "format error,id:1"},
        {R"([["id", "name"], [1, ""]])", 0, "format error,id:1"},
    };
    for (const Case& faulty : cases) {
        // Fills the table with five rows first, so that the count afterwards can only come from
        // the faulty table.
        Read(kGroups);
        Read(faulty.json);
        EXPECT_EQ(table.GetCount(), faulty.rowsKept) << faulty.json;
        EXPECT_EQ(log.TakeErrors(std::string("[ReadTextAsset]normal/TownSceneObjEnum ").append(faulty.error)), 1)
            << faulty.json;
        log.TakeErrors("");
    }
}

TEST_F(TownObjectTableTest, AMissingTableLeavesItEmpty) {
    // A file that is absent and one with no bytes are treated alike: the old rows go and the same
    // error is logged.
    for (const std::optional<Bytes>& bytes : {std::optional<Bytes>(), std::optional(Bytes())}) {
        Read(kGroups);
        table.Read(bytes);
        EXPECT_EQ(table.GetCount(), 0);
        EXPECT_EQ(log.TakeErrors("Config Files[normal/TownSceneObjEnum] Not Found :"), 1);
    }
}

}  // namespace
