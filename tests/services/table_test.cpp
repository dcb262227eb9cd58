/*
 * Checks how JSON tables, a row of titles followed by rows of cells, are parsed, searched by id
 * and read by title. A table fills a single row object again for each access, so what a caller
 * wants to keep has to be copied. Faults are either logged or thrown as FormatError, and the tests
 * count the logged ones with TakeErrors, which removes what it counts.
 */
#include "platform/base/error.h"
#include "platform/os/files.h"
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
    // Two rows have id 7 and the later one wins. Row indexes leave out the titles, so " 8 ", read
    // as 8 despite its blanks, is at index 1, and an id that is not there gives -2.
    EXPECT_EQ(table->UseRow(7)->GetString("name"), "again");
    EXPECT_EQ(table->IndexOf(8), 1);
    EXPECT_EQ(table->GetId(2), 6);
    EXPECT_EQ(table->IndexOf(9), -2);
    EXPECT_EQ(table->GetRow(8)->at("name"), "other");

    const ConfigRow& row = table->UseRowByIndex(0);
    EXPECT_THAT(*row.GetList("list"), testing::ElementsAre(1, "a"));
    EXPECT_EQ(row.GetInt("missing"), 0);
    EXPECT_THROW(row.GetInt("name"), FormatError);
    // A number is not turned into text: the result is empty and an error is logged, whereas text
    // that is no integer throws.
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
        // The name is copied out because the next step overwrites this same row.
        names.push_back(row.GetString("name").value_or("?"));
    }
    EXPECT_THAT(names, testing::ElementsAre("a", "b", "c"));
    EXPECT_EQ(reused->GetInt("id"), 3);
    // The pointer taken before the loop is still the table's row, which now shows id 2 in place of
    // the last row.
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

    // Without an id column ParseConfigRows yields no rows, but Parse2Table still returns a table
    // that can be read by index. Each logs the lack once.
    EXPECT_EQ(JsonManager::ParseConfigRows(AsBytes(R"([["a"], [1]])")).Count(), 0);
    EXPECT_EQ(JsonManager::Parse2Table(R"([["a"], [1]])")->IndexOf(1), 0);
    EXPECT_EQ(log.TakeErrors("没有id列"), 2);

    const auto ragged = JsonManager::Parse2Table(R"([["id", "a"], [1, 2], [2]])");
    // The short row is logged at parsing, counted from 1, and the table is still returned. Only
    // using that row throws.
    EXPECT_EQ(log.TakeErrors("表格第2行数据出错，标题数：2，列数：1"), 1);
    EXPECT_THROW(ragged->UseRow(2), FormatError);

    // Every look-up reads every id, so a bad one is found whichever row is asked for.
    EXPECT_THROW(JsonManager::Parse2Table(R"([["id"], ["one"], [2]])")->IndexOf(2), FormatError);

    // Ids come from the first "id" column, but a row cannot have two cells of one title.
    const auto twice = JsonManager::Parse2Table(R"([["id", "id"], [1, 2]])");
    EXPECT_EQ(twice->IndexOf(1), 0);
    EXPECT_THROW(twice->UseRowByIndex(0), FormatError);
}

TEST_F(Tables, AFaultyCellIsToldOnceWithItsFileRowAndColumn) {
    TempFolder content;
    const auto file = content.Write("tables/normal/CodeRanges.json", R"([
        ["id", "from", "to"],
        [1, "0x0030", "0x0039"],
        [2, true, "0x005A"],
        [3, "0x0061", ["0x007A"]]
    ])");
    const Bytes bytes = Files::Read(file);

    // As the word filter reads it, and then as a kept table that a script's calls read again and again.
    for (const ConfigRow& row : JsonManager::ParseConfigRows(bytes, "normal/CodeRanges")) {
        row.GetString("from");
        row.GetString("to");
    }
    EXPECT_EQ(
        log.TakeErrors(R"(Cast boolean to string : true, in tables/normal/CodeRanges.json at id 2, column "from")"), 1);
    EXPECT_EQ(
        log.TakeErrors(R"(Cast array to string : ["0x007A"], in tables/normal/CodeRanges.json at id 3, column "to")"),
        1);

    const auto kept = JsonManager::Parse2Table(bytes, "normal/CodeRanges");
    // Three reads of the same bad cells must log each fault once, or a script that polls a table
    // would flood the log. The first fault was already logged by the loop above, so what has been
    // reported is remembered for each table and not for the file.
    for (int read = 0; read < 3; ++read) {
        EXPECT_FALSE(kept->UseRow(2)->GetString("from"));
        EXPECT_FALSE(kept->UseRow(2)->GetList("to"));
    }
    EXPECT_EQ(log.TakeErrors("Cast boolean to string : true, in tables/normal/CodeRanges.json at id 2"), 1);
    EXPECT_EQ(
        log.TakeErrors(R"(Cast string to array : "0x005A", in tables/normal/CodeRanges.json at id 2, column "to")"), 1);
    // One failed GetList logs two different messages, each of them once.
    EXPECT_EQ(log.TakeErrors(R"(to Can't convert to array., in tables/normal/CodeRanges.json at id 2, column "to")"),
              1);

    // A fault that is thrown, and one of a table without ids, name their place too.
    try {
        // The expected message names id 1, so this integer read of true must pass without
        // throwing; the text "0x0030" on the next line is what throws.
        kept->UseRow(2)->GetInt("from");
        kept->UseRow(1)->GetInt("from");
        ADD_FAILURE() << "a hexadecimal text is no integer";
    } catch (const FormatError& error) {
        EXPECT_STREQ(
            error.what(),
            R"(the table cell "0x0030" is not a 32-bit integer, in tables/normal/CodeRanges.json at id 1, column "from")");
    }
    const auto idless = JsonManager::Parse2Table(R"([["name"], [1], ["x", 2]])", "ui/Names");
    // Without ids a place is given as a row number that starts at 1, so index 0 is told as row 1.
    EXPECT_FALSE(idless->UseRowByIndex(0).GetString("name"));
    EXPECT_EQ(log.TakeErrors(R"(Cast number to string : 1, in tables/ui/Names.json at row 1, column "name")"), 1);
    EXPECT_EQ(log.TakeErrors("数据表中没有id列！！, in tables/ui/Names.json"), 1);
    EXPECT_EQ(log.TakeErrors("表格第2行数据出错，标题数：1，列数：2, in tables/ui/Names.json"), 1);
}

}  // namespace
