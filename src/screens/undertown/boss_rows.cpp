/*
 * Turns the rows of either team dungeon's table into boss rows through one template, which relies
 * on both tables using the same field names.
 */
#include "screens/undertown/boss_rows.h"

#include "tables/t_dungeon_table.h"
#include "tables/t_guild_team_dup_table.h"

namespace gm::TeamBoss {
namespace {

template <class Row>
std::vector<BossRow> convert(const std::vector<const Row*>& rows) {
    std::vector<BossRow> bosses;
    // The pointers must not be null. Order and count carry over, so a table row's place is also
    // its option's place in the panel.
    for (const Row* row : rows) {
        bosses.push_back({.id = row->id,
                          .bossLevel = row->boss_lv,
                          .model = std::to_string(row->boss),
                          .name = row->boss_name,
                          .strategy = row->boss_strategy,
                          .dropId = row->client_drop_id});
    }
    return bosses;
}

}  // namespace

std::vector<BossRow> rowsOf(const std::vector<const tables::Dungeon*>& rows) {
    return convert(rows);
}

std::vector<BossRow> rowsOf(const std::vector<const tables::GuildTeamDup*>& rows) {
    return convert(rows);
}

}  // namespace gm::TeamBoss
