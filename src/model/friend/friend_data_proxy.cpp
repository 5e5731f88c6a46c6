/*
 * Holds the friend, invitation, recommendation and block lists in memory and keeps each free of
 * duplicate ids. Friends and recommendations are put in their sorted place on insertion, so
 * readers get them in order without sorting; the selections for other features are filtered copies
 * with an order of their own. Invitation changes send a note event, while friend and
 * recommendation changes are left for the caller to announce. The block list alone is persisted,
 * with a changed flag deciding whether `cacheData` writes.
 */
#include "model/friend/friend_data_proxy.h"

#include <algorithm>
#include <tuple>

#include "framework/util/lists.h"
#include "model/core/character_vo.h"
#include "model/core/constants.h"
#include "model/core/json_cache.h"
#include "model/core/unlocks.h"
#include "model/core/util.h"
#include "model/dungeons/dungeons_data_proxy.h"
#include "model/friend/friend_events.h"
#include "tables/t_level_friend_amount_table.h"
#include "tables/t_qinmidu_level_template_table.h"

namespace gm::Friend {
namespace {

constexpr char BLACK_LIST_KEY[] = "friendBlackList";

// Null when the id is absent; otherwise a pointer into the vector itself, which an insertion or
// removal can invalidate.
template <class Record>
const Record* findById(const std::vector<Record>& records, Id64 id) {
    const auto found = std::find_if(records.begin(), records.end(), [id](const auto& each) { return each.id == id; });
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
void eraseById(std::vector<Record>& records, Id64 id) {
    std::erase_if(records, [id](const Record& each) { return each.id == id; });
}

// Compares tuples from the left with the larger first, and true counts above false: a friend
// online at level 30 precedes one offline at level 80. The id's low part settles ties, so the
// order does not depend on arrival.
bool comesBefore(const FriendVO& a, const FriendVO& b) {
    const auto rank = [](const FriendVO& each) {
        return std::tuple(Util::getCharacterVO().isMe(each.coupleId), each.online, each.level, each.id.low);
    };
    return rank(a) > rank(b);
}

// Takes the list by value, so filtering and sorting leave the caller's list alone. Friends equal
// in level and power keep their relative order.
std::vector<FriendVO> strongestFirst(std::vector<FriendVO> friends, const std::function<bool(const FriendVO&)>& keep) {
    std::erase_if(friends, std::not_fn(keep));
    std::stable_sort(friends.begin(), friends.end(), [](const FriendVO& a, const FriendVO& b) {
        return std::tie(a.level, a.estimate) > std::tie(b.level, b.estimate);
    });
    return friends;
}

}  // namespace

FriendDataProxy::FriendDataProxy() : DataProxy("Friend.FriendDataProxy") {}

void FriendDataProxy::addFriend(FriendVO record) {
    if (searchOneFriend(record.id)) return;
    // The binary search relies on `_friends` being sorted by `comesBefore`, and inserting at its
    // result keeps it so. A record's online state or level must therefore not be edited in place;
    // `updateFriend` removes and adds instead.
    const auto place = std::upper_bound(_friends.begin(), _friends.end(), record, comesBefore);
    _friends.insert(place, std::move(record));
}

void FriendDataProxy::removeFriend(Id64 friendId) {
    eraseById(_friends, friendId);
}

// A changed record goes through both steps. The removal comes first because `addFriend` ignores a
// listed id, and the new level or online state may call for another place.
void FriendDataProxy::updateFriend(FriendUpdate kind, const std::vector<FriendVO>& records) {
    for (const FriendVO& record : records) {
        if (kind != FriendUpdate::ADDED) removeFriend(record.id);
        if (kind != FriendUpdate::REMOVED) addFriend(record);
    }
}

const FriendVO* FriendDataProxy::searchOneFriend(Id64 friendId) const {
    return findById(_friends, friendId);
}

int FriendDataProxy::getLimitFriendByLevelAndVipLevel() const {
    const auto* row = tables::find(&tables::LevelFriendAmount::level, Util::getCharacterLevel());
    return row ? row->friend_number : 0;
}

// The first row whose range holds the value wins, both ends included. A maximum of -1 leaves the
// range open: with a minimum of 500, it takes 500 and 9000 alike.
std::optional<int> FriendDataProxy::getIntimacyLevel(int intimacy) {
    constexpr int UNBOUNDED = -1;
    for (const auto* row : tables::all<tables::QinmiduLevelTemplate>()) {
        const bool withinTop = row->max_value == UNBOUNDED || intimacy <= row->max_value;
        if (row->min_value <= intimacy && withinTop) return row->qinmidu_level;
    }
    return std::nullopt;
}

std::vector<FriendVO> FriendDataProxy::getFriendListByCondition(int roleLimitLevel) const {
    const auto& hired = fw::getDataProxy<Dungeons::DungeonsDataProxy>().getBurningCrusadeInfo().hiredFriendIDList;
    auto list = strongestFirst(_friends, [&](const FriendVO& each) {
        // At player level 40 and a limit of 5, friends up to level 35 qualify. The subtraction is
        // done in 64 bits so that an extreme limit cannot overflow.
        return !fw::contains(hired, each.id) && each.level <= std::int64_t{Util::getCharacterLevel()} - roleLimitLevel;
    });
    for (const FriendVO& each : _friends) {
        // Hired friends follow whatever their level, in friend-list order. The mark is set on the
        // copy just appended, so `_friends` never carries it.
        if (fw::contains(hired, each.id)) list.emplace_back(each).hired = true;
    }
    return list;
}

std::vector<FriendVO> FriendDataProxy::getOnlineFriendList() const {
    return strongestFirst(_friends, &FriendVO::online);
}

// Keeps single women who have reached the level at which the marriage system opens.
std::vector<FriendVO> FriendDataProxy::getMarryInviteFriendList() const {
    const int openLevel = Util::getSystemOpenLevel(SYSTEM_ID::MARRY);
    return strongestFirst(_friends, [openLevel](const FriendVO& each) {
        return each.level >= openLevel && each.sex == SEX::FEMALE && each.coupleId.isZero();
    });
}

// A repeated invitation returns early, so it neither replaces the record nor sends the note.
void FriendDataProxy::addFriendInvite(FriendPreVO record) {
    if (searchOneFriendInvite(record.id)) return;
    _invites.push_back(std::move(record));
    getFriendInviteNote();
}

void FriendDataProxy::removeFriendInvite(Id64 friendId) {
    eraseById(_invites, friendId);
    getFriendInviteNote();
}

void FriendDataProxy::clearFriendInvite() {
    _invites.clear();
    getFriendInviteNote();
}

const FriendPreVO* FriendDataProxy::searchOneFriendInvite(Id64 friendId) const {
    return findById(_invites, friendId);
}

// Sends whether any invitation is left, not how many; removing one of two sends true again.
void FriendDataProxy::getFriendInviteNote() const {
    sendStateEvent(FRIEND_EVENT.FRIEND_INVITE_NOTE, !_invites.empty());
}

void FriendDataProxy::addFriendRecommend(FriendPreVO record) {
    if (findById(_recommends, record.id)) return;
    // Goes before the first lower level, so equals keep their arrival order: a new 40 in 50, 40,
    // 30 lands between 40 and 30.
    const auto place = std::ranges::find_if(_recommends, [&](const auto& each) { return each.level < record.level; });
    _recommends.insert(place, std::move(record));
}

void FriendDataProxy::removeFriendRecommend(Id64 friendId) {
    eraseById(_recommends, friendId);
}

void FriendDataProxy::addToBlackList(BlockedPlayer player) {
    if (isInBlackList(player.roleId)) return;
    _blackList.push_back(std::move(player));
    _blackListChanged = true;
}

void FriendDataProxy::removeFromBlackList(Id64 roleId) {
    // `std::erase_if` returns the number removed, so an id that was not blocked does not cause a
    // save.
    if (std::erase_if(_blackList, [roleId](const auto& each) { return each.roleId == roleId; }))
        _blackListChanged = true;
}

// Counts as a change even when the list was already empty, so the next `cacheData` overwrites the
// stored list with an empty one.
void FriendDataProxy::cleanBlackList() {
    _blackList.clear();
    _blackListChanged = true;
}

bool FriendDataProxy::isInBlackList(Id64 roleId) const {
    return std::ranges::find(_blackList, roleId, &BlockedPlayer::roleId) != _blackList.end();
}

// Replaces the list in memory, dropping changes not yet saved. A missing cache gives an empty
// list, and a stored record without a role id is skipped.
void FriendDataProxy::getData() {
    _blackList.clear();
    for (const JsonCache::Record& stored : JsonCache::load(BLACK_LIST_KEY).value_or(JsonCache::Records())) {
        const auto roleId = stored.get<Id64>("roleId");
        if (!roleId) continue;
        addToBlackList({*roleId, stored.valueOf<std::string>("nickName"), stored.valueOf<int>("level"),
                        stored.valueOf<int>("estimate"), stored.valueOf<Id64>("coupleId")});
    }
    // `addToBlackList` raised the flag for each loaded record; it is lowered last, since the list
    // now matches the cache.
    _blackListChanged = false;
}

void FriendDataProxy::cacheData() {
    // Tests and clears the flag in one step, so a second call without a change in between writes
    // nothing.
    if (!std::exchange(_blackListChanged, false)) return;
    JsonCache::Records records;
    for (const BlockedPlayer& each : _blackList) {
        records.push_back({{{"roleId", each.roleId},
                            {"nickName", each.nickName},
                            {"level", each.level},
                            {"estimate", each.estimate},
                            {"coupleId", each.coupleId}}});
    }
    JsonCache::save(BLACK_LIST_KEY, records);
}

}  // namespace gm::Friend
