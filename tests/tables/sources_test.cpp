// The build step that turns the sources of tables and texts into data files.
#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/io/file_system.h"
#include "tables/t_discount_config_table.h"
#include "tables/t_lang_cn_table.h"

namespace tables {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using testing::Pointee;

// Sources are written to the folder itself, while lookups read from its res folder, which the tool
// fills. A test therefore writes, packs, and only then asks for rows.
class SourcesTest : public testing::Test {
protected:
    /// Packs the sources written so far; gives what went wrong, or nothing.
    std::string pack() {
        const std::string command =
            TABLE_TOOL " --content " + folder.path() + " pack " + folder.path() + "res 2>" + folder.path() + "faults";
        // The prefix keeps a failure apart from success even when the tool wrote nothing to its
        // error output.
        return std::system(command.c_str()) == 0 ? "" : "failed: " + files.readWritten("faults").value_or("");
    }

    pf::TemporaryFolder folder;
    pf::FileSystem files{folder.path(), {folder.path() + "res/"}};
    fw::ConfigDataManager data{files};
};

TEST_F(SourcesTest, JoinsAFolderOfWrittenAndComputedRows) {
    // Cells follow the order of @columns, and name=value sets a column for one row only: row 2
    // gets max_lv 7 in place of the default 9. A row may run on after a "+", inside an open
    // bracket or after a backslash.
    files.write("tables/t_discount_config_table/a.tbl", R"(# A comment.
@default condition=[] max_lv=9
@columns id min_lv desc discount
1 0 123 [[discount, 0.5]]
2 0 "a \"b\"\n" +
    "c" [
  [discount, 0.8]] \
  max_lv=7
)");
    // The sources are joined in the order of their names, so this row comes third. Its 4.0 is
    // accepted for an integer column because it is whole.
    files.write("tables/t_discount_config_table/b.py", R"(
DEFAULTS = dict(condition=[], discount=[[None, 1]], desc="")
def rows():
    yield dict(id=3, min_lv=4.0, max_lv=5)
)");
    ASSERT_EQ(pack(), "");

    const auto rows = data.all<DiscountConfig>();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::tie(rows[0]->max_lv, rows[0]->desc), std::tuple(9, "123"));
    EXPECT_EQ(std::tie(rows[1]->max_lv, rows[1]->desc, rows[1]->discount.at(0).value),
              std::tuple(7, "a \"b\"\nc", 0.8));
    EXPECT_EQ(rows[2]->min_lv, 4);
}

TEST_F(SourcesTest, JoinsTheTextsWithTheCommonOnesFirst) {
    files.write("texts/arena.lang", "7 TEXT_RULE 一\\n\n    二\nTEXT_GAP \" \"\n");
    files.write("texts/common.lang", "TEXT_SAY \"好\"\n");
    files.write("texts/files/rules.lang", "99 其他\n");
    ASSERT_EQ(pack(), "");

    // The common text comes first although "arena" sorts before it. A text without a number gets
    // -1, and an indented line continues the text above it without its indent.
    EXPECT_THAT(data.all<LangCn>(), testing::ElementsAre(Pointee(FieldsAre(-1, "TEXT_SAY", "\"好\"")),
                                                         Pointee(FieldsAre(7, "TEXT_RULE", "一\n二")),
                                                         Pointee(FieldsAre(-1, "TEXT_GAP", " "))));
    EXPECT_THAT(files.require("lang/text_cn/rules.json"), HasSubstr(R"("99": "其他")"));
}

TEST_F(SourcesTest, AFaultNamesTableRowAndColumn) {
    const std::pair<std::string, std::string> cases[] = {
        {"2 [1, 5]", "add_exp: the cell is missing"},
        {"2.5 [1, 5] 10", "type: expected an integer"},
        {"2 [1] 10", "money: expected [currency, amount]"},
        {"2 [1, 5 10", "money: expected a comma"},
        {"2 [1, 5] 10 exp=3", "exp: the table has no such column"},
    };
    for (const auto& [row, fault] : cases) {
        files.write("tables/t_union_beast_foster_table.tbl", "@columns type money add_exp\n1 [1, 5] 10\n" + row);
        EXPECT_THAT(pack(), HasSubstr(".tbl:3: t_union_beast_foster_table, row 2, column " + fault));
    }
}

}  // namespace
}  // namespace tables
