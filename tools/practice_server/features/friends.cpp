// Friends: lists, invitations that residents accept, recommendations, the card of any player, his line-up and the
// heroes on it.
#include <algorithm>
#include <optional>

#include "practice_server/core/world.h"
#include "practice_server/features.h"
#include "practice_server/features/arena_world.h"
#include "practice_server/features/guild_world.h"
#include "practice_server/rules/attributes.h"
#include "practice_server/rules/bag.h"
#include "practice_server/rules/circle.h"
#include "practice_server/rules/heroes.h"
#include "practice_server/rules/party.h"
#include "practice_server/rules/roles.h"
#include "practice_server/rules/voices.h"
#include "protocol/p10.pb.h"
#include "protocol/p17.pb.h"
#include "protocol/p25.pb.h"
#include "tables/t_level_friend_amount_table.h"

namespace practice {
namespace {

namespace ADD {
// The ADD codes go out as the type of sc_25002, so their numbers are fixed by what the client
// understands and must not be renumbered.
constexpr int OFFLINE = 0;
constexpr int HIS_LIST_FULL = 1;
constexpr int SENT = 2;
constexpr int MY_LIST_FULL = 3;
constexpr int TOO_LOW = 4;
constexpr int SELF = 5;
}  // namespace ADD

// Checked against the level of the invited player only; the level of the one who asks is not
// looked at.
constexpr int FRIENDS_LEVEL = 14;
/// A resident reads a friend request a while after it came, each in his own time, as a person would.
constexpr int RESIDENT_ANSWER_SECONDS[] = {6, 14};
constexpr std::size_t MOST_RECOMMENDED = 5;
constexpr int RECOMMEND_LEVELS = 10;
// Counted from the front of the residents' list, so the residents at indexes 0, 1 and 2 are about
// at any hour.
constexpr int ONLINE_RESIDENTS = 3;
constexpr int ABOUT_AFTER_BEING_SEEN = 3600;
constexpr std::size_t MOST_FOUND = 10;
// Counted in characters, not bytes; see characters().
constexpr int LONGEST_NAME = 6;
constexpr int SEARCHES_IN_A_WINDOW = 3;
constexpr int SEARCH_WINDOW_SECONDS = 10;

namespace SEARCH {
// These codes are the result of sc_10016. An answer with FOUND may still hold no users, when no
// name matches.
constexpr int FOUND = 0;
constexpr int TOO_OFTEN = 1;
constexpr int TOO_LONG = 2;
constexpr int EMPTY = 3;
constexpr int TOO_VAGUE = 4;
}  // namespace SEARCH

/// When the last searches were made.
struct Searches {
    std::vector<int> times;
};

constexpr int WEDDING_RING = 900002;
constexpr int GROOM_SUIT = 901001;
constexpr int BRIDE_SUIT = 901002;

// A zero-based index, so the list needs at least four residents before this one exists.
constexpr std::size_t RESIDENT_IN_A_GUILD = 3;
constexpr int RESIDENTS_GUILD = 1;

/// The first two residents, married as the marriage feature has it, wear their suits and rings; the fourth belongs to
/// a guild.
struct Wedding {
    bool held = false;
};

// Runs once for each world: std::exchange sets the flag and returns its old value, so later calls
// leave at once. That lets every function that needs the couple dressed call it without handing
// out a second suit or ring.
void holdWedding(World& world) {
    if (std::exchange(world.state<Wedding>().held, true)) return;
    const auto& known = residents(world);
    if (known.size() > RESIDENT_IN_A_GUILD) known[RESIDENT_IN_A_GUILD]->guildId = RESIDENTS_GUILD;
    // Index 0 gets the groom's suit and index 1 the bride's, each with a ring. The second bound
    // keeps the loop inside the list when there are fewer than two residents.
    for (std::size_t index = 0; index < 2 && index < known.size(); ++index) {
        for (const int piece : {index == 0 ? GROOM_SUIT : BRIDE_SUIT, WEDDING_RING}) {
            // The reference is used up before the next addToBag, which may move the items and
            // leave an older reference dangling.
            Item& item = addToBag(*known[index], piece);
            item.place = ItemPlace::WornByProtagonist;
            // An empty wearer goes with WornByProtagonist; fighterOf compares both the place and
            // the wearer before it shows a piece.
            item.wearer = {};
        }
    }
}

/// Both halves 0 for the single.
Id64 coupleIdOf(Player& player) {
    // The wedding is held before the couple is read, so the first list to show a resident already
    // finds him dressed.
    holdWedding(player.world);
    const Player* spouse = spouseOf(player);
    return spouse ? spouse->id : Id64{};
}

/// demo's friends among the residents: a married pair, men, and the single women 白露未晞, 林间鹿 and 月下弦 (the last
/// two old enough to marry); two more have invited him.
constexpr std::size_t DEMOS_FRIENDS[] = {0, 1, 2, 3, 4, 5, 7};
constexpr std::size_t DEMOS_INVITERS[] = {6, 8};

// A friendship is stored twice, once in each player's circle, and befriend, seed and unfriend
// change both sides together. An invitation is stored only with the one who received it. The lists
// hold ids rather than pointers, so each reader looks the player up and passes over an id that
// finds nobody.
struct Circle {
    std::vector<Id64> friends;
    std::vector<Id64> invitations;  ///< received, in arrival order
    bool seeded = false;
};

Circle& circleOf(Player& player) {
    return player.state<Circle>();
}

bool contains(const std::vector<Id64>& ids, Id64 id) {
    return std::ranges::find(ids, id) != ids.end();
}

void erase(std::vector<Id64>& ids, Id64 id) {
    std::erase(ids, id);
}

// A level without a row in the table gives a limit of 0, and isFull then holds even for an empty
// list.
int limitOf(const Player& player) {
    const auto* row = player.world.data.find(&tables::LevelFriendAmount::level, player.level());
    return row ? row->friend_number : 0;
}

// Uses >= because a list can be longer than the limit: seed adds friends without asking for room.
bool isFull(Player& player) {
    return static_cast<int>(circleOf(player).friends.size()) >= limitOf(player);
}

/// When a resident last spoke.
struct Presence {
    std::optional<int> seenAt;
};

// The team must have an id and list this very player in person; an entry marked as a mirror does
// not count, even if it points to him.
bool isInATeamInPerson(Player& player) {
    const Party& party = player.state<Party>();
    return party.teamId != 0 && std::ranges::any_of(party.members, [&](const PartyMember& each) {
               return each.player == &player && !each.mirror;
           });
}

// False for one who was never noted. The bound is strict: someone noted at 1000 is still about at
// 4599 and no longer at 4600.
bool seenLately(Player& player) {
    const auto seenAt = player.state<Presence>().seenAt;
    return seenAt && player.world.now() - *seenAt < ABOUT_AFTER_BEING_SEEN;
}

/// Residents never sign in; the first few count as being about, and so does one who plays in a team or has lately
/// spoken or played.
bool isAbout(World& world, Player& player) {
    if (player.isOnline() || isInATeamInPerson(player) || seenLately(player)) return true;
    const auto& known = residents(world);
    // Looks for the player by address among the residents. The test against end() has to come
    // first, since a player who is no resident has no meaningful index.
    const auto at = std::ranges::find(known, &player);
    return at != known.end() && at - known.begin() < ONLINE_RESIDENTS;
}

// Writes `other` as the owner's list shows him. The owner supplies only the world and its clock;
// everything else is read from `other`.
void writeFriend(Player& owner, Player& other, p25::FriendList& entry) {
    other.id.writeTo(*entry.mutable_friend_id());
    entry.set_player_nick(other.name);
    entry.set_user_level(other.level());
    // Gives an absent player a steady, invented time of leaving between 1 and 30 hours ago,
    // derived from his level. At level 35 the remainder is 5, so he left 6 hours ago; at level 60
    // it is 0, so he left 1 hour ago.
    const int leftAt = owner.world.now() - 3600 * (1 + other.level() % 30);
    // A leave time of 0 marks someone who is about now, so the invented time is used only for the
    // others.
    entry.set_leave_time(isAbout(owner.world, other) ? 0 : owner.world.lastSeenStamp(leftAt));
    entry.set_team_estimate(teamPower(other));
    entry.set_sex(other.sex);
    coupleIdOf(other).writeTo(*entry.mutable_couple_id());
    const guild::Guild* guild = guild::guildOf(other);
    entry.set_guild_name(guild ? guild->name : "");
}

// A template because invitations and recommendations are different message types with the same
// fields. It fills the req_list entries of sc_25003 and the recommend_list entries of sc_25009.
template <class Entry>
void writeAsker(Player& other, Entry& entry) {
    other.id.writeTo(*entry.mutable_user_id());
    entry.set_player_nick(other.name);
    entry.set_user_level(other.level());
    entry.set_team_estimate(teamPower(other));
    coupleIdOf(other).writeTo(*entry.mutable_couple_id());
}

/// Tells the owner that `other` joined or left the list.
void pushChange(Player& owner, Player& other, int type) {
    p25::sc_25010 change;
    change.set_type(type);
    writeFriend(owner, other, *change.add_friend_list());
    owner.send(change);
}

// Makes the friendship on both sides. Each side is checked on its own, so a half-made friendship
// is completed and a repeated call changes and sends nothing. Room is not checked here: invite and
// respond do that before they call.
void befriend(Player& one, Player& other) {
    for (auto [owner, them] : {std::pair{&one, &other}, std::pair{&other, &one}}) {
        if (contains(circleOf(*owner).friends, them->id)) continue;
        circleOf(*owner).friends.push_back(them->id);
        // An invitation from the new friend is settled by the friendship, whichever way it came
        // about, and would otherwise stay open in the list.
        erase(circleOf(*owner).invitations, them->id);
        pushChange(*owner, *them, 1);
    }
}

// Fills demo's circle the first time it is needed. For any other account it only sets the flag.
void seed(Player& player) {
    Circle& circle = circleOf(player);
    // The exchange has to stand on the left of ||, so that the flag is set whatever the account
    // is. It is set before the lists are filled, which keeps a second call from adding the same
    // ids again.
    if (std::exchange(circle.seeded, true) || player.account != "demo") return;
    const auto& known = residents(player.world);
    for (const std::size_t index : DEMOS_FRIENDS) {
        if (index >= known.size()) continue;
        circle.friends.push_back(known[index]->id);
        // The resident gets the matching half, as befriend would give it, but without a message:
        // the player is about to read the whole list anyway.
        circleOf(*known[index]).friends.push_back(player.id);
    }
    for (const std::size_t index : DEMOS_INVITERS) {
        // An invitation is one-sided, so nothing is written into the resident's own circle.
        if (index < known.size()) circle.invitations.push_back(known[index]->id);
    }
}

p25::sc_25001 listFriends(Player& player, const p25::cs_25001&) {
    seed(player);
    p25::sc_25001 answer;
    for (const Id64 id : circleOf(player).friends) {
        if (Player* other = player.world.findPlayer(id)) writeFriend(player, *other, *answer.add_friend_list());
    }
    return answer;
}

p25::sc_25003 listInvitations(Player& player, const p25::cs_25003&) {
    seed(player);
    p25::sc_25003 answer;
    for (const Id64 id : circleOf(player).invitations) {
        if (Player* other = player.world.findPlayer(id)) writeAsker(*other, *answer.add_req_list());
    }
    return answer;
}

// Checks the request in a fixed order and answers with the first code that applies. A resident
// then accepts by himself after a wait, while a player with an account gets the invitation into
// his circle and has to settle it through respond.
p25::sc_25002 invite(Player& player, const p25::cs_25002& request) {
    World& world = player.world;
    const Id64 id = gm::Id64::from(request.user_id());
    p25::sc_25002 answer;
    *answer.mutable_user_id() = request.user_id();
    Player* other = world.findPlayer(id);
    // Captures the answer by reference, so the user id filled in above goes out with every code.
    const auto result = [&](int type) {
        answer.set_type(type);
        return answer;
    };
    // Comes before all other checks, because the player's own id would be found like anyone
    // else's.
    if (id == player.id) return result(ADD::SELF);
    // Nobody by that id can answer, as an offline player cannot.
    if (!other) return result(ADD::OFFLINE);
    // The answers have no code for a friend already made; the friendship stands as if the request were sent.
    if (contains(circleOf(player).friends, id)) return result(ADD::SENT);
    // The level is tested before either list, so a player who is too low is reported as such even
    // when a list is full as well.
    if (other->level() < FRIENDS_LEVEL) return result(ADD::TOO_LOW);
    if (isFull(player)) return result(ADD::MY_LIST_FULL);
    if (isFull(*other)) return result(ADD::HIS_LIST_FULL);
    // An empty account marks a resident: nobody signs in to answer for him.
    if (other->account.empty()) {
        const Id64 asker = player.id;
        const int wait = world.random.between(RESIDENT_ANSWER_SECONDS[0], RESIDENT_ANSWER_SECONDS[1]);
        // The callback keeps ids, not pointers, and looks both up again when it fires, since
        // either may be gone by then. World itself is held by reference and has to outlive its
        // timers.
        world.after(wait, [&world, asker, id] {
            Player* me = world.findPlayer(asker);
            Player* resident = world.findPlayer(id);
            // Things may have changed during the wait. If the player asked twice, the first
            // callback makes the friendship and the second finds it here and stops, so he is
            // greeted once. A list that filled up meanwhile also ends it, silently.
            if (!me || !resident || isFull(*me) || contains(circleOf(*me).friends, id)) return;
            p25::sc_25005 accepted;
            accepted.set_type(true);
            id.writeTo(*accepted.mutable_user_id());
            me->send(accepted);
            // He is talking to the player: about, from the friend that joins the list on.
            noteAbout(*resident, world.now());
            befriend(*me, *resident);
            sayPrivately(*resident, *me, greetingOf(world, *resident));
        });
        return result(ADD::SENT);
    }
    // Asking again leaves one invitation, at its first place in the order of arrival. An online
    // player is still told each time.
    if (!contains(circleOf(*other).invitations, player.id)) circleOf(*other).invitations.push_back(player.id);
    // An offline player gets no message, but the stored invitation shows up when he asks for his
    // invitations.
    if (other->isOnline()) {
        p25::sc_25003 note;
        writeAsker(player, *note.add_req_list());
        other->send(note);
    }
    return result(ADD::SENT);
}

// Settles several invitations in one request. Each id is handled on its own, so one that fails
// does not stop the rest, and the answers are sent from inside the loop, one for each accepted
// invitation.
void respond(Player& player, const p25::cs_25004& request) {
    World& world = player.world;
    for (const auto& wireId : request.user_id()) {
        const Id64 id = gm::Id64::from(wireId);
        Player* other = world.findPlayer(id);
        // Only an id that really invited the player goes on; without this check a client could
        // make friends with anyone by naming his id. It also makes an id listed twice count once,
        // since the first pass erases it.
        if (!contains(circleOf(player).invitations, id) || !other) continue;
        // The invitation is used up before the answer is looked at, so it is gone after a refusal
        // and also after an acceptance that finds no room.
        erase(circleOf(player).invitations, id);
        if (request.is_agree() == 0) continue;
        p25::sc_25004 answer;
        *answer.mutable_user_id() = wireId;
        // Room is tested anew for every id, because befriend lengthens the lists as the loop runs.
        // With a limit of 20 and 19 friends, accepting two invitations makes the first a friend
        // and answers the second with false.
        answer.set_type(!isFull(player) && !isFull(*other));
        player.send(answer);
        if (!answer.type()) continue;
        befriend(player, *other);
        p25::sc_25005 told;
        told.set_type(true);
        player.id.writeTo(*told.mutable_user_id());
        other->send(told);
    }
}

// Removes both halves of the friendship. Erasing an id that is not in the list changes nothing,
// and the answer is the same either way.
p25::sc_25006 unfriend(Player& player, const p25::cs_25006& request) {
    const Id64 id = gm::Id64::from(request.user_id());
    erase(circleOf(player).friends, id);
    if (Player* other = player.world.findPlayer(id)) {
        erase(circleOf(*other).friends, player.id);
        p25::sc_25007 told;
        player.id.writeTo(*told.mutable_user_id());
        other->send(told);
    }
    p25::sc_25006 answer;
    *answer.mutable_user_id() = request.user_id();
    return answer;
}

/// A made-up guild member has no role of his own: his card says what his guild's list says of him.
void writeMemberCard(World& world, Id64 id, p25::sc_25008& card) {
    // Searches guild by guild and stops at the first one that knows the id. If none does, the card
    // goes back with nothing but the user id.
    for (auto& [guildId, guild] : guild::guildsOf(world).byId) {
        const guild::Member* member = guild.member(id);
        if (!member) continue;
        card.set_user_level(member->level);
        card.set_player_nick(member->nick);
        card.set_estimate(member->power);
        card.set_short_name(guild.shortName);
        card.set_union_id(guild.id);
        card.set_guild_name(guild.name);
        // Such a member has no arena record to read, so his cups are worked out from his level;
        // cardOf takes a real player's from arena::cupsOf.
        card.set_score(arena::cupsAtLevel(member->level));
        return;
    }
}

p25::sc_25008 cardOf(Player& player, const p25::cs_25008& request) {
    p25::sc_25008 card;
    *card.mutable_user_id() = request.user_id();
    Player* other = player.world.findPlayer(gm::Id64::from(request.user_id()));
    // An id without a player may still belong to a made-up guild member, so the guilds are asked
    // before the card is given up as blank.
    if (!other) {
        writeMemberCard(player.world, gm::Id64::from(request.user_id()), card);
        return card;
    }
    card.set_user_level(other->level());
    card.set_player_nick(other->name);
    card.set_career(other->career);
    card.set_sex(other->sex);
    card.set_quality(other->self.quality);
    card.set_estimate(teamPower(*other));
    coupleIdOf(*other).writeTo(*card.mutable_couple_id());
    const guild::Guild* guild = guild::guildOf(*other);
    card.set_short_name(guild ? guild->shortName : "");
    card.set_union_id(guild ? guild->id : 0);
    card.set_guild_name(guild ? guild->name : "");
    card.set_vip_lv(other->vipLevel);
    card.set_score(arena::cupsOf(*other));
    card.set_team_id(other->state<Party>().teamId);  // a team to ask to join, or 0
    return card;
}

// Offers residents in the order of their list, so the same five come back until levels, friends or
// invitations change.
p25::sc_25009 recommend(Player& player, const p25::cs_25009&) {
    seed(player);
    const Circle& circle = circleOf(player);
    p25::sc_25009 answer;
    for (Player* other : residents(player.world)) {
        if (answer.recommend_list_size() == static_cast<int>(MOST_RECOMMENDED)) break;
        // The bound is inclusive on both sides: a player of level 40 is shown residents from level
        // 30 to 50.
        if (std::abs(other->level() - player.level()) > RECOMMEND_LEVELS) continue;
        // Someone who has already invited the player is left out too, as he waits in the list of
        // invitations.
        if (contains(circle.friends, other->id) || contains(circle.invitations, other->id)) continue;
        writeAsker(*other, *answer.add_recommend_list());
    }
    return answer;
}

/// The protagonist and the heroes on the default line-up, in the order of their places.
/// The heroes of the player's default line-up, by their places; the protagonist is not among them.
std::vector<const Hero*> heroesOnLineUp(Player& player) {
    // A copy, so that sorting it does not reorder the player's own line-up.
    std::vector<Placement> placements = player.lineUps[DEFAULT_LINE_UP];
    std::ranges::sort(placements, {}, &Placement::place);
    std::vector<const Hero*> heroes;
    for (const Placement& placement : placements) {
        // A placement whose hero is not found is dropped, and the heroes behind it move up, so an
        // index in the result need not equal the place.
        if (const Hero* hero = findHero(player, placement.heroId)) heroes.push_back(hero);
    }
    return heroes;
}

p10::sc_10014 lineUpOf(Player& player, const p10::cs_10014& request) {
    p10::sc_10014 answer;
    *answer.mutable_user_id() = request.user_id();
    Player* other = player.world.findPlayer(gm::Id64::from(request.user_id()));
    if (!other) {
        answer.set_result(1);
        return answer;
    }
    // The spouse's suit is read below and worn pieces count in power, so the couple must be
    // dressed first.
    holdWedding(player.world);
    answer.set_level(other->level());
    answer.set_name(other->name);
    answer.set_career(other->career);
    answer.set_sex(other->sex);
    answer.set_quality(other->self.quality);
    // The protagonist's own power, not the team's: each hero below carries his own estimate.
    answer.set_estimate(powerOf(*other, other->self));
    answer.set_star(other->self.star);
    for (const Hero* hero : heroesOnLineUp(*other)) {
        auto& entry = *answer.add_partner_info();
        hero->id.writeTo(*entry.mutable_id());
        entry.set_template_id(hero->templateId);
        entry.set_estimate(powerOf(*other, *hero));
        entry.set_lv(hero->level);
        entry.set_quality(hero->quality);
        entry.set_star(hero->star);
    }
    if (Player* spouse = spouseOf(*other)) {
        auto& couple = *answer.mutable_couple();
        spouse->id.writeTo(*couple.mutable_id());
        couple.set_name(spouse->name);
        couple.set_sex(spouse->sex);
        couple.set_star(spouse->self.star);
        couple.set_career(spouse->career);
        for (const Item& item : spouse->items) {
            // The ring is worn in the same place as the suit, so it has to be passed over for the
            // suit to be the piece shown.
            if (item.place == ItemPlace::WornByProtagonist && item.templateId != WEDDING_RING)
                couple.set_fashion_equip(item.templateId);
        }
    }
    answer.set_result(0);
    return answer;
}

/// The heroes of another player's line-up, whom the burning crusade hires; none for a player unknown here.
p17::sc_17022 partnersOf(Player& player, const p17::cs_17022& request) {
    p17::sc_17022 answer;
    Player* other = player.world.findPlayer(gm::Id64::from(request.friend_id()));
    // This message is given no result code here, so an unknown player simply yields an empty list.
    if (!other) return answer;
    for (const Hero* hero : heroesOnLineUp(*other)) {
        auto& entry = *answer.add_fpinfo();
        hero->id.writeTo(*entry.mutable_id());
        entry.set_template_id(hero->templateId);
        entry.set_estimate(powerOf(*other, *hero));
        entry.set_lv(hero->level);
        entry.set_quality(hero->quality);
    }
    return answer;
}

/// One fighter of that line-up: 0/0 is the protagonist; a hero off the line-up is not shown.
p10::sc_10015 fighterOf(Player& player, const p10::cs_10015& request) {
    p10::sc_10015 answer;
    *answer.mutable_user_id() = request.user_id();
    *answer.mutable_id() = request.partner_id();
    Player* other = player.world.findPlayer(gm::Id64::from(request.user_id()));
    const Id64 heroId = Id64::from(request.partner_id());
    const Hero* fighter = other ? findFighter(*other, heroId) : nullptr;
    // The protagonist is let through by his zero id, because he is not one of the placed heroes
    // and the test of his place would turn him away. For a hero, place 0 means he is off the
    // line-up.
    if (!fighter || (!heroId.isZero() && placeOf(*other, heroId) == 0)) {
        answer.set_result(1);
        return answer;
    }
    if (fighter->isProtagonist()) {
        // The protagonist shows the skills set on the player's bar, a hero all the skills he has.
        for (const int skillId : other->skillBar) answer.add_skill_id(skillId);
    } else {
        for (const Skill& skill : fighter->skills) answer.add_skill_id(skill.id);
    }
    attributesOf(*other, *fighter).writeTo(*answer.mutable_attr());
    const ItemPlace worn = fighter->isProtagonist() ? ItemPlace::WornByProtagonist : ItemPlace::WornByHero;
    for (const Item& item : other->items) {
        // Both parts are needed: the place alone would show the pieces of every hero, since all of
        // them are WornByHero.
        if (item.place != worn || item.wearer != fighter->id) continue;
        auto& piece = *answer.add_equip();
        piece.set_template_id(item.templateId);
        piece.set_quality(item.quality);
        piece.set_strlv(item.strengthenLevel);
        item.id.writeTo(*piece.mutable_id());
    }
    answer.set_star(fighter->star);
    answer.set_result(0);
    return answer;
}

// Counts characters of UTF-8 text by leaving out continuation bytes, those of the form 10xxxxxx.
// 林间鹿 takes nine bytes but counts as 3, so it fits within LONGEST_NAME.
int characters(const std::string& text) {
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

p10::sc_10016 search(Player& player, const p10::cs_10016& request) {
    p10::sc_10016 answer;
    const std::string& name = request.name();
    const auto result = [&](int code) {
        answer.set_result(code);
        return answer;
    };
    // The three checks of the text come before the count of searches, so a name refused for its
    // form does not use up one of the allowed searches.
    if (name.empty()) return result(SEARCH::EMPTY);
    if (characters(name) > LONGEST_NAME) return result(SEARCH::TOO_LONG);
    if (characters(name) == 1) return result(SEARCH::TOO_VAGUE);
    auto& times = player.state<Searches>().times;
    const int now = player.world.now();
    // Forgets searches that have left the window, which also keeps the list short. After searches
    // at 100, 103 and 105, one at 109 is refused; at 110 the first has aged 10 seconds and is
    // dropped, so the next is let through.
    std::erase_if(times, [now](int at) { return now - at >= SEARCH_WINDOW_SECONDS; });
    if (static_cast<int>(times.size()) >= SEARCHES_IN_A_WINDOW) return result(SEARCH::TOO_OFTEN);
    // Only a search that is carried out is recorded, so pressing on while refused does not
    // lengthen the wait.
    times.push_back(now);
    for (Player& other : player.world.players()) {
        if (answer.users_size() == static_cast<int>(MOST_FOUND)) break;
        // Matches any part of a name, byte for byte, so upper and lower case differ.
        if (other.name.find(name) == std::string::npos) continue;
        auto& user = *answer.add_users();
        other.id.writeTo(*user.mutable_id());
        user.set_level(other.level());
        user.set_name(other.name);
        user.set_career(other.career);
        user.set_sex(other.sex);
        user.set_quality(other.self.quality);
        user.set_estimate(teamPower(other));
        user.set_online(isAbout(player.world, other) ? 1 : 0);
    }
    return result(SEARCH::FOUND);
}

}  // namespace

// Seeds first, so other features get demo's friends even before the list was ever opened on the
// client. Friends who are offline are included.
std::vector<Player*> friendsOf(Player& player) {
    seed(player);
    std::vector<Player*> found;
    for (const Id64 id : circleOf(player).friends) {
        if (Player* other = player.world.findPlayer(id)) found.push_back(other);
    }
    return found;
}

// Both circles are seeded before the friendship is made. Otherwise a later seed could add an id
// that befriend had already put there.
void makeFriends(Player& one, Player& other) {
    seed(one);
    seed(other);
    befriend(one, other);
}

bool seemsOnline(World& world, Player& player) {
    return isAbout(world, player);
}

// Keeps the latest time: noting 400 after 500 leaves 500. value_or(at) makes the first note stand
// as it is.
void noteAbout(Player& resident, int at) {
    auto& seenAt = resident.state<Presence>().seenAt;
    seenAt = std::max(seenAt.value_or(at), at);
}

void installFriends(World& world) {
    // Before anyone sees a resident: the suits and rings count in the couple's power, which every list shows.
    world.hooks.signedIn.add([](Player& player) { holdWedding(player.world); });
    // The request type of each handler is taken from its signature. respond returns nothing, as it
    // sends its own answers.
    world.on(search);
    world.on(listFriends);
    world.on(listInvitations);
    world.on(invite);
    world.on(respond);
    world.on(unfriend);
    world.on(cardOf);
    world.on(recommend);
    world.on(lineUpOf);
    world.on(fighterOf);
    world.on(partnersOf);
}

}  // namespace practice
