#include "platform/base/error.h"
#include "services/tables/json_manager.h"
#include "support/engine/engine_test.h"

using namespace engine;

namespace {

using Tables = EngineTest;

TEST_F(Tables, RowsAreFoundByIdAndReadByTitle) {
    const auto table = JsonManager::Parse2Table(
        "\xEF\xBB\xBF"
        R"([["name", "id", "list"], ["first", 7, [1, "a"]], ["other", " 8 ", null], ["last", 6.5e0, 3], ["again", 7, null]])");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->UseRow(7)->GetString("name"), "again");
    EXPECT_EQ(table->IndexOf(8), 1);
    EXPECT_EQ(table->GetId(2), 6);
    EXPECT_EQ(table->IndexOf(9), -2);
    EXPECT_EQ(table->GetRow(8)->at("name"), "other");

    const ConfigRow& row = table->UseRowByIndex(0);
    EXPECT_THAT(*row.GetList("list"), testing::ElementsAre(1, "a"));
    EXPECT_EQ(row.GetInt("missing"), 0);
    EXPECT_THROW(row.GetInt("name"), FormatError);
    EXPECT_FALSE(row.GetString("id"));
    EXPECT_EQ(log.TakeErrors("Cast number to string : 7"), 1);
}

TEST_F(Tables, EveryStepRefillsTheTablesOneRow) {
    ConfigTable table;
    ASSERT_TRUE(table.ResetData(Json::parse(R"([["id", null, "name"], [1, "x", "a"], [2, "y", "b"], [3, "z", "c"]])")));

    std::vector<std::string> names;
    const ConfigRow* reused = &table.UseRowByIndex(0);
    for (const ConfigRow& row : table.Iterate()) {
        EXPECT_EQ(&row, reused);
        names.push_back(row.GetString("name").value_or("?"));
    }
    EXPECT_THAT(names, testing::ElementsAre("a", "b", "c"));
    EXPECT_EQ(reused->GetInt("id"), 3);
    EXPECT_EQ(table.UseRow(2), reused);
    EXPECT_EQ(reused->GetString("name"), "b");
    EXPECT_EQ((*table.Iterate().begin()).GetInt("id"), 1);

    // A column without a title is not read; a kept copy does not change with the row.
    const Json kept = table.GetRowByIndex(1);
    table.UseRowByIndex(2);
    EXPECT_EQ(kept.size(), 2);
    EXPECT_EQ(kept.at("name"), "b");

    // A new document replaces the titles the row is filled with.
    ASSERT_TRUE(table.ResetData(Json::parse(R"([["other", "id"], ["o", 5]])")));
    EXPECT_FALSE(table.UseRowByIndex(0).Contains("name"));
    EXPECT_EQ(table.UseRow(5)->GetString("other"), "o");

    std::vector<int> ids;
    for (const ConfigRow& row : JsonManager::ParseConfigRows(AsBytes(R"([["id"], [4], [9]])")))
        ids.push_back(row.GetInt("id"));
    EXPECT_THAT(ids, testing::ElementsAre(4, 9));
}

TEST_F(Tables, BadTablesAreReportedAndNeverCrash) {
    for (const char* text : {"[[", "{}", "[]", "[1]", "[[5]]", "null", ""}) {
        EXPECT_FALSE(JsonManager::Parse2Table(text, "bad.json")) << text;
        EXPECT_EQ(log.TakeErrors("bad.json"), 1) << text;
    }
    EXPECT_EQ(log.TakeErrors("得到null"), 2);

    EXPECT_EQ(JsonManager::ParseConfigRows(AsBytes(R"([["a"], [1]])")).Count(), 0);
    EXPECT_EQ(JsonManager::Parse2Table(R"([["a"], [1]])")->IndexOf(1), 0);
    EXPECT_EQ(log.TakeErrors("没有id列"), 2);

    const auto ragged = JsonManager::Parse2Table(R"([["id", "a"], [1, 2], [2]])");
    EXPECT_EQ(log.TakeErrors("表格第2行数据出错，标题数：2，列数：1"), 1);
    EXPECT_THROW(ragged->UseRow(2), FormatError);

    // Every look-up reads every id, so a bad one is found whichever row is asked for.
    EXPECT_THROW(JsonManager::Parse2Table(R"([["id"], ["one"], [2]])")->IndexOf(2), FormatError);

    // Ids come from the first "id" column, but a row cannot have two cells of one title.
    const auto twice = JsonManager::Parse2Table(R"([["id", "id"], [1, 2]])");
    EXPECT_EQ(twice->IndexOf(1), 0);
    EXPECT_THROW(twice->UseRowByIndex(0), FormatError);
}

}  // namespace
