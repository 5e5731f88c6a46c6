/*
 * Checks how ConfigDataManager finds rows, using tables written to a temporary folder. A table is
 * read at its first use or by readAhead, and later lookups share what was read, so a file has to
 * be written before the call that should see it. Typed lookups give pointers or references to
 * shared rows, while getConfig gives cells by column name or by position. Further tests cover
 * faults in files, large tables whose rows are made on demand, and reading ahead. The last ones
 * use the pack through the short forms, and parse cells and cost lists without a table.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

#include "framework/error.h"
#include "platform/io/file_system.h"
#include "support/runtime_test.h"
#include "tables/cost_list.h"
#include "tables/t_arena_score_table.h"
#include "tables/t_discount_config_table.h"
#include "tables/t_equip_suit_template_table.h"
#include "tables/t_exp_template_table.h"
#include "tables/t_partner_lv_table.h"
#include "tables/t_underline_redirect_table.h"

namespace tables {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A plain string must equal the whole message; wrap it in HasSubstr to match a part. The value
// under test has to be a callable, hence the lambdas.
template <class Matcher>
auto failsWith(Matcher message) {
    return testing::ThrowsMessage<fw::Error>(message);
}

// The test framework builds a new fixture for each test, so neither files nor tables already read
// pass from one test to another.
class LookupTest : public testing::Test {
protected:
    /// Writes a data file under the schema's own header; "|" stands for a tab.
    template <class Row>
    void write(const std::string& rows) {
        std::string header;
        // The bar goes before every name but the first, which gives "star|quality|max_level" for
        // PartnerLv.
        for (const Column& column : Row::SCHEMA.columns) header.append(header.empty() ? "" : "|").append(column.name);
        writeFile(Row::SCHEMA, header + "\n" + rows);
    }

    void writeFile(const Schema& schema, std::string text) {
        // Every bar in the text becomes a tab, so a cell in these tests cannot contain a bar.
        std::ranges::replace(text, '|', '\t');
        ASSERT_TRUE(files.write("tables/" + std::string(schema.name) + ".tsv", text));
    }

    // The level caps serve as labels: they differ from row to row, so a list of them shows which
    // rows came back and in what order.
    static std::vector<int> caps(const Rows<PartnerLv>& rows) {
        std::vector<int> values;
        for (const PartnerLv* row : rows) values.push_back(row->max_level);
        return values;
    }

    // The order of these three matters: the file system takes the folder's path and the manager
    // takes the file system, and they are destroyed in reverse.
    pf::TemporaryFolder folder;
    pf::FileSystem files{folder.path(), {folder.path()}};
    fw::ConfigDataManager data{files};
};

TEST_F(LookupTest, FindsRowsInStoredOrder) {
    write<PartnerLv>("2|1|30\n1|2|20\n2|2|40\n2|1|50\n");

    EXPECT_THAT(caps(data.all<PartnerLv>()), ElementsAre(30, 20, 40, 50));
    EXPECT_THAT(caps(data.where(&PartnerLv::star, 2)), ElementsAre(30, 40, 50));
    EXPECT_THAT(caps(data.where(&PartnerLv::star, 2, &PartnerLv::quality, 1)), ElementsAre(30, 50));
    // The order of the conditions and the number type of a key make no difference: 1u and 2.0 find
    // the same rows as 1 and 2.
    EXPECT_THAT(caps(data.where(&PartnerLv::quality, 1u, &PartnerLv::star, 2.0)), ElementsAre(30, 50));
    // Conditions on the same column are joined by "and" as well, so no row can meet both.
    EXPECT_THAT(data.where(&PartnerLv::star, 1, &PartnerLv::star, 2), IsEmpty());
    // Three rows have star 2; get() takes the first one stored.
    EXPECT_EQ(data.get(&PartnerLv::star, 2).max_level, 30);
    // The key is not cut down to 2 to fit the integer column.
    EXPECT_EQ(data.find(&PartnerLv::star, 2.5), nullptr);
    EXPECT_THAT([&] { data.get(&PartnerLv::star, 1, &PartnerLv::quality, 1); },
                failsWith("t_partner_lv_table has no row with star = 1, quality = 1"));
}

TEST_F(LookupTest, KeysThatShareABucketAreToldApart) {
    std::string rows;
    for (int i = 0; i < 1000; ++i) rows += std::to_string(i) + "|" + std::to_string(i % 7) + "|0\n";
    write<PartnerLv>(rows);

    // Keys from 1000 on are in no row, so a lookup that trusted the bucket alone would give rows
    // for some of them.
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(data.where(&PartnerLv::star, i).size(), i < 1000 ? 1u : 0u) << i;
    // 1000 is 7 * 142 + 6, so the remainders 0 to 5 occur 143 times each and 6 occurs 142 times.
    EXPECT_EQ(data.where(&PartnerLv::quality, 6).size(), 142u);
}

TEST_F(LookupTest, ChangingAResultDoesNotChangeTheNext) {
    write<PartnerLv>("1|1|20\n1|2|30\n");
    // The list belongs to the caller, who may reorder it or add to it; only the rows that it
    // points to are shared.
    auto rows = data.where(&PartnerLv::star, 1);
    std::ranges::reverse(rows);
    rows.push_back(rows.front());

    EXPECT_THAT(caps(data.where(&PartnerLv::star, 1)), ElementsAre(20, 30));
}

TEST_F(LookupTest, GetConfigReadsByNameAndPosition) {
    write<PartnerLv>("1|10|0\n2|20|0\n3|20|0\n");
    const std::string_view name = "t_partner_lv_table";

    // Two rows have quality 20, but without a count only the first is given.
    const auto first = data.getConfig(name, {{"quality", 20}});
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["star"].integer(), 2);
    EXPECT_EQ(first[0].at(2).integer(), 20);
    // Positions count from 1. An unknown name, position 0 and a position past the third column all
    // give an absent cell, not an error.
    EXPECT_TRUE(first[0]["lvl"].isAbsent() && first[0].at(0).isAbsent() && first[0].at(4).isAbsent());
    EXPECT_EQ(data.getConfig(name, {{"quality", 20}}, 999).size(), 2u);
    // A count of 0 still gives one row, and a count above the number of matches, as in the line
    // before, gives them all.
    EXPECT_EQ(data.getConfig(name, {{"quality", 20}}, 0).size(), 1u);
    // A condition on a column that the table lacks is ignored, so all three rows come back.
    EXPECT_EQ(data.getConfig(name, {{"lvl", 20}}, EVERY_ROW).size(), 3u);
    EXPECT_EQ(data.getConfig(name).at(0)["star"].integer(), 1);
    // Text and number are not converted into each other in a condition.
    EXPECT_THAT(data.getConfig(name, {{"quality", "20"}}), IsEmpty());
}

TEST_F(LookupTest, CellsByNameAreReadAfterTheTypedRowsWithTheirRowsInPlace) {
    // The empty line is no row. The cells read later by name must skip it just as the typed rows
    // did, or star 3 would be paired with the cells of another row.
    write<PartnerLv>("1|10|0\n\n2|20|0\n3|30|0\n");
    const PartnerLv& second = data.get(&PartnerLv::star, 2);

    const auto rows = data.getConfig("t_partner_lv_table", {{"star", 3}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["quality"].integer(), 30);
    EXPECT_EQ(data.getConfig("t_partner_lv_table", {{"star", 2}}).at(0).at(2).integer(), 20);
    // Reading the cells by name must not move the typed rows, since callers keep references to
    // them.
    EXPECT_EQ(&data.get(&PartnerLv::star, 2), &second);
}

TEST_F(LookupTest, ReadsEveryKindOfCell) {
    // Also covers a line that ends in a carriage return, and "_" for a value that is absent.
    write<DiscountConfig>("7|0|999|[]|[[_,0.5]]|\"a\\\"\\t\\n\\\\五\"\r\n");
    write<EquipSuitTemplate>(R"(1001|2|""|""|{hp:["+",120],pdef:["*",-4]})");
    // The last column is optional: row 1 leaves it off, row 2 writes "_", and both give an empty
    // optional.
    write<ExpTemplate>("1|0|0|0|0|0|0\n2|0|0|0|0|0|0|_\n3|0|0|0|0|0|0|[4,5]\n");
    write<UnderlineRedirect>(R"("1_1"|"A"|[0,[2002,2904],{a:"7"}]|0|0|0)"
                             "\n"
                             R"("1_2"|"B"|"skill"|0|0|0)");

    const auto& discount = data.get(&DiscountConfig::id, 7);
    EXPECT_EQ(discount.discount.at(0).value, 0.5);
    EXPECT_EQ(discount.desc, "a\"\t\n\\五");
    EXPECT_TRUE(data.getConfig("t_discount_config_table").at(0)["discount"].at(1).at(1).isAbsent());

    // Lists in typed rows count from 0, so this is the second entry, pdef; at() on a Cell counts
    // from 1.
    const auto& bonus = data.get(&EquipSuitTemplate::suit_id, 1001).attribute_client.at(1);
    EXPECT_EQ(std::tie(bonus.name, bonus.value.op, bonus.value.amount), std::tuple("pdef", "*", -4));

    EXPECT_FALSE(data.get(&ExpTemplate::level, 1).function_open_icon);
    EXPECT_FALSE(data.get(&ExpTemplate::level, 2).function_open_icon);
    EXPECT_THAT(data.get(&ExpTemplate::level, 3).function_open_icon, testing::Optional(ElementsAre(4, 5)));

    const Cell& options = data.get(&UnderlineRedirect::id, "1_1").options;
    EXPECT_EQ(options.at(2).at(2).integer(), 2904);
    // The member is the text "7", which number() converts; on the list itself number() throws.
    EXPECT_EQ(options.at(3).member("a").number(), 7);
    EXPECT_TRUE(options.at(4).isAbsent() && options.member("a").isAbsent());
    EXPECT_THROW(options.number(), fw::Error);
    // A column kept as a Cell can also be searched by a plain value.
    EXPECT_EQ(data.get(&UnderlineRedirect::options, "skill").open_panel_name, "B");
}

TEST_F(LookupTest, AMissingOrUnregisteredTableIsAnError) {
    write<ArenaScore>("1|2|920002\n");
    // Three causes share one message: a table with a file but no registration, a name that no
    // schema has, and a registered table without a file.
    for (const std::string name : {"t_arena_score_table", "t_no_such_table", "t_arena_table"}) {
        EXPECT_THAT([&] { data.getConfig(name); },
                    failsWith("ConfigDataManager【错误】配置表不存在或格式错误:" + name + ".tsv"));
    }
    EXPECT_THROW(data.all<ArenaScore>(), fw::Error);
}

TEST_F(LookupTest, ABadRowIsReportedWithTableRowAndColumn) {
    // A row that is too short is reported at the first column it lacks, and one that is too long
    // at the last column. The id 99999999999 does not fit a 32-bit integer.
    const std::pair<std::string, std::string> cases[] = {
        {R"(1|2)", "max_lv"},
        {R"(1|"2"|3|[]|[]|"")", "min_lv"},
        {R"(1|2.5|3|[]|[]|"")", "min_lv"},
        {R"(1|2x|3|[]|[]|"")", "min_lv"},
        {R"(99999999999|2|3|[]|[]|"")", "id"},
        {R"(1|2|3|[[_,1]|[]|"")", "condition"},
        {R"(1|2|3|[]|[[_]]|"")", "discount"},
        {R"(1|2|3|[]|[[_,nan]]|"")", "discount"},
        {R"(1|2|3|[]|[]|"open)", "desc"},
        {R"(1|2|3|[]|[]|"\)", "desc"},
        {R"(1|2|3|[]|[]|""|7)", "desc"},
    };
    for (const auto& [row, column] : cases) {
        // The sound first row shows that the count reaches 2. The same manager serves every case,
        // so a table that failed is read again at the next call.
        write<DiscountConfig>("1|2|3|[]|[]|\"\"\n" + row);
        EXPECT_THAT([&] { data.all<DiscountConfig>(); },
                    failsWith(HasSubstr("t_discount_config_table, row 2, column " + column + ":")))
            << row;
    }
}

TEST_F(LookupTest, ALargeTableAnswersAsASmallOne) {
    // Rows far wider than their lines, and enough of them that each is made only when it is asked for.
    std::string rows;
    for (int id = 1; id <= 1000; ++id) rows += fmt::format("{}|{}|3|[]|[[_,0.5]]|\"d{}\"\n", id, id % 7, id);
    write<DiscountConfig>(rows);
    const std::string_view name = "t_discount_config_table";

    const DiscountConfig& row = data.get(&DiscountConfig::id, 500);
    EXPECT_EQ(row.desc, "d500");
    EXPECT_EQ(row.discount.at(0).value, 0.5);
    const auto thirds = data.where(&DiscountConfig::min_lv, 3);
    ASSERT_EQ(thirds.size(), 143u);
    // The ids with remainder 3 run 3, 10, 17 and so on up to 997 = 7 * 142 + 3, which makes 143.
    EXPECT_EQ(std::tie(thirds.front()->id, thirds.back()->id), std::tuple(3, 997));
    EXPECT_EQ(data.getConfig(name, {{"desc", "d7"}}).at(0)["id"].integer(), 7);
    EXPECT_EQ(data.getConfig(name, {{"id", 999}}).at(0).at(6).text(), "d999");
    EXPECT_EQ(data.all<DiscountConfig>().size(), 1000u);
    EXPECT_EQ(data.getConfig(name, {{"id", 998}}).at(0).at(6).text(), "d998");
    // The reference was taken before all() made the remaining rows, and it must still point to the
    // same row.
    EXPECT_EQ(&data.get(&DiscountConfig::id, 500), &row);

    // A fault in a row that nothing asks for is still found when the table is read.
    write<DiscountConfig>(rows + "1001|2x|3|[]|[]|\"\"\n");
    // The first manager has already read the sound table and would go on using it.
    fw::ConfigDataManager again(files);
    EXPECT_THAT([&] { again.find(&DiscountConfig::id, 1); },
                failsWith(HasSubstr("t_discount_config_table, row 1001, column min_lv:")));
}

TEST_F(LookupTest, ALargeTableReadsItsRowsFromTheFileItRead) {
    std::string rows;
    for (int id = 1; id <= 1000; ++id) rows += fmt::format("{}|{}|3|[]|[]|\"old{}\"\n", id, id % 7, id);
    write<DiscountConfig>(rows);
    EXPECT_EQ(data.get(&DiscountConfig::id, 1).desc, "old1");

    // An update writes another file in its place; what is made later still comes from the one that was read.
    write<DiscountConfig>("1|1|3|[]|[]|\"new\"\n");
    EXPECT_EQ(data.get(&DiscountConfig::id, 2).desc, "old2");
    // Every row has max_lv 3, so this makes all that were not made before the file was replaced.
    EXPECT_EQ(data.where(&DiscountConfig::max_lv, 3).size(), 1000u);
    EXPECT_EQ(data.get(&DiscountConfig::desc, "old999").id, 999);
    EXPECT_EQ(data.getConfig("t_discount_config_table", {{"id", 3}}).at(0).at(6).text(), "old3");
}

TEST_F(LookupTest, ALargeTableWhoseFileShrankInPlaceReportsIt) {
    std::string rows;
    for (int id = 1; id <= 1000; ++id) rows += fmt::format("{}|{}|3|[]|[]|\"d{}\"\n", id, id % 7, id);
    write<DiscountConfig>(rows);
    EXPECT_EQ(data.get(&DiscountConfig::id, 1).desc, "d1");

    // Written over in place, not replaced: what the table would read now is no longer what it read.
    std::ofstream(folder.path() + "tables/t_discount_config_table.tsv", std::ios::trunc) << "id\n";
    // Row 999 has not been made yet, so it has to come from the file, which now holds only a few
    // bytes.
    EXPECT_THAT([&] { data.get(&DiscountConfig::id, 999); }, failsWith(HasSubstr("shorter than when it was opened")));
    EXPECT_THAT([&] { data.where(&DiscountConfig::max_lv, 3); }, failsWith(HasSubstr("shorter")));
}

TEST_F(LookupTest, AMissingColumnIsReported) {
    // The row fits its own header; what is missing is a column that the schema requires.
    writeFile(PartnerLv::SCHEMA, "star|max_level\n1|20\n");
    EXPECT_THAT([&] { data.all<PartnerLv>(); },
                failsWith(AllOf(HasSubstr("无法解析配置表"), HasSubstr("t_partner_lv_table, column quality"))));
}

TEST_F(LookupTest, ATableReadAheadServesItsFirstUse) {
    write<PartnerLv>("2|1|30\n1|2|20\n");
    // ArenaScore has neither a file nor a registration. Reading it ahead stays silent, and its
    // error comes at the first use below.
    const Schema* ahead[] = {&PartnerLv::SCHEMA, &ArenaScore::SCHEMA};
    data.readAhead(ahead);
    // Asking twice for the same tables must do no harm.
    data.readAhead(ahead);

    EXPECT_THAT(caps(data.all<PartnerLv>()), ElementsAre(30, 20));
    EXPECT_EQ(data.getConfig("t_partner_lv_table", {{"quality", 2}})[0]["max_level"].integer(), 20);
    EXPECT_THROW(data.all<ArenaScore>(), fw::Error);
}

TEST_F(LookupTest, ABadTableReadAheadIsReportedAtItsFirstUse) {
    write<DiscountConfig>("1|2x|3|[]|[]|\"\"\n");
    const Schema* ahead[] = {&DiscountConfig::SCHEMA};
    // Nothing is thrown here; the fault is kept for the caller who first needs the table, with the
    // same row and column as without reading ahead.
    data.readAhead(ahead);

    EXPECT_THAT([&] { data.all<DiscountConfig>(); },
                failsWith(HasSubstr("t_discount_config_table, row 1, column min_lv:")));
}

using RuntimeLookupTest = test::RuntimeTest;

TEST_F(RuntimeLookupTest, TheShortFormsShareTheRowsOfThePack) {
    const PartnerLv& row = tables::get(&PartnerLv::star, 2, &PartnerLv::quality, 1);
    EXPECT_EQ(row.max_level, 30);
    // The addresses are compared, not the contents: the short forms must all reach one set of rows
    // and not load their own.
    EXPECT_EQ(tables::find(&PartnerLv::star, 2), &row);
    EXPECT_EQ(tables::where(&PartnerLv::quality, 1).at(1), &row);
    EXPECT_EQ(tables::all<PartnerLv>().at(5), &row);
}

TEST(CellTest, EndlessNestingIsRefused) {
    // A parser that went one call deeper per bracket without a limit would exhaust the stack here
    // and end the whole test run.
    EXPECT_THROW(Cell::parse(std::string(1'000'000, '[')), fw::Error);
}

TEST(CostListTest, ReadsBracesAndBrackets) {
    EXPECT_THAT(parseCostList("{}"), IsEmpty());
    for (const char* text : {"{{301001,1},{321101,100}}", "[[301001, 1], [321101, 100]]"}) {
        EXPECT_THAT(parseCostList(text), ElementsAre(testing::FieldsAre(301001, 1), testing::FieldsAre(321101, 100)));
    }
    // Empty text is an error although "{}" is an empty list. The others are a bare number, a pair
    // without its amount and a list that is not closed.
    for (const char* text : {"", "7", "{{1}}", "{{1,2}"}) EXPECT_THROW(parseCostList(text), fw::Error) << text;
}

}  // namespace
}  // namespace tables
