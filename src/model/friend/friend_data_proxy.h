// Friends, invitations, recommendations, the last search, and the block list, which exists only on this device.
#pragma once

#include <optional>
#include <vector>

#include "framework/data_proxy.h"
#include "model/friend/friend_vo.h"

namespace gm::Friend {

enum class FriendUpdate { ADDED = 1, REMOVED = 2, CHANGED = 3 };

/// A pointer into a list lasts until that list changes; keep the id or a copy. Adding a listed id changes nothing.
class FriendDataProxy : public fw::DataProxy {
public:
    FriendDataProxy();
    void finalize() override { cacheData(); }

    // Friends: the spouse, then those online, then by level.
    void addFriend(FriendVO record);
    void removeFriend(Id64 friendId);
    void updateFriend(FriendUpdate kind, const std::vector<FriendVO>& records);
    void clearFriend() { _friends.clear(); }
    const FriendVO* searchOneFriend(Id64 friendId) const;
    int getFriendNumber() const { return static_cast<int>(_friends.size()); }
    const std::vector<FriendVO>& getFriendList() const { return _friends; }
    /// How many friends the player may have at this level.
    int getLimitFriendByLevelAndVipLevel() const;
    /// The intimacy level of an intimacy value between two friends; none outside the table's ranges.
    static std::optional<int> getIntimacyLevel(int intimacy);
    /// The kind of the last update push. The friends window clears it once it has acted on it.
    std::optional<FriendUpdate> friendUpdateType;

    // Selections, by level and then power.
    /// Those at least `roleLimitLevel` below the player, who can be hired for the burning crusade; then the hired.
    std::vector<FriendVO> getFriendListByCondition(int roleLimitLevel = 5) const;
    std::vector<FriendVO> getOnlineFriendList() const;
    std::vector<FriendVO> getMarryInviteFriendList() const;

    // Invitations, in arrival order. Each change sends FRIEND_INVITE_NOTE.
    void addFriendInvite(FriendPreVO record);
    void removeFriendInvite(Id64 friendId);
    void clearFriendInvite();
    const FriendPreVO* searchOneFriendInvite(Id64 friendId) const;
    int getFriendInviteNumber() const { return static_cast<int>(_invites.size()); }
    const std::vector<FriendPreVO>& getFriendInviteList() const { return _invites; }
    void getFriendInviteNote() const;

    // Recommendations, by level.
    void addFriendRecommend(FriendPreVO record);
    void removeFriendRecommend(Id64 friendId);
    void clearFriendRecommend() { _recommends.clear(); }
    int getFriendRecommendNumber() const { return static_cast<int>(_recommends.size()); }
    const std::vector<FriendPreVO>& getFriendRecommendList() const { return _recommends; }

    std::vector<SearchResult> friendSearchList;

    // The block list, in the order of blocking.
    void addToBlackList(BlockedPlayer player);
    void removeFromBlackList(Id64 roleId);
    void cleanBlackList();
    bool isInBlackList(Id64 roleId) const;
    const std::vector<BlockedPlayer>& friendBlackList() const { return _blackList; }
    int getFriendBlackListLength() const { return static_cast<int>(_blackList.size()); }
    /// Loads it from the player's cache.
    void getData();
    /// Saves it, if it has changed since: a run that never loaded it must not write an empty list over the stored one.
    void cacheData();

private:
    std::vector<FriendVO> _friends;
    std::vector<FriendPreVO> _invites;
    std::vector<FriendPreVO> _recommends;
    std::vector<BlockedPlayer> _blackList;
    bool _blackListChanged = false;
};

}  // namespace gm::Friend
