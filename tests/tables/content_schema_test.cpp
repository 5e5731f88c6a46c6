// Every table of the starter pack loads, and keeps the keys and references that the schema declares.
#include <fmt/format.h>

#include <map>
#include <set>

#include "content_fixture.h"
#include "framework/error.h"
#include "tables/table.h"

namespace tables {
namespace {

// Text gets quotes and a number does not, so the text "7" and the number 7 stay different when
// keys and references are compared as strings.
std::string shown(const Cell& cell) {
    return cell.isText() ? '"' + cell.text() + '"' : fmt::to_string(cell.number());
}

/// The cells at a path inside a cell: "*" is every item of a list, and a digit the item at that position.
void collect(const Cell& cell, std::string_view path, std::vector<Cell>& found) {
    // An absent cell at the end of a path is left out, so an optional reference that is not filled
    // in never counts as a missing one.
    if (path.empty()) {
        if (!cell.isAbsent()) found.push_back(cell);
    } else if (path[0] == '*') {
        for (const Cell& item : cell.items()) collect(item, path.substr(1), found);
    } else {
        // One character is one step, and positions count from 1, so 9 is the highest that a path
        // can name. The path "*1" over [[5,10],[6,20]] first visits both items and then gives 5
        // and 6.
        collect(cell.at(path[0] - '0'), path.substr(1), found);
    }
}

// Holds the tables by name and checks them with key() and reference(). Both turn cells into
// strings through shown() and report through test expectations, so one broken rule does not stop
// the ones after it. A table name that no schema has makes the map's at() throw.
class Rules {
public:
    /// Loads each table by itself, so that the unregistered one is proven too.
    explicit Rules(const pf::FileSystem& files) {
        for (const Schema* schema : allSchemas()) {
            // The map's keys are views of the schemas' names, so the schemas must outlive this
            // object.
            _tables.try_emplace(schema->name, *schema, files.require(fmt::format("tables/{}.tsv", schema->name)));
            // A table without rows would pass key() unnoticed, as it has nothing to repeat.
            EXPECT_GT(_tables.at(schema->name).size(), 0u) << schema->name;
        }
    }

    // The columns form one key together: two rows may share a star or a quality, but not both when
    // the two are named.
    void key(std::string_view name, std::initializer_list<std::string_view> columns) const {
        const Table& table = _tables.at(name);
        std::set<std::string> seen;
        for (std::size_t row = 0; row < table.size(); ++row) {
            std::string key;
            // The string carries the column names as well, so it can go into the failure message
            // as it is, for example " star=2 quality=1".
            for (const auto column : columns) key += fmt::format(" {}={}", column, shown(AnyRow(table, row)[column]));
            // insert() gives false when the key was there before. Rows count from 0 here and from
            // 1 in the message.
            EXPECT_TRUE(seen.insert(key).second) << name << ", row " << row + 1 << " repeats" << key;
        }
    }

    // Works by taking away: from the distinct values that the column names, the exempt ones go
    // first, then those that the target column holds, and what is left is the fault. With names 0,
    // 5 and 9, exempt 0 and a target of 5 and 6, only 9 is reported.
    void reference(std::string_view name, std::string_view column, std::string_view path, std::string_view target,
                   std::string_view targetColumn, std::initializer_list<int> exempt) {
        // The target's values are gathered on the first reference to that column and reused later.
        // The cache key holds only views, so the names passed in must live as long as this object;
        // string literals do.
        auto [known, isNew] = _values.try_emplace({target, targetColumn});
        // The empty path takes the target's cell as a whole, so a target column must hold plain
        // values, not lists.
        if (isNew) known->second = values(target, targetColumn, "");
        std::set<std::string> missing = values(name, column, path);
        // Exempt values are written without quotes, so they excuse number cells only; a text "0"
        // would still be reported.
        for (const int value : exempt) missing.erase(std::to_string(value));
        std::erase_if(missing, [&known = known->second](const std::string& value) { return known.contains(value); });
        EXPECT_THAT(missing, testing::IsEmpty()) << name << "." << column << " names what " << target << " lacks";
    }

private:
    std::set<std::string> values(std::string_view name, std::string_view column, std::string_view path) const {
        const Table& table = _tables.at(name);
        std::vector<Cell> cells;
        for (std::size_t row = 0; row < table.size(); ++row) collect(AnyRow(table, row)[column], path, cells);
        std::set<std::string> values;
        for (const Cell& cell : cells) values.insert(shown(cell));
        return values;
    }

    std::map<std::string_view, Table> _tables;
    std::map<std::pair<std::string_view, std::string_view>, std::set<std::string>> _values;
};

TEST_F(ContentTest, EveryTableLoadsWithUniqueKeysAndSoundReferences) {
    // The included lines become part of this body and can use this object by its name.
    Rules rules(files);
#include "tables/declared_rules.inc"
}

// Every table of the pack is found by its name, but the arena's score table, which ships and is read by nothing.
TEST_F(ContentTest, EveryTableButTheArenaScoresIsFoundByName) {
    std::vector<std::string_view> unregistered;
    for (const Schema* schema : allSchemas()) {
        if (!schema->registered) {
            unregistered.push_back(schema->name);
            // An unregistered schema must be refused by name even though its file ships and loads
            // in the test above.
            EXPECT_THROW(data.getConfig(schema->name), fw::Error);
        } else {
            // Without a count getConfig gives one row at most, which is enough to show that the
            // table is found.
            EXPECT_FALSE(data.getConfig(schema->name).empty()) << schema->name;
        }
    }
    // The match is exact, so a second schema left unregistered fails here too.
    EXPECT_THAT(unregistered, testing::ElementsAre("t_arena_score_table"));
}

TEST_F(ContentTest, TablesOfFixedSizeAreWhole) {
    const std::pair<const char*, std::size_t> sizes[] = {
        {"activity_race_trial", 5},
        {"activity_treasure", 2},
        {"apple_config", 10},
        {"arena", 16},
        {"back_exp_cost", 3},
        {"bag_row_activate", 200},
        {"battle_fail_guide", 23},
        {"burn_crusade_copy", 4},
        {"burn_crusade_reward", 17},
        {"burn_crusade_shop", 4},
        {"chapter_template", 18},
        {"charge_diamond", 7},
        {"compare", 8},
        {"consume_gifts", 4},
        {"daily_activity", 10},  // with the experience retrieval, which the list is the only way to
        {"discount_config", 14},
        {"dungeon", 7},
        {"duplicate_exp", 200},
        {"duplicate_template", 115},
        {"equip_godcast", 18},
        {"equip_suit_template", 18},
        {"equip_upgrade", 30},
        {"exp_template", 100},
        {"fixed_config_id", 3},
        {"gifts", 9},
        {"gifts_daily_charge", 3},
        {"guild_boss", 10},
        {"guild_boss_buff", 4},
        {"guild_lv", 9},
        {"guild_shop", 15},
        {"guild_team_dup", 2},
        {"guild_trial", 15},
        {"hero_road", 8},
        {"hunter_hall_shop", 4},
        {"level_friend_amount", 200},
        {"lianjin_level_template", 111},
        {"lianjin_rate_template", 100},
        {"lv_gift", 17},
        {"mall_items", 31},
        {"map_layer", 38},
        {"map_layer_item", 5},
        {"map_npc", 29},
        {"map_template", 45},  // with the guild boss's two stages; the fallback map has layers but no row
        {"market_cate", 6},
        {"marriage_ring", 3},
        {"mine_warfare_area", 7},
        {"mine_warfare_award", 10},
        {"model_height", 92},
        {"mystical_shop", 84},
        {"open_service", 7},
        {"operation_activity", 8},
        {"partner_comb", 45},
        {"player_skill_template", 155},
        {"plot_npc_shift", 58},
        {"qinmidu_level_template", 21},
        {"race_trial", 27},
        {"shop", 26},
        {"sign", 84},
        {"slave_dialog", 6},
        {"soul_temple_diamond", 7},
        {"stone_refine", 10},
        {"system_open_template", 97},
        {"team_activity", 3},
        {"totem_material", 80},
        {"treasure_template", 10},
        {"union_beast_foster", 3},
        {"union_beast_level", 10},
        {"vip_gift", 37},
        {"vip_info", 11},
        {"work_template", 106},
        {"world_boss", 1},
        {"world_boss_award", 23},
    };
    for (const auto& [name, size] : sizes) {
        // The short names are completed here: "arena" becomes "t_arena_table". EVERY_ROW is needed
        // because the default count would make each size 1.
        EXPECT_EQ(data.getConfig(fmt::format("t_{}_table", name), {}, EVERY_ROW).size(), size) << name;
    }
}

}  // namespace
}  // namespace tables
