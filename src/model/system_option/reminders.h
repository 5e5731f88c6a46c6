// Which timed activities the player wants to be reminded of. Ids are those of `t_game_notice_table`.
// The ticked rows are stored for the player; those whose conditions are met are stored for the device, where a
// reminder service outside the client can read them.
#pragma once

#include <vector>

namespace gm::SystemOption::Reminders {

inline constexpr char SM_SHOW_CONF[] = "smshowconf";
inline constexpr char SM_CONF[] = "smconf";

/// The guild battle, until the player has chosen.
std::vector<int> tickedIds();
/// Stores both lists.
void setTickedIds(const std::vector<int>& ids);

/// Whether the player meets the row's conditions now; false without such a row.
bool checkCanNotice(int id);
/// Stores the device's list afresh.
void updateNoticeList();

/// They update the list at the levels that open an activity.
void savaDataByLevelUp(int level);
void savaDataByUnionLevelUp(int level);

}  // namespace gm::SystemOption::Reminders
