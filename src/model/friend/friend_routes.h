// The screens of friends and other players.
#pragma once

#include "model/core/route.h"
#include "model/friend/friend_vo.h"

namespace gm {

namespace Friend {
/// The friend window's tabs, with which other screens open it.
enum FriendTab { ALL_FRIEND = 1, RECOMMEND_FRIEND, INVITE_FRIEND, BLACK_LIST };
}  // namespace Friend

struct FriendViewArgs {
    int tab = Friend::ALL_FRIEND;

    static FriendViewArgs fromOptions(const ViewOptions& options) {
        return {options.number(1).value_or(Friend::ALL_FRIEND)};
    }
};

inline constexpr Route<FriendViewArgs> FRIEND_VIEW{"FriendView"};
/// The search by name, over the friend window.
inline constexpr Route<> FRIEND_SEARCH{"FriendSearch"};
/// The player card. With only an id at hand, send `GLOBAL_EVENT.CHECK_FRIEND_DETIAL`: its answer opens the card.
inline constexpr Route<Friend::PlayerCard> FRIEND_DETAIL{"FriendDetail"};
/// The heroes of the player with that id.
inline constexpr Route<Id64> FRIEND_HERO_INFO_VIEW{"Friend.FriendHeroInfoView"};

}  // namespace gm
