// The list of features, which the build writes from the file names: features/apple_garden.cpp defines
// `void installAppleGarden(World&)`.
#pragma once

#include <string>
#include <vector>

#include "practice_server/core/records.h"

namespace practice {

struct Player;
class World;

void installFeatures(World& world);

/// Keeps the residents from talking in the world channel on their own, for runs that compare what the client holds
/// at two moments: what a chat line draws depends on its words.
void keepResidentsQuiet(World& world);
/// Keeps the apple trees from growing, for the same runs: a full tree marks its NPC in town.
void keepGardensStill(World& world);
/// Keeps the level races from being decided, for the same runs: a decided race opens its panel by itself.
void keepRacesRunning(World& world);
/// Keeps the timed activities closed, so that the clock brings no boss and no prompt.
void keepActivitiesClosed(World& world);
/// Moves the silver-mine war's timetable ahead, so that it prepares at once and opens within a minute, for runs that
/// cannot wait half an hour. Called before the half hour only.
void bringMineWarForward(World& world);
/// Opens the guild battle now, for the gallery and the journeys: its timetable runs ahead from then on.
void bringGuildBattleForward(World& world);
/// Puts that many walkers in the first town, each with a look of its own, who walk about where a role first stands
/// as long as the server runs: for runs that measure a crowd as the server sends it.
void bringCrowd(World& world, int count);

/// A private chat line, as though `from` had typed it: pushed to `to` now, or kept for his sign-in while he is away.
void sayPrivately(const Player& from, Player& to, const std::string& words);
/// A world channel line, as though `from` had typed it: pushed to everyone signed in, and kept for the channel.
void sayInTheWorld(const Player& from, const std::string& words);
/// A mail from one player to another, pushed to `to` now if he is signed in, and kept in his mailbox.
void sendLetter(const Player& from, Player& to, const std::string& title, const std::string& words);

/// A system mail with these goods attached: pushed to `to` now if he is signed in, else found at his next look.
void sendMail(Player& to, const std::string& title, const std::string& body, const std::vector<Goods>& goods = {});

/// Whether the main task is finished as the client judges it: the player has gone on past it, or it is his main task
/// and its goal is met though its reward is not yet claimed.
bool hasFinishedMainTask(Player& player, int taskId);

/// The level of the player's apple garden, which its store's gold and goods follow.
int gardenLevel(Player& player);
/// Takes apples from the garden's store of them and tells the client the tree's new record, or takes none.
[[nodiscard]] bool spendApples(Player& player, int64_t count);

/// Settles a paid order of `yuan` as the channel's payment service would: its crystals, the VIP standing and a month
/// card's days. False when no offer costs that much.
bool settleRecharge(Player& player, int yuan);

}  // namespace practice
