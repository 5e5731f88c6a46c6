// The screens of friends and other players.
#pragma once

#include "model/core/route.h"
#include "model/friend/friend_vo.h"

namespace gm {

struct FriendViewArgs {
    static constexpr int RECOMMEND_FRIEND = 2;

    int tab = 1;

    static FriendViewArgs fromOptions(const ViewOptions& options) { return {options.number(1).value_or(1)}; }
};

inline constexpr Route<FriendViewArgs> FRIEND_VIEW{"FriendView"};
/// The search by name, over the friend window.
inline constexpr Route<> FRIEND_SEARCH{"FriendSearch"};
/// The player card. With only an id at hand, send `GLOBAL_EVENT.CHECK_FRIEND_DETIAL`: its answer opens the card.
inline constexpr Route<Friend::PlayerCard> FRIEND_DETAIL{"FriendDetail"};
/// The heroes of the player with that id.
inline constexpr Route<Id64> FRIEND_HERO_INFO_VIEW{"Friend.FriendHeroInfoView"};

}  // namespace gm
